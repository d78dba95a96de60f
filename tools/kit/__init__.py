"""The kit that every scene and picture generator of the game is built on:

    kit.scene   one object model for scenes, the room grid and its chrome, and the field check
    kit.art     the palette, SVG pictures, and the chrome pictures drawn once under art/ui/
    kit.header  the C++ header that gives a room's description to the game's code
"""

#!/usr/bin/env python3
"""Builds assets/scenes/Room11.json from the description in this file.

Room 11 has some two hundred objects wired by path. Written by hand the JSON would repeat
every view's centre in every position and every camera shift in every arrow; here a view
is named once with its grid cell, things are placed in view-local units, an arrow names the
view it leads to and its shift is worked out, and a path is taken from the object it names
instead of being typed twice. Run it after changing anything below, then
`escape --check assets/scenes/Room11.json`:

    python3 tools/room11_scene.py

The story of the room, first tap to the door:
  1. The screwdriver's handle lies on the bookshelf (left wall), its bit stands in the
     plant pot (picture wall). Shown large in the close-up panel, one part joins the other
     when the other is selected and the shown part is tapped.
  2. The door carries a poster of the radio with its three meters at 2, 3 and 4 bars.
     Tuning the radio (on cabinet a) like that pushes out the memo.
  3. The memo shows six shapes in a row; pressing the gems on the picture frame in that
     order swings the picture aside, and the knob lies behind it.
  4. The driver unscrews the cover of the switch box (main wall); the knob fits the bare
     switch, and turning it opens the hatch beside it: the small key, and a card with three
     coloured dots.
  5. The small key opens cabinet b (left wall): box b with three lamps, and the scope.
     Lamps set to the card's colours open box b: the moai figure.
  6. Through the scope the window shows the island's five statues: red, teal, red, gold,
     red. The moai stands in the hollow of box a (in cabinet a), which wakes the box's
     three moai buttons; pressed in the statues' order they open its drawer: the key.
  7. The key opens the door.
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "assets", "scenes", "Room11.json")

# --- views ---------------------------------------------------------------------------
# Grid cell (i, j) of each view: its centre is (20 i, -10 j). The cells below one another
# are the fixed camera shifts of the room: the picture opens onto the view 10 below it, the
# moai drops the camera from box a onto its buttons 10 below, the scope looks from the
# window onto the view 10 below, the moai buttons' back button climbs 20 to cabinet a, and
# the door's key pulls the camera 60 left from the door onto the main view.
VIEWS = {
    "left": (-1, 0),         # left wall: cabinet b, bookshelf
    "main": (0, 0),          # door wall: door, switch box, cabinet a with the radio
    "window": (1, 0),        # window wall
    "picture": (2, 0),       # picture wall: the picture, sofa, plant pot
    "door": (3, 0),          # the door, close
    "radio": (4, 0),         # the radio, close
    "switch": (5, 0),        # the switch box, close
    "cabinet_a": (0, 1),     # cabinet a: radio on top, box a inside
    "box_a": (0, 2),         # box a and its moai-shaped hollow
    "moai": (0, 3),          # box a with the moai standing in it: the moai buttons
    "box_a_inside": (0, 4),  # box a's drawer, open
    "cabinet_b": (-1, 1),    # inside cabinet b: box b with its lamps, the scope
    "box_b_inside": (-1, 2), # box b, open
    "scope": (1, 1),         # the island through the scope
    "painting": (2, 1),      # the picture, close: its frame gems
    "behind": (2, 2),        # the hole behind the picture
}


def centre(view):
    i, j = VIEWS[view]
    return (20.0 * i, -10.0 * j)


# Draw order of world sprites: backgrounds, furniture shown over them, hotspots that change
# the look of a place, pressed pictures, arrows on top of everything.
BACK, THING, OVER, PRESSED, ARROW = 0, 10, 20, 30, 50

# Sounds (files under assets/sounds/).
PICKUP, PRESS, SUCCESS = "pickup.wav", "press.wav", "success.wav"


class Obj:
    """A scene object. World objects are placed in their view's units; UI objects in
    reference pixels relative to their parent."""

    def __init__(self, name, pos=(0, 0), size=(1, 1), components=(), shown=True, rotation=0,
                 view=None):
        assert "/" not in name
        self.name = name
        self.view = view
        self.local = pos  # view-local (world) or parent-relative (UI)
        self.size = size
        self.components = list(components)
        self.shown = shown
        self.rotation = rotation
        self.children = []
        self.parent = None

    def add(self, *children):
        for c in children:
            assert all(c.name != o.name for o in self.children), c.name
            c.parent = self
            self.children.append(c)
        return children[0] if len(children) == 1 else children

    @property
    def path(self):
        return self.name if self.parent is None else self.parent.path + "/" + self.name

    def world(self):
        """Absolute position of a world object."""
        if self.view is not None:
            cx, cy = centre(self.view)
            return (cx + self.local[0], cy + self.local[1])
        if self.parent is None:
            return self.local
        px, py = self.parent.world()
        return (px + self.local[0], py + self.local[1])

    def json(self, world_space):
        pos = self.local
        if world_space and self.parent is not None and self.view is not None:
            wx, wy = self.world()
            px, py = self.parent.world()
            pos = (wx - px, wy - py)
        elif world_space and self.view is not None:
            pos = self.world()
        d = {"name": self.name}
        if not self.shown:
            d["shown"] = False
        if tuple(pos) != (0, 0):
            d["position"] = [round(pos[0], 3), round(pos[1], 3)]
        if self.rotation:
            d["rotation"] = self.rotation
        if tuple(self.size) != (1, 1):
            d["size"] = [round(self.size[0], 3), round(self.size[1], 3)]
        if self.components:
            d["components"] = [{k: resolve(v) for k, v in c.items()} for c in self.components]
        if self.children:
            d["children"] = [c.json(world_space) for c in self.children]
        return d


def resolve(value):
    """Fields that name an object are written with the object itself; here it becomes its path."""
    if isinstance(value, Obj):
        return value.path
    return value


def art(name):
    return "room11/" + name + ".svg"


# --- world building blocks --------------------------------------------------------------


def sprite(view, name, pos, size, picture, order=THING, shown=True, extra=(), tint=None):
    c = {"type": "Sprite", "picture": art(picture), "sortingOrder": order}
    if tint:
        c["tint"] = tint
    return Obj(name, pos, size, [c, *extra], shown=shown, view=view)


def hotspot(view, name, pos, size, picture=None, order=THING, shown=True, extra=()):
    """A tappable place. Without a picture of its own it covers something the view's
    background already draws, so it is still visibly a thing."""
    comps = [{"type": "BoxCollider2D"}, *extra]
    if picture:
        comps.insert(0, {"type": "Sprite", "picture": art(picture), "sortingOrder": order})
    return Obj(name, pos, size, comps, shown=shown, view=view)


def move_to(here, there):
    """A Move that takes the camera from view `here` to view `there`."""
    (hx, hy), (tx, ty) = centre(here), centre(there)
    return {"type": "Move", "maincamera": camera, "x": tx - hx, "y": ty - hy}


def background(view):
    return sprite(view, "bg", (0, 0), (17.78, 10), "bg_" + view, order=BACK)


# Arrow places in a view, clear of the banner at the top and the inventory bar below.
ARROW_AT = {"left": ((-8.05, 0.3), 180), "right": ((8.05, 0.3), 0), "back": ((0, -2.95), -90)}


def arrow(here, side, there, extra=None):
    (pos, rot) = ARROW_AT[side]
    o = Obj(side, pos, (1.1, 1.1), [{"type": "Sprite", "picture": art("arrow"), "sortingOrder": ARROW},
                                    {"type": "CircleCollider2D"}, extra or move_to(here, there)],
            rotation=rot, view=here)
    return o


# --- the scene ----------------------------------------------------------------------

# Camera_android fits the picture to 16:9 with bars on any screen.
camera = Obj("Main Camera", centre("main"), components=[{"type": "Camera"}, {"type": "Camera_android"}])
views = {v: Obj("view_" + v, view=v) for v in VIEWS}
for v, o in views.items():
    o.local = (0, 0)
    o.add(background(v))

# Navigation arrows, one group per view, all under `move` so that the close-up panel and
# the exit can hide them together.
move = Obj("move")
arrows = {v: move.add(Obj(v, view=v)) for v in VIEWS}
for o in arrows.values():
    o.local = (0, 0)
WALLS = ["main", "window", "picture", "left"]  # clockwise
for k, w in enumerate(WALLS):
    arrows[w].add(arrow(w, "right", WALLS[(k + 1) % 4]), arrow(w, "left", WALLS[(k - 1) % 4]))
BACK_TO = {"door": "main", "radio": "cabinet_a", "switch": "main", "cabinet_a": "main",
           "box_a": "cabinet_a", "box_a_inside": "cabinet_a", "cabinet_b": "left",
           "box_b_inside": "cabinet_b", "scope": "window", "painting": "picture",
           "behind": "painting"}
for v, there in BACK_TO.items():
    arrows[v].add(arrow(v, "back", there))

# --- UI: the inventory bar ------------------------------------------------------------

canvas = Obj("Canvas", components=[{"type": "Canvas", "sortOrder": 10}])
bar = canvas.add(Obj("bar", (0, -458), (1920, 164),
                     [{"type": "UIImage", "picture": art("bar"), "takesTaps": True}]))
SLOT_X = [-577.5 + 165 * k for k in range(8)]
slots = [bar.add(Obj("bg%d" % (k + 1), (SLOT_X[k], 0), (150, 150),
                     [{"type": "UIImage", "picture": art("slot"), "tint": [0.5, 0.5, 0.5, 1]}]))
         for k in range(8)]
bar.add(Obj("bgmanager", components=[{"type": "BgManager11", **{"bg%d" % (k + 1): s for k, s in enumerate(slots)}}]))

# Items: number, name, slot. The icon is named after the item; its close-up is <name>_b.
ITEMS = [(1, "skey", 1), (2, "knob", 2), (3, "driver1", 3), (4, "driver2", 4), (5, "driver", 4),
         (6, "memo", 5), (7, "scope", 6), (8, "moai", 7), (9, "key", 8)]
icon = {}
for number, name, slot in ITEMS:
    icon[name] = slots[slot - 1].add(Obj(name, (0, 0), (124, 124), [
        {"type": "UIImage", "picture": art("icon_" + name)},
        {"type": "Item", "itemnumber": number}], shown=False))

# --- UI: the close-up panel -------------------------------------------------------------
# On a canvas under the bar's, so that the bar stays usable while the panel is open: with
# one driver part shown large, the other can be selected and joined to it.
canvas_itemabout = Obj("canvas_itemabout", shown=False, components=[{"type": "Canvas", "sortOrder": 5}])
canvas_itemabout.add(Obj("shade", (0, 0), (1920, 1080),
                         [{"type": "UIImage", "tint": [0.1, 0.07, 0.12, 0.6], "takesTaps": True}]))
canvas_itemabout.add(Obj("panel", (0, 20), (980, 700),
                         [{"type": "UIImage", "picture": art("panel"), "takesTaps": True}]))
closeup = {}
for number, name, slot in ITEMS:
    closeup[name] = canvas_itemabout.add(Obj(name + "_b", (0, 20), (600, 600), [
        {"type": "UIImage", "picture": art("closeup_memo" if name == "memo" else "icon_" + name), "takesTaps": False}], shown=False))
close_button = canvas_itemabout.add(Obj("close", (420, 300), (100, 100), [
    {"type": "UIImage", "picture": art("button_close")},
    {"type": "Close_itemabout", "canvas_itemabout": canvas_itemabout, "move": move}]))

JOIN = {"type": "Use_driver12_r11", "driver1": icon["driver1"], "driver2": icon["driver2"],
        "driver": icon["driver"], "driver1_b": closeup["driver1"], "driver2_b": closeup["driver2"],
        "driver_b": closeup["driver"], "se": "join.wav"}
# The joining hotspots sit on the close-ups (not on the close-up objects themselves, which
# the close-up hotspot keeps referring to after the join).
closeup["driver1"].add(Obj("join", (0, 0), (600, 600), [
    {"type": "UIImage", "tint": [1, 1, 1, 0]}, {**JOIN, "flag": 4}]))
closeup["driver2"].add(Obj("join", (0, 0), (600, 600), [
    {"type": "UIImage", "tint": [1, 1, 1, 0]}, {**JOIN, "flag": 3}]))

bar.add(Obj("itemabout", (860, 0), (132, 132), [
    {"type": "UIImage", "picture": art("button_look")},
    {"type": "ItemAbout11", "canvas_itemabout": canvas_itemabout,
     **{name + "_b": closeup[name] for _, name, _ in ITEMS}, "move": move}]))
bar.add(Obj("return_title", (-860, 0), (120, 120), [
    {"type": "UIImage", "picture": art("button_home")}, {"type": "Return_title"}]))

# --- the main view: door, switch box, cabinet a ---------------------------------------------

V = views["main"]
# The ways from the main view into its close views, hidden while the door opens so that
# the last second of the room is spent watching it.
move2 = V.add(Obj("move2", view="main"))
move2.local = (0, 0)
door_main = V.add(sprite("main", "main", (-3.6, 0.0), (3.3, 5.2), "door_closed"))
main_door1 = V.add(sprite("main", "main_door1", (-3.6, 0.0), (3.3, 5.2), "door_opening", OVER, shown=False))
main_door2 = V.add(sprite("main", "main_door2", (-3.6, 0.0), (3.3, 5.2), "door_open", OVER + 1, shown=False))
main_switch = V.add(sprite("main", "main_switch", (-0.4, 0.9), (1.3, 1.6), "main_switch", OVER, shown=False))
main_moai = V.add(sprite("main", "main_moai", (2.9, -1.74), (0.26, 0.36), "moai_small", OVER, shown=False))
move2.add(hotspot("main", "move_door", (-3.6, 0.0), (3.3, 5.2), extra=[move_to("main", "door")]),
          hotspot("main", "move_switch", (-0.4, 0.9), (1.4, 1.7), extra=[move_to("main", "switch")]),
          hotspot("main", "move_cabinet_a", (4.2, -0.65), (5.6, 3.9), extra=[move_to("main", "cabinet_a")]))

# --- the door, close ---------------------------------------------------------------------

V = views["door"]
# The door itself, not under `move` or `main`: its exit sequence must outlive both.
door = V.add(hotspot("door", "door", (0, 0.35), (6.2, 7.4), "door_close"))

# --- cabinet a and the radio ------------------------------------------------------------

V = views["cabinet_a"]
move_cabinet_a_box_a = V.add(hotspot("cabinet_a", "move_cabinet_a_box_a", (-3.25, -1.45), (3.4, 2.3), "box_a_small",
                                     extra=[move_to("cabinet_a", "box_a")]))
move_cabinet_a_box_moai = V.add(hotspot("cabinet_a", "move_cabinet_a_box_moai", (-3.25, -1.45), (3.4, 2.3),
                                        "box_a_small_lit", OVER, shown=False, extra=[move_to("cabinet_a", "moai")]))
cabinet_a_moai = V.add(sprite("cabinet_a", "cabinet_a_moai", (-3.25, -1.055), (0.68, 0.95), "moai_small", OVER + 1, shown=False))
V.add(hotspot("cabinet_a", "move_radio", (0.6, 2.0), (6.0, 3.0), extra=[move_to("cabinet_a", "radio")]))

V = views["radio"]
radio_memo = V.add(hotspot("radio", "radio_memo", (-3.9, -2.55), (2.2, 1.3), "memo_slip", OVER, shown=False))
# The memo as seen from the other views hangs under the pick-up, so it goes when it is taken.
cabinet_a_memo = radio_memo.add(sprite("cabinet_a", "cabinet_a_memo", (-1.35, 0.575), (1.1, 0.65), "memo_slip", OVER))
main_memo = radio_memo.add(sprite("main", "main_memo", (3.264, -0.334), (0.528, 0.312), "memo_slip", OVER))
radio_memo.components.append({"type": "Get_item", "back": None, "item": icon["memo"], "itemget": "paper.wav"})

CHANNEL_X = [-0.2, 2.3, 4.8]
MARK_Y = [-0.05, 0.45, 0.95, 1.45]
channels = []
for k, x in enumerate(CHANNEL_X):
    marks = [V.add(sprite("radio", "radio%d_%d" % (k + 1, m + 1), (x, MARK_Y[m]), (1.3, 0.36),
                          "radio_mark", OVER, shown=False)) for m in range(4)]
    push = V.add(hotspot("radio", "push%d" % (k + 1), (x, -1.25), (1.5, 1.0), "radio_button"))
    pressed = push.add(sprite("radio", "pressed", (x, -1.25), (1.5, 1.0), "radio_button_down", PRESSED, shown=False))
    channels.append((push, pressed, marks))
for k, (push, pressed, marks) in enumerate(channels):
    others = [channels[n][0] for n in range(3) if n != k]
    push.components.append({
        "type": "Panel_radio_r11", "number": 0,
        "Number1": channels[0][0], "Number2": channels[1][0], "Number3": channels[2][0],
        "radio": pressed, "radio_memo": radio_memo, "push1": others[0], "push2": others[1],
        "radio_1": marks[0], "radio_2": marks[1], "radio_3": marks[2], "radio_4": marks[3],
        "cabinet_a_memo": cabinet_a_memo, "main_memo": main_memo, "se1": "dial.wav", "se2": "radio.wav"})

# --- box a: the hollow, the moai buttons, the drawer ---------------------------------------

V = views["box_a"]
box_a2 = V.add(sprite("box_a", "box_a2", (0, 1.35), (2.3, 3.2), "hollow_flash", PRESSED, shown=False))
V.add(hotspot("box_a", "hollow", (0, 1.35), (2.0, 2.8), "hollow", extra=[{
    "type": "Use_moai_r11", "moai": icon["moai"], "maincamera": camera, "box_a2": box_a2,
    "move_cabinet_a_box_a": move_cabinet_a_box_a, "move_cabinet_a_box_moai": move_cabinet_a_box_moai,
    "cabinet_a_moai": cabinet_a_moai, "main_moai": main_moai, "se1": "place.wav", "se2": "wrong.wav"}]))

V = views["moai"]
move_box_a_open = V.add(hotspot("moai", "move_box_a_open", (0, -1.4), (9.0, 2.9), "box_a_drawer", OVER,
                                shown=False, extra=[move_to("moai", "box_a_inside")]))
# The only way out of the buttons, and it wipes a half-entered order. Once the box opens
# the drawer is the way on, and this button goes.
leave = arrows["moai"].add(arrow("moai", "back", "cabinet_a"))
# The statues through the scope, left to right: red, teal, red, gold, red. Each button's
# positions in that order; -1 pads a button with fewer than three (the count is never -1).
MOAI_BUTTONS = [("red", -2.6, (0, 2, 4)), ("teal", 0, (1, -1, -1)), ("gold", 2.6, (3, -1, -1))]
moai_buttons = {}
for colour, x, positions in MOAI_BUTTONS:
    b = V.add(hotspot("moai", "button_" + colour, (x, -1.35), (1.7, 1.7), "moai_button_" + colour))
    b.add(sprite("moai", "pressed", (x, -1.35), (1.7, 1.7), "moai_button_%s_down" % colour, PRESSED, shown=False))
    moai_buttons[colour] = (b, positions)
# The count lives on a button that never presses last: the last one destroys itself.
COUNTER = moai_buttons["teal"][0]
for colour, (b, positions) in moai_buttons.items():
    b.components.append({
        "type": "Panel_box_a_r11", "number": 0, "oknumber1": positions[0], "oknumber2": positions[1],
        "oknumber3": positions[2], "Number": COUNTER, "moai": b.children[0], "arrow": leave,
        "scope": icon["scope"], "move_box_a_open": move_box_a_open, "se1": PRESS, "se2": SUCCESS})
leave.components[-1] = {"type": "Move_moai_cabinet_a", "maincamera": camera, "Number": COUNTER}

V = views["box_a_inside"]
V.add(hotspot("box_a_inside", "get_key", (0, -0.5), (2.6, 2.6), "icon_key", OVER,
              extra=[{"type": "Get_item", "back": None, "item": icon["key"], "itemget": PICKUP}]))

# --- the switch box -------------------------------------------------------------------------

V = views["switch"]
switch2 = V.add(sprite("switch", "switch2", (-1.9, 0.5), (2.4, 2.4), "switch_bare", THING, shown=False))
switch3 = V.add(sprite("switch", "switch3", (-1.9, 0.5), (2.4, 2.4), "switch_on", THING, shown=False))
door2 = V.add(sprite("switch", "door2", (2.0, 0.4), (2.8, 3.6), "hatch_closed", THING, shown=False))
door3 = V.add(sprite("switch", "door3", (2.0, 0.4), (2.8, 3.6), "hatch_open", THING, shown=False))
door3.add(hotspot("switch", "get_skey", (2.1, -0.5), (1.2, 1.2), "icon_skey", OVER,
                  extra=[{"type": "Get_item", "back": None, "item": icon["skey"], "itemget": PICKUP}]))
switch2.add(hotspot("switch", "use_knob", (-1.9, 0.5), (2.0, 2.0), extra=[{
    "type": "Use_knob_r11", "knob": icon["knob"], "door2": door2, "door3": door3,
    "switch2": switch2, "switch3": switch3, "se": "switch.wav"}]))
V.add(hotspot("switch", "cover", (0, 0.45), (7.6, 5.3), "switch_cover", OVER, extra=[{
    "type": "Use_driver_r11", "driver": icon["driver"], "switch2": switch2, "door2": door2,
    "main_switch": main_switch, "se": "unlock.wav"}]))

# --- the left wall and cabinet b ----------------------------------------------------------------

V = views["left"]
move_cabinet_b_open = V.add(hotspot("left", "move_cabinet_b_open", (-3.2, 0.1), (4.2, 5.4), "cabinet_b_open", OVER,
                                    shown=False, extra=[move_to("left", "cabinet_b")]))
V.add(hotspot("left", "cabinet_b", (-3.2, 0.1), (4.2, 5.4), "cabinet_b_closed", THING, extra=[{
    "type": "Use_skey_r11", "skey": icon["skey"], "move_cabinet_b_open": move_cabinet_b_open, "se": "unlock.wav"}]))
V.add(hotspot("left", "get_driver1", (3.0, 0.75), (1.3, 1.3), "icon_driver1", OVER,
              extra=[{"type": "Get_item", "back": None, "item": icon["driver1"], "itemget": PICKUP}]))

V = views["cabinet_b"]
move_box_b_open = V.add(hotspot("cabinet_b", "move_box_b_open", (-0.6, -0.55), (7.6, 4.2), "box_b_open", OVER,
                                shown=False, extra=[move_to("cabinet_b", "box_b_inside")]))
LAMP_X = [-3.0, -0.6, 1.8]
lamps = [V.add(sprite("cabinet_b", "color%d" % (k + 1), (x, 0.25), (1.5, 1.5), "lamp", THING, tint=[1, 1, 1, 1]))
         for k, x in enumerate(LAMP_X)]
for k, x in enumerate(LAMP_X):
    b = V.add(hotspot("cabinet_b", "button%d" % (k + 1), (x, -1.5), (1.5, 0.9), "lamp_button"))
    pressed = b.add(sprite("cabinet_b", "pressed", (x, -1.5), (1.5, 0.9), "lamp_button_down", PRESSED, shown=False))
    b.components.append({
        "type": "Panel_box_b_r11", "button": pressed, "color": lamps[k], "color1": lamps[0],
        "color2": lamps[1], "color3": lamps[2], "move_box_b_open": move_box_b_open,
        "se1": "lamp.wav", "se2": SUCCESS})
V.add(hotspot("cabinet_b", "get_scope", (5.0, -1.95), (1.6, 1.6), "icon_scope", OVER,
              extra=[{"type": "Get_item", "back": None, "item": icon["scope"], "itemget": PICKUP}]))

V = views["box_b_inside"]
V.add(hotspot("box_b_inside", "get_moai", (0, -0.4), (2.6, 2.6), "icon_moai", OVER,
              extra=[{"type": "Get_item", "back": None, "item": icon["moai"], "itemget": PICKUP}]))

# --- the window and the scope -------------------------------------------------------------------

V = views["window"]
V.add(hotspot("window", "window", (0, 0.75), (7.2, 4.6), extra=[{"type": "Move_window_scope", "maincamera": camera}]))

# --- the picture wall, the picture and what lies behind it -------------------------------------

V = views["picture"]
V.add(hotspot("picture", "move_painting", (0, 1.1), (5.0, 3.6), extra=[move_to("picture", "painting")]))
V.add(hotspot("picture", "get_driver2", (5.5, -0.3), (1.1, 1.1), "icon_driver2", OVER,
              extra=[{"type": "Get_item", "back": None, "item": icon["driver2"], "itemget": PICKUP}]))

V = views["painting"]
move_pict_open = V.add(hotspot("painting", "move_pict_open", (0, 0.6), (10.4, 6.4), "painting_open", OVER,
                               shown=False, extra=[move_to("painting", "behind")]))
# The memo, left to right: triangle, circle, square, circle, triangle, square.
GEMS = [("triangle", -2.6, (0, 4)), ("circle", 0, (1, 3)), ("square", 2.6, (2, 5))]
gems = {}
for shape, x, positions in GEMS:
    g = V.add(hotspot("painting", "gem_" + shape, (x, -1.8), (1.25, 1.25), "gem_" + shape))
    g.add(sprite("painting", "pressed", (x, -1.8), (1.25, 1.25), "gem_%s_down" % shape, PRESSED, shown=False))
    gems[shape] = (g, positions)
PICT_COUNTER = gems["triangle"][0]  # the square presses last and destroys itself
for shape, (g, positions) in gems.items():
    g.components.append({
        "type": "Panel_pict_r11", "number": 0, "oknumber1": positions[0], "oknumber2": positions[1],
        "Number": PICT_COUNTER, "pict": g.children[0], "memo": icon["memo"],
        "move_pict_open": move_pict_open, "maincamera": camera, "se1": PRESS, "se2": SUCCESS})

V = views["behind"]
V.add(hotspot("behind", "get_knob", (0, -1.3), (1.8, 1.8), "icon_knob", OVER,
              extra=[{"type": "Get_item", "back": None, "item": icon["knob"], "itemget": PICKUP}]))

# --- the exit ------------------------------------------------------------------------------

door.components.append({
    "type": "Open_door_r11", "maincamera": camera, "move": move, "move2": move2, "key": icon["key"],
    "main": door_main, "main_door1": main_door1, "main_door2": main_door2,
    "se1": "unlock.wav", "se2": "door.wav"})

music = Obj("music", components=[{"type": "Sound_BGM", "BGM": "bgm_room.wav"}])

WORLD = [camera, *views.values(), move]
UI = [canvas_itemabout, canvas]


def main():
    scene = {"objects": [o.json(True) for o in WORLD] + [o.json(False) for o in UI] + [music.json(False)]}
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()

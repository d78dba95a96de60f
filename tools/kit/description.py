"""The shapes a room's description is written in (tools/rooms/roomN.py)."""


class Item:
    """One item of a room: its number (its flag), name (the icon's object and the close-up's
    `<name>_b`), inventory slot (1 for bg1), and the pictures of its icon and close-up."""

    def __init__(self, number, name, slot, icon=None, closeup=None):
        self.number, self.name, self.slot = number, name, slot
        self.icon = icon or "icon_" + name
        self.closeup = closeup or self.icon


class Colour(tuple):
    """A tint (red, green, blue, alpha), 0 to 1, as the game compares it."""

    def __new__(cls, r, g, b, a=1.0):
        return super().__new__(cls, (r, g, b, a))

    def hex(self):
        """The tint over white, as the pictures draw it."""
        return "#" + "".join("%02x" % round(c * 255) for c in self[:3])

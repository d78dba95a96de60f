"""The shapes a room's description is written in (tools/rooms/roomN.py)."""


class Item:
    """One item of a room: its number (its flag), name (the icon's object and the close-up's
    `<name>_b`), inventory slot (1 for bg1), the pictures of its icon and close-up, and the
    close-up's caption: its `title` and one `line` about it, each (English, Japanese).
    `forms` names further close-ups of the same item in later states ("book2": a close-up
    `book2_b` drawn as "closeup_book2"), which the close-up rule always hides after its rows
    and the room's own components show."""

    def __init__(self, number, name, slot, icon=None, closeup=None, title=None, line=None, forms=()):
        self.number, self.name, self.slot = number, name, slot
        self.icon = icon or "icon_" + name
        self.closeup = closeup or self.icon
        self.forms = tuple(forms)
        self.title = title  # ("Small key", "小さな鍵")
        self.line = line    # ("It might fit a cabinet lock.", "戸棚の鍵穴に合いそうだ。")


class Colour(tuple):
    """A tint (red, green, blue, alpha), 0 to 1, as the game compares it."""

    def __new__(cls, r, g, b, a=1.0):
        return super().__new__(cls, (r, g, b, a))

    def hex(self):
        """The tint over white, as the pictures draw it."""
        return "#" + "".join("%02x" % round(c * 255) for c in self[:3])


# --- hints -------------------------------------------------------------------------------
# A room's HINTS list its chain of steps in order. The hint button shows the hint of the
# first step whose condition does not hold yet; a condition only reads the scene's state.


class Condition:
    """What makes a step done, judged from one scene object: `target` is the path of an
    object of the room's scene ("view_left/move_cabinet_b_open") or, for the item
    conditions, an item's name. The scene kit refuses a path that names nothing."""

    def __init__(self, when, target):
        self.when, self.target = when, target


def Shown(path):
    """Done once this object is shown (a place opened, a memo pushed out)."""
    return Condition("shown", path)


def Gone(path):
    """Done once this object is hidden or destroyed (a pick-up taken, a lock that retired)."""
    return Condition("gone", path)


def Held(item):
    """Done once the item's icon is in the bar."""
    return Condition("held", item)


def Spent(item):
    """Done once the item has been used up (its icon dimmed)."""
    return Condition("spent", item)


class Hint:
    """One step of the room's chain: done when `done` holds; `nudge` first, then `answer`,
    each (English, Japanese)."""

    def __init__(self, done, nudge, answer):
        self.done, self.nudge, self.answer = done, nudge, answer

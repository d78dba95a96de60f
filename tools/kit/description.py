"""The shapes a room's description is written in (tools/rooms/roomN.py)."""


class Item:
    """One item of a room: its number (its flag), name (the icon's object and the close-up's
    `<name>_b`), inventory slot (1 for bg1), the pictures of its icon and close-up, and the
    close-up's caption: its `title` and one `line` about it, each (English, Japanese).

    Most items have a close-up of their own, `<name>_b`. Two forms of one thing may share
    one (`shown_as="remocon1"`: the object and field `remocon1_b`); `inner` names further
    pictures of it reached from within the panel (`"remocon2"` for `remocon2_b`, drawn from
    the picture `closeup_remocon2`, or a (name, picture) pair), which the close-up hotspot
    always hides; an item whose close-up the room's ItemAbout shows by a rule of its own has
    `own_row=True` and no plain row in the table."""

    def __init__(self, number, name, slot, icon=None, closeup=None, title=None, line=None,
                 shown_as=None, inner=(), own_row=False):
        self.number, self.name, self.slot = number, name, slot
        self.icon = icon or "icon_" + name
        self.closeup = closeup or self.icon
        self.title = title  # ("Small key", "小さな鍵")
        self.line = line    # ("It might fit a cabinet lock.", "戸棚の鍵穴に合いそうだ。")
        self.shown_as = shown_as or name  # the close-up's name without "_b"
        self.inner = tuple(inner)
        self.own_row = own_row


def closeups(items):
    """The close-up pictures of a room's items in field order, each once: (name without
    "_b", picture, the items whose plain row shows it, whether only the panel reaches it)."""
    found, order = {}, []
    for it in items:
        if it.shown_as not in found:
            found[it.shown_as] = [it.shown_as, it.closeup, [], False]
            order.append(found[it.shown_as])
            for entry in it.inner:
                name, picture = entry if isinstance(entry, tuple) else (entry, "closeup_" + entry)
                found[name] = [name, picture, [], True]
                order.append(found[name])
        if not it.own_row:
            found[it.shown_as][2].append(it.number)
    return [tuple(c) for c in order]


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
    """Done once this object is hidden or destroyed (a pick-up taken, a lock that retired).
    Hidden counts too, so an object that is revealed later reads as gone until it appears:
    for such a pick-up say Held (or HeldAny) of its item instead."""
    return Condition("gone", path)


def Held(item):
    """Done once the item's icon is in the bar."""
    return Condition("held", item)


def Spent(item):
    """Done once the item has been used up (its icon dimmed)."""
    return Condition("spent", item)


class Any:
    """Done once any of these conditions holds: an item that changes form is still held
    after it has become the next form."""

    def __init__(self, *conditions):
        self.conditions = conditions


def HeldAny(*items):
    """Done once one of these items (the forms of one thing) is in the bar."""
    return Any(*(Held(i) for i in items))


class Hint:
    """One step of the room's chain: done when `done` holds; `nudge` first, then `answer`,
    each (English, Japanese)."""

    def __init__(self, done, nudge, answer):
        self.done, self.nudge, self.answer = done, nudge, answer

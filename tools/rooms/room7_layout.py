"""Where Room 7's things stand, for its scene and its pictures alike, so that a hotspot lands
on the thing drawn for it. Close views are drawn at full size; the main view shows the
alcove's scroll, the box and the shelves as small copies of their close views, each at a
point and a scale."""

# The main view's copies of the close views: (centre x, centre y, scale).
MAIN_SCROLL = (-3.0, 1.3, 0.46)   # the tokonoma view: its roller clear of the box's raised lid
MAIN_TABLE = (-3.0, -1.0, 0.3)    # the table view
MAIN_SHELF = (3.9, -0.5, 0.75)    # the shelf view


def placed(copy, pos, size):
    """Where a thing of a close view stands in the main view: its position and size."""
    cx, cy, s = copy
    return (round(cx + s * pos[0], 3), round(cy + s * pos[1], 3)), (round(s * size[0], 3), round(s * size[1], 3))


# The tokonoma view: the scroll let down, rolled up, and its four frames.
SCROLL = ((0, 0.85), (3.6, 6.2))   # from the hook down to the roller's end caps
ROLLED = ((0, 3.1), (3.6, 1.7))   # up to the hook, so the cord it hangs by is drawn whole
ROLLED_TAP = ((0, 2.25), (4.6, 2.9))   # the rolled scroll with its cord, and a finger's margin
# The kakeziku and kakeziku_open views show the scroll as the alcove does, larger, hook to
# roller's end caps above the item bar.
BIG = (0, -0.55, 1.25)
SMALL_Y = (2.505, 1.355, 0.205, -0.946)   # the frames in the alcove: places a to d, top to bottom
PLACE_Y = tuple(round(BIG[1] + BIG[2] * y, 3) for y in SMALL_Y)   # the frames, close
PANEL = (1.25, 1.25)
SMALL_SIZE = round(PANEL[0] / BIG[2], 3)
NICHE = ((0.6, 0.9), (2.0, 2.5))      # behind the scroll, in the alcove's coordinates
SIGN_X, SIGN_R = -0.86, 0.25          # the sign beside each frame, on the scroll's paper

# The table view: the box on the display table.
TABLE_TOP = -1.3
BOX = ((0, 0.55), (7.0, 3.9))
BOX_OPEN = ((0, 1.1), (7.4, 5.0))   # wide and high enough for the raised lid
ROPE_CUT = ((0, -1.75), (9.0, 0.7))

# The ubox view: the box's front with its buttons, and the box open; over its rim, the tops of
# the panels standing in it (the card's top between them), and the same seen from the table.
BOX_RIM = 2.1
PEEK_X = {"flower5": -3.2, "flower6": 3.2}
PEEK_SIZE = (1.4, 0.7)
TABLE_RIM = round(BOX[0][1] + BOX[1][1] / 2 - 0.55, 3)
TABLE_PEEK_SCALE = round(3.3 / 5.6, 3)


def peek(item, rim, scale):
    """Where the top of a panel in the open box shows over a rim at `rim`, at `scale`."""
    w, h = PEEK_SIZE
    return ((round(PEEK_X[item] * scale, 3), round(rim + scale * (h / 2 - 0.05), 3)),
            (round(w * scale, 3), round(h * scale, 3)))


# The card in the open box: a row for each of the box's signs, top to bottom.
CARD = ((0, 0.55), (3.4, 5.6))
CARD_ROW_Y = (2.65, 1.25, -0.15, -1.55)
CARD_PEEK = 1.2   # how much of the card shows over the box's rim, its first row whole

BUTTON_X = (-3.6, -1.2, 1.2, 3.6)
BUTTON_Y = -0.6
BUTTON_SIZE = (2.0, 2.0)
UBOX_OPEN = ((0, 0.7), (12.0, 5.6))  # over the shut lid's ends

# The shelf view: the upper cupboard, the open shelves, the low cupboard.
SHELF_C = ((0, 2.75), (8.6, 1.6))
SHELF_B = ((0, -1.6), (8.6, 1.7))
SHELF_A_HIGH = 1.0    # the left board of the open shelves
SHELF_A_LOW = -0.2    # the right board
MAKIMONO = ((-1.8, 1.3), (2.6, 0.8))
SHELF_UNIT = ((0, 0.55), (8.8, 6.1))

# The shelf_c_l view: the upper cupboard high on the wall, and its ring.
CUPBOARD_HIGH = ((0, 1.7), (12.0, 3.6))
# The ring hangs from the knob between the doors, as the shelves show it.
RING = ((round(CUPBOARD_HIGH[0][0] + 0.05 * CUPBOARD_HIGH[1][0], 3), 0.85), (1.2, 1.2))
# The shelves as the upper cupboard's close view sees them below it: the shelf view's unit,
# its left board and post, at the close view's scale.
HIGH_SCALE = CUPBOARD_HIGH[1][0] / SHELF_C[1][0]
# What the cupboards hold, where they stand opened: the scissors in the low one as the shelf
# view shows it, the two panels in the upper one as its close view does.
SCISSORS_IN = ((0.4, -1.6), (1.35, 1.35))
# The doors slide on two tracks, so opened they stand one behind the other on the left and
# the right half is open: the panels stand there.
PANELS_IN = {"flower3": ((1.6, 1.3), (1.4, 1.4)), "flower4": ((3.8, 1.3), (1.4, 1.4))}


def under_high(pos, size):
    """A place on the open shelves of the shelf view, as the upper cupboard's close view
    sees them below it (drawn from the cupboard's foot down, at the close view's scale)."""
    s, shelf_foot = HIGH_SCALE, SHELF_C[0][1] - SHELF_C[1][1] / 2
    foot = CUPBOARD_HIGH[0][1] - CUPBOARD_HIGH[1][1] / 2
    return ((round(pos[0] * s, 3), round(foot + (pos[1] - shelf_foot) * s, 3)),
            (round(size[0] * s, 3), round(size[1] * s, 3)))


def in_shelf(pos, size):
    """A place in the upper cupboard's close view, as the shelf view shows it."""
    s, (cx, cy), (hx, hy) = HIGH_SCALE, SHELF_C[0], CUPBOARD_HIGH[0]
    return ((round(cx + (pos[0] - hx) / s, 3), round(cy + (pos[1] - hy) / s, 3)),
            (round(size[0] / s, 3), round(size[1] / s, 3)))

# The door wall and the door, close: the same door, standing on the mats, drawn larger, its
# frame clear of the strip where the room's lines are said.
DOOR = ((-1.0, 0.4), (3.6, 6.0))
DOOR_SCALE = 1.1
DOOR_CLOSE = ((0, -0.06), (round(DOOR[1][0] * DOOR_SCALE, 3), round(DOOR[1][1] * DOOR_SCALE, 3)))
DOOR_FLOOR = round(DOOR_CLOSE[0][1] - DOOR_CLOSE[1][1] / 2, 3)   # the mats' edge, close


def keyhole(pos, size):
    """Where the keyhole plate of a door at `pos`, `size` stands."""
    (x, y), (w, h) = pos, size
    return x + w * 0.34, y - h * 0.05


# The key left in the door's keyhole, close: its bit in the hole, its bow to the left.
DOOR_KEY = ((round(keyhole(*DOOR_CLOSE)[0] - 0.14, 3), round(keyhole(*DOOR_CLOSE)[1], 3)), (1.4, 0.8))
DOOR_WIDE = ((-1.0, -0.8), (6.0, 8.4))  # the door slid wide open, and its light on the mats
# The box's marks, one lit for each button pressed, in a row above the buttons.
MARK_X = (-1.2, -0.4, 0.4, 1.2)
MARK_Y = 0.85
MARK_SIZE = (0.7, 0.7)
# The small key, hidden under the bonsai's pot until it is tipped, then lying on the mat in
# front of its stand (window view), clear of the bar.
SKEY_LYING = ((-5.45, -3.0), (1.2, 0.45))
# Furniture that wiggles at a tap: the vase in the alcove, the bonsai by the window, the
# lantern by the screen.
VASE = ((-5.75, -0.55), (2.0, 3.5))
BONSAI = ((-5.6, -0.9), (2.4, 3.4))
LANTERN = ((6.1, -1.1), (1.6, 3.2))
# The drawers of the chest on the door wall, top to bottom.
DRAWERS = tuple(((4.5, round(0.05 - k * 1.0, 2)), (3.8, 0.8)) for k in range(3))
DRAWER_DROP = 0.4   # an open drawer's front stands this much lower, its inside seen in its own slot


def drawer_inside(k):
    """Where what drawer k holds is seen once it is open: its slot above the lowered front."""
    (x, y), (w, h) = DRAWERS[k]
    return (x, round(y + h / 2 - DRAWER_DROP / 2, 2)), (w - 0.2, DRAWER_DROP)


def drawer_front(k):
    """Where drawer k's front stands once it is pulled out: lower, a little wider, and seen
    from above shorter, so that it ends where the slot below begins and covers none of it."""
    (x, y), (w, h) = DRAWERS[k]
    top = y + h / 2 - DRAWER_DROP
    height = h - DRAWER_DROP / 2
    return (x, round(top - height / 2, 2)), (w + 0.3, round(height, 2))


def drawer_front_tap(k):
    """The tap area of drawer k's pulled-out front: as tall as the drawer, for a finger,
    reaching down over the top edge of the slot below (the front lies over it)."""
    (_, _), (w, h) = DRAWERS[k]
    (_, _), (fw, fh) = drawer_front(k)
    return (fw, h - 0.1, 0, round(-(h - 0.1 - fh) / 2, 3))

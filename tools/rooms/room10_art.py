#!/usr/bin/env python3
"""Draws Room 10's pictures into assets/art/room10/ with the art kit. The clues are drawn from
the room's description (rooms/room10.py): the picture strip's doors, the card's hours, the
memo's counts of points and the note's letters are the answers the locks test.

Each piece of furniture is drawn by one function at a scale, so the room views and the close
views show the same thing, and a sprite shown over a background lands on the place drawn
for it."""
import math

from kit import art
from kit.art import *  # noqa: F401,F403 - the palette and the picture helpers
from rooms import room10 as d

# The workshop's own look: mustard-painted plank walls over a pegboard wainscot, a grey oiled
# plank floor and a steel skirting, in place of the kit's cream wall and warm floor (and
# apart from the green and grey walls of the other rooms).
WALL, WALL2 = "#ead59e", "#cfb677"
FLOOR, FLOOR2 = "#8d877b", "#726c61"
PEG, STEEL = "#c49a66", "#5b6168"
CREAM = "#f3e9d8"
SHADE = "#3b3040"
BLUEGREY = "#5d6b78"
SHELF_BROWN, SHELF_BROWN2, SHELF_GREY = "#8a6a4a", "#6e5a48", "#8f8c86"  # the tall shelf's plain contents
BOX_B, BOX_B2 = "#2e4f73", "#233d5a"  # box b's navy, the same in every view
DOOR_COLOUR = {"left": RED, "middle": TEAL, "right": GOLD}
DOOR_COLOUR2 = {"left": RED2, "middle": TEAL2, "right": GOLD2}
SHAPE_COLOUR = {"circle": TEAL, "triangle": RED, "square": GOLD, "star": LEAF}
SHAPE_COLOUR2 = {"circle": TEAL2, "triangle": RED2, "square": GOLD2, "star": LEAF2}


def save(name, pic):
    art.save("room10", name, pic)


def view_sprite(name, at, size, draw):
    """A sprite drawn in its view's own coordinates, to stand at `at` over the background:
    furniture taken out of a wall so that it can wiggle on a tap."""
    p = sprite_pic(*size)
    p.X = lambda x: (x - at[0] + size[0] / 2) * 100
    p.Y = lambda y: (size[1] / 2 - y + at[1]) * 100
    draw(p)
    save(name, p)


def w_(s, base=LINE):
    """An outline width for a drawing at scale s."""
    return max(2.0, base * min(1.0, s * 1.4))


# --- the room around the furniture ---------------------------------------------------------

def room_walls(p, floor_y=-2.6, wall=WALL, wall2=WALL2):
    p.box(-9, 5.1, 9, floor_y, wall)
    for k in range(-9, 10):                              # the wall's painted planks
        p.line(k + 0.5, 5.1, k + 0.5, -0.9, WALL2, 3)
    p.box(-9, -0.9, 9, floor_y, PEG)                     # pegboard wainscot
    for y in (-1.25, -1.65, -2.05):
        for k in range(-18, 18):
            p.circle(k * 0.5 + 0.25, y, 0.05, WOOD3)
    p.box(-9, -0.82, 9, -0.98, STEEL)                    # a steel rail
    p.box(-9, floor_y, 9, -5.1, FLOOR)
    floor_planks(p, floor_y)
    p.box(-9, floor_y + 0.18, 9, floor_y - 0.02, STEEL)  # skirting


def floor_planks(p, floor_y):
    """The oiled planks running across the floor, as the close views of the floor show them:
    wider towards the player, their joints staggered."""
    depth = floor_y + 5.1
    edges = [floor_y - depth * f for f in (0.22, 0.48, 0.78)]
    for y in edges:
        p.line(-9, y, 9, y, FLOOR2, 4)
    for k, (top, bottom) in enumerate(zip([floor_y] + edges, edges + [-5.1])):
        for x in range(-9 + 2 * (k % 3), 10, 6):
            p.line(x, top, x, bottom, FLOOR2, 3)


def close_wall(p, floor_y=-3.2, wall=WALL):
    """A close view: wall, and the top of what the thing stands on."""
    p.box(-9, 5.1, 9, floor_y, wall)
    for k in range(-9, 10):
        p.line(k + 0.5, 5.1, k + 0.5, floor_y, WALL2, 3)
    p.box(-9, floor_y, 9, -5.1, WOOD2)
    p.box(-9, floor_y + 0.1, 9, floor_y - 0.12, WOOD)


def floor_close(p):
    p.box(-9, 5.1, 9, -5.1, FLOOR)
    for k in range(-4, 6):
        y = 4.6 - 1.5 * k
        p.line(-9, y, 9, y, FLOOR2, 6)
    for k, y in enumerate((3.85, 2.35, 0.85, -0.65, -2.15, -3.65)):
        x = -6 + 4.2 * (k % 3)
        p.line(x, y + 0.75, x, y - 0.75, FLOOR2, 5)


# --- the door ----------------------------------------------------------------------------

def door_leaf(p, cx, cy, w, h, s=1.0, unlocked=False):
    lw = w_(s)
    p.rect(cx, cy, w, h, WOOD2, DARK, lw)
    for py in (0.27, -0.2):
        p.rect(cx, cy + py * h, w * 0.7, h * 0.36, None, WOOD, lw * 0.8)
    hx, hy = cx + w * 0.36, cy - h * 0.02
    p.rect(hx, hy, w * 0.08, h * 0.11, GOLD, DARK, lw * 0.8, r=0.03 * s)
    if unlocked:
        p.poly([(hx, hy + 0.02 * h), (hx - w * 0.2, hy - 0.05 * h), (hx - w * 0.2, hy - 0.01 * h),
                (hx, hy + 0.06 * h)], GOLD, DARK, lw * 0.7)
    else:
        p.rect(hx - w * 0.07, hy + h * 0.03, w * 0.2, h * 0.025, GOLD, DARK, lw * 0.7)
    p.circle(hx, hy - h * 0.03, 0.012 * h, DARK)


def door_pictures():
    # the door in the main view (sprites `main` and `main_door`) and close
    p = sprite_pic(3.3, 5.1)
    door_leaf(p, 0, 0, 3.3, 5.1, 0.6)
    save("door_closed", p)
    p = sprite_pic(3.3, 5.1)
    p.rect(0, 0, 3.3, 5.1, "#fff4c9", None)                     # daylight beyond
    p.poly([(-1.65, -2.55), (1.65, -2.55), (2.4, -3.0), (-2.4, -3.0)], "#fff4c9", None, opacity=0.6)
    p.poly([(-1.65, 2.55), (-0.9, 2.2), (-0.9, -2.2), (-1.65, -2.55)], WOOD2, DARK, 4)   # the leaf, edge-on
    p.rect(0.3, -0.6, 1.2, 2.2, "#f8e6a0", None, opacity=0.6)
    save("door_open", p)
    p = sprite_pic(5.8, 6.6)
    door_leaf(p, 0, 0, 5.8, 6.6, 1.0)
    save("door_close", p)
    p = sprite_pic(5.8, 6.6)
    p.rect(-2.7, 0, 0.5, 6.6, "#fff4c9", None, opacity=0.9)        # a line of light at the edge
    door_leaf(p, 0.2, 0, 5.4, 6.6, 1.0, unlocked=True)
    save("door_unlocked", p)


def bg_door():
    p = Pic(17.78, 10, view=True)
    room_walls(p, floor_y=-3.3)
    p.box(-3.35, 4.0, 3.35, -3.3, WOOD3)
    p.box(-3.0, 3.7, 3.0, -3.3, SHADE)
    save("bg_door", p)


# --- cabinet a -----------------------------------------------------------------------------

# In its own view at scale 1 the cabinet's body is 8 x 6.3 centred at (0, -0.05), its top
# clear of the line a message shows in: three small doors at y = 1.55 over the big door at
# y = -0.95 (the scene places them there).
SMALL_X = {"left": -2.45, "middle": 0.0, "right": 2.45}


# The pictures of things opened are wider than the thing shut, on the hinge side, so the door
# swung out towards the player shows beside the dark space it leaves: for each, how far its
# centre lies from the shut thing's (x) and its size. The scene stands them so.
OPEN_WIDER = {
    "small_door_open": (-0.175, (2.45, 2.2)),
    "big_door_open": (-0.4, (7.4, 3.0)),
    "cabinet_b_open": (-0.55, (11.5, 6.6)),
    "main_cabinet_b_open": (-0.25, (4.9, 2.9)),
    "box_c_open": (0.6, (11.8, 6.6)),
    "box_c_open_small": (0.3, (4.0, 2.5)),
}


HAMMER_LYING = (2.6, 1.3)  # the hammer's picture lying on a shelf, at its largest

RATTLE_SIZE = (8.2, 3.0)  # the big door rattling: wider, for its shake marks either side


def open_pic(name):
    """The opened thing's picture, and where the shut thing's centre lies on it."""
    dx, size = OPEN_WIDER[name]
    return sprite_pic(*size), -dx


def small_door(p, cx, cy, s, name, opened=False):
    w, h = 2.1 * s, 1.75 * s
    lw = w_(s)
    if opened:
        p.rect(cx, cy, w, h, SHADE, DARK, lw)
        p.rect(cx, cy - h * 0.3, w * 0.8, h * 0.08, WOOD3, None)
        # the door swung right out on its left hinge, seen nearly edge on, nearer and so a
        # little taller: narrow enough to stay clear of the next door along
        hx, out = cx - w / 2, 0.3 * s
        p.poly([(hx, cy + h / 2), (hx - out, cy + h / 2 + 0.14 * s), (hx - out, cy - h / 2 - 0.14 * s),
                (hx, cy - h / 2)], DOOR_COLOUR[name], DARK, lw)
        p.circle(hx - out * 0.6, cy, 0.08 * s, LIGHT, DARK, lw * 0.6)
    else:
        p.rect(cx, cy, w, h, DOOR_COLOUR[name], DARK, lw, r=0.08 * s)
        p.rect(cx, cy, w * 0.72, h * 0.64, None, DOOR_COLOUR2[name], lw * 0.8, r=0.05 * s)
        p.circle(cx + w * 0.3, cy, 0.11 * s, LIGHT, DARK, lw * 0.7)


def big_door(p, cx, cy, s, state="closed"):
    w, h = 6.6 * s, 3.0 * s
    lw = w_(s)
    if state == "open":
        # the shelf low in it, for the hammer to lie on in every view
        p.rect(cx, cy, w, h, SHADE, DARK, lw)
        p.rect(cx, cy - h * 0.32, w * 0.9, 0.1 * s, WOOD3, None)
        p.poly([(cx - w / 2, cy + h / 2), (cx - w * 0.62, cy + h * 0.44), (cx - w * 0.62, cy - h * 0.44),
                (cx - w / 2, cy - h / 2)], WOOD2, DARK, lw)
        return
    # A door hung on its left, as it swings open: hinges on that side, a knob on the other and
    # the latch's hasp across its right edge; no keyhole, for no key opens it.
    dx = 0.12 * s if state == "rattle" else 0
    x0 = cx + dx
    p.rect(x0, cy, w, h, WOOD2, DARK, lw, r=0.1 * s)
    p.rect(x0, cy, w * 0.86, h * 0.7, None, WOOD, lw * 0.8, r=0.08 * s)
    for hy in (0.3, -0.3):
        p.rect(x0 - w * 0.47, cy + h * hy, 0.22 * s, 0.5 * s, METAL, DARK, lw * 0.6)
    p.circle(x0 + w * 0.38, cy - h * 0.05, 0.22 * s, LIGHT, DARK, lw * 0.7)
    if state == "ready":
        # the latch has dropped: the hasp hangs down and light shows at the edge
        p.rect(x0 + w * 0.47, cy, 0.12 * s, h * 0.9, "#fff4c9", None, opacity=0.9)
        p.rect(x0 + w * 0.44, cy + h * 0.12, 0.24 * s, 0.9 * s, METAL, DARK, lw * 0.8, r=0.08 * s)
        return
    p.rect(x0 + w * 0.41, cy + h * 0.3, 0.9 * s, 0.24 * s, METAL, DARK, lw * 0.8, r=0.08 * s)
    if state == "rattle":
        for k in (-1, 1):
            x = cx + k * (w / 2 + 0.35 * s)
            p.line(x, cy + 0.5 * s, x, cy - 0.5 * s, DARK, lw)
            p.line(x + k * 0.3 * s, cy + 0.3 * s, x + k * 0.3 * s, cy - 0.3 * s, DARK, lw)


ORDER_LAMP_X, ORDER_LAMP_Y = (-1.05, -0.35, 0.35, 1.05), 3.2  # on cabinet a's top rail, at scale 1


def order_lamp_lit():
    p = sprite_pic(0.4, 0.4)
    p.circle(0, 0, 0.15, "#f8e6a0", DARK, 3)
    save("order_lamp_lit", p)


def cabinet_a(p, cx, cy, s, opened_small=None, big="closed"):
    """The whole cabinet with its centre at (cx, cy) (the view's (0, 0))."""
    def T(x, y):
        return cx + s * x, cy + s * y
    lw = w_(s)
    x, y = T(0, -0.05)
    p.rect(x, y, 8.0 * s, 6.3 * s, WOOD, DARK, lw, r=0.15 * s)
    x, y = T(0, 3.2)
    p.rect(x, y, 8.6 * s, 0.35 * s, WOOD3, DARK, lw, r=0.1 * s)
    for lx in ORDER_LAMP_X:  # the order's lamps, unlit: each right door lights one
        x, y = T(lx, ORDER_LAMP_Y)
        p.circle(x, y, 0.11 * s, DARK)
    x, y = T(0, 0.4)
    p.rect(x, y, 7.6 * s, 0.16 * s, WOOD3, None)
    for leg in (-3.5, 3.5):
        x, y = T(leg, -3.35)
        p.rect(x, y, 0.5 * s, 0.4 * s, WOOD3, DARK, lw)
    for name, dx in SMALL_X.items():
        x, y = T(dx, 1.55)
        small_door(p, x, y, s, name, opened=(name == opened_small))
    x, y = T(0, -0.95)
    big_door(p, x, y, s, big)


def cabinet_a_pictures():
    for name in d.CABINET_DOORS:
        for opened in (False, True):
            if opened:
                p, x = open_pic("small_door_open")
                small_door(p, x, 0, 1.0, name, opened)
            else:
                p = sprite_pic(2.1, 1.75)
                small_door(p, 0, 0, 1.0, name, opened)
            save(("small_door_open_" if opened else "small_door_") + name, p)
    for state, picture in (("closed", "big_door"), ("open", "big_door_open"), ("rattle", "big_door_rattle"),
                           ("ready", "big_door_ready")):
        p, x = (open_pic(picture) if picture in OPEN_WIDER else
                (sprite_pic(*RATTLE_SIZE), 0) if state == "rattle" else (sprite_pic(6.6, 3.0), 0))
        big_door(p, x, 0, 1.0, state)
        save(picture, p)
    # the cabinet open as the main view shows it (sprite 4.2 x 4.1 at (3.9, -0.55))
    p = sprite_pic(4.4, 4.2)
    cabinet_a(p, 0, 0, MAIN_CAB_S, big="open")
    save("main_cabinet_a_open", p)


MAIN_CAB_S = 0.5  # cabinet a in the main view, centred at (3.9, -0.8): its legs on the floor


def bg_cabinet_a():
    p = Pic(17.78, 10, view=True)
    close_wall(p, floor_y=-3.55)
    cabinet_a(p, 0, 0, 1.0)
    save("bg_cabinet_a", p)
    order_lamp_lit()


def bg_cabinet_a_inside():
    p = Pic(17.78, 10, view=True)
    close_wall(p, floor_y=-3.55)
    # the big door's opening drawn larger: the same shelf, the same door swung out on the left
    p.rect(0.5, -0.3, 12.6, 6.0, WOOD, DARK, 6, r=0.2)
    big_door(p, 0.5, -0.3, INSIDE_S, "open")
    save("bg_cabinet_a_inside", p)


INSIDE_S = 1.75  # the big door's opening as the inside view shows it


# --- the main view ------------------------------------------------------------------------

def rope_coil(p, cx, cy, s):
    lw = w_(s, 6)
    for k in range(3):
        p.ellipse(cx - 0.05 * s * k, cy + 0.06 * s * k, (0.62 - 0.06 * k) * s, (0.3 - 0.03 * k) * s, None, DARK, lw + 4 * s)
        p.ellipse(cx - 0.05 * s * k, cy + 0.06 * s * k, (0.62 - 0.06 * k) * s, (0.3 - 0.03 * k) * s, None, GOLD, lw)
    p.path("M %.1f %.1f q %.1f %.1f %.1f %.1f" % (p.X(cx + 0.55 * s), p.Y(cy), 30 * s, -5 * s, 45 * s, 25 * s),
           None, DARK, lw + 4 * s)
    p.path("M %.1f %.1f q %.1f %.1f %.1f %.1f" % (p.X(cx + 0.55 * s), p.Y(cy), 30 * s, -5 * s, 45 * s, 25 * s),
           None, GOLD, lw)


def bg_main():
    p = Pic(17.78, 10, view=True)
    room_walls(p)
    # the door frame
    p.box(-5.35, 2.75, -1.45, -2.6, WOOD3)
    p.box(-5.05, 2.47, -1.75, -2.6, SHADE)
    cabinet_a(p, 3.9, -0.8, MAIN_CAB_S)
    save("bg_main", p)


# The main view's furniture that takes a tap only to wiggle, where the scene stands it.
MAIN_CLOCK, MAIN_CALENDAR = ((0.7, 2.4), (1.5, 1.5)), ((7.3, 1.9), (1.5, 1.8))


def clock_face(p, x, y, size):
    """The workshop clock's square steel face, `size` across, with no hands: its four hour
    marks are the dials' four marks, so the clock, the card and the dials read alike."""
    k = size / 1.3
    p.rect(x, y, size, size, STEEL, DARK, w_(k, 4), r=0.12 * k)
    p.rect(x, y, 1.0 * k, 1.0 * k, LIGHT, DARK, w_(k, 3), r=0.06 * k)
    for a in range(0, 360, 90):
        dx, dy = math.sin(math.radians(a)), math.cos(math.radians(a))
        p.line(x + 0.36 * k * dx, y + 0.36 * k * dy, x + 0.46 * k * dx, y + 0.46 * k * dy, DARK, w_(k, 4))


def workshop_clock(p):
    """A square steel clock, stopped at twenty past seven, its short hand a red pointer like
    the cabinet's dials'."""
    x, y = MAIN_CLOCK[0]
    clock_face(p, x, y, 1.3)
    p.line(x, y, x + 0.38, y - 0.16, DARK, 4)  # the long hand, at twenty past
    dial_pointer(p, x, y, 0.36, 150)            # the short hand, past seven


def calendar(p):
    x, y = MAIN_CALENDAR[0]
    p.rect(x, y, 1.3, 1.6, LIGHT, DARK, 4)
    p.rect(x, y + 0.65, 1.3, 0.3, RED, DARK, 4)
    for r in range(3):
        for c in range(3):
            p.rect(x - 0.35 + 0.35 * c, y + 0.15 - 0.35 * r, 0.2, 0.18, WALL2)


def main_sprites():
    for name, draw, (at, size) in (("main_clock", workshop_clock, MAIN_CLOCK), ("main_calendar", calendar, MAIN_CALENDAR)):
        view_sprite(name, at, size, draw)


# --- the tall shelf, the toolbox, the floor -----------------------------------------------------

def toolbox(p, cx, cy, s, state="closed", padlock=True):
    """A red toolbox 4 x 2.4 at scale 1, centred at (cx, cy)."""
    lw = w_(s)
    w, h = 4.0 * s, 2.4 * s
    if state == "open":
        p.rect(cx, cy + h * 0.95, w, h * 0.9, RED2, DARK, lw, r=0.12 * s)      # the lid up
        p.rect(cx, cy + h * 0.95, w * 0.8, h * 0.6, CREAM, DARK, lw * 0.7, r=0.05 * s)
        p.rect(cx, cy, w, h, RED, DARK, lw, r=0.12 * s)
        p.rect(cx, cy + h * 0.35, w * 0.9, h * 0.3, SHADE, None)
        return
    p.rect(cx, cy + h * 0.55, w * 0.4, h * 0.2, None, DARK, lw * 2.2, r=0.08 * s)   # handle
    p.rect(cx, cy, w, h, RED, DARK, lw, r=0.12 * s)
    p.rect(cx, cy + h * 0.22, w, h * 0.1, RED2, None)
    for k in (-1, 1):
        p.rect(cx + k * w * 0.36, cy + h * 0.22, w * 0.1, h * 0.2, METAL, DARK, lw * 0.7)
    if padlock:
        padlock_drawing(p, cx, cy - h * 0.08, s * 0.5)


def padlock_drawing(p, cx, cy, s):
    lw = w_(s)
    p.rect(cx, cy + 0.55 * s, 0.9 * s, 1.1 * s, None, DARK, lw * 3.2, r=0.45 * s)
    p.rect(cx, cy + 0.55 * s, 0.9 * s, 1.1 * s, None, METAL, lw * 1.6, r=0.45 * s)
    p.rect(cx, cy - 0.2 * s, 1.4 * s, 1.1 * s, GOLD, DARK, lw, r=0.15 * s)
    p.circle(cx, cy - 0.1 * s, 0.13 * s, DARK)
    p.rect(cx, cy - 0.35 * s, 0.08 * s, 0.3 * s, DARK)


SHELF_TOP = 3.0  # the tall shelf's top in its wall view: over head height, the toolbox near the beam
# (and clear of the strip a phone's banner may cover)


def shelf_tin(p, cx):
    p.circle(cx + 0.8, -0.1, 0.35, SHELF_GREY, DARK, 3)


def shelf_box(p, cx):
    p.rect(cx + 0.2, -1.4, 2.0, 0.9, SHELF_BROWN2, DARK, 3, r=0.1)


def tall_shelf(p, cx, s):
    """The tall shelf standing on the floor line (y = -2.6), 3.4 wide, its top at SHELF_TOP.
    Its round tin and bottom box are pictures of their own, to answer a tap."""
    lw = w_(s)
    p.box(cx - 1.7, SHELF_TOP, cx + 1.7, -2.6, WOOD2, DARK, lw)
    for y in (2.3, 0.9, -0.5, -1.9):
        p.box(cx - 1.5, y + 0.12, cx + 1.5, y - 0.02, WOOD3)
    p.box(cx - 1.5, SHELF_TOP - 0.2, cx + 1.5, -2.45, None, WOOD, 4)
    # jars of screws, worn manuals and storage boxes, all in the shelf's own plain browns and
    # greys: nothing on it reads as a colour to copy onto the cabinet's doors
    for k in range(3):                                                # jars on the top shelf
        p.rect(cx - 0.9 + 0.9 * k, 2.63, 0.6, 0.4, METAL, DARK, 3, r=0.1)
    for k, col in enumerate((SHELF_BROWN, SHELF_GREY, SHELF_BROWN2, SHELF_GREY, SHELF_BROWN)):
        p.rect(cx - 1.2 + 0.32 * k, 1.4, 0.26, 0.9, col, DARK, 3)
    p.rect(cx + 0.9, 1.25, 0.8, 0.6, METAL, DARK, 3, r=0.1)
    p.rect(cx - 0.7, -0.05, 1.4, 0.8, WOOD, DARK, 3)


def crack(p, cx, cy, s):
    pts = [(-1.2, 0.05), (-0.6, -0.08), (-0.2, 0.1), (0.3, -0.06), (0.7, 0.08), (1.2, -0.02)]
    p.poly([(cx + s * x, cy + s * y) for x, y in pts], None, DARK, w_(s, 5), closed=False)
    p.line(cx - 0.2 * s, cy + 0.1 * s, cx - 0.05 * s, cy + 0.28 * s, DARK, w_(s, 4))
    p.line(cx + 0.3 * s, cy - 0.06 * s, cx + 0.45 * s, cy - 0.25 * s, DARK, w_(s, 4))


SHELF_BOARD = (3.0, 0.5)  # the cracked board, as the shelf's wall shows it


def bg_shelf():
    p = Pic(17.78, 10, view=True)
    room_walls(p)
    # the ceiling's beam, close over the shelf: the close view up there shows it
    p.box(-9, 5.1, 9, 4.9, WOOD2, DARK, 4)
    # the cracked board in front of the window
    p.rect(3.1, -3.0, *SHELF_BOARD, FLOOR2, None, r=0.05)
    crack(p, 3.1, -3.0, 0.85)  # kept inside the board, which the broken one covers whole
    save("bg_shelf", p)


SHELF_TALL, SHELF_WINDOW = ((-3.9, 0.2), (3.6, 5.8)), ((3.6, 1.7), (3.9, 2.9))
SHELF_TIN, SHELF_BOX = ((-3.1, -0.1), (0.8, 0.8)), ((-3.7, -1.4), (2.1, 1.0))


def shelf_window(p):
    """A steel-framed workshop window, painted shut, the day outside."""
    p.rect(3.6, 1.7, 3.6, 2.6, SKY, STEEL, 10)
    for x in (2.4, 4.8):
        p.line(x, 3.0, x, 0.4, STEEL, 6)
    p.line(1.8, 1.7, 5.4, 1.7, STEEL, 6)
    p.circle(4.2, 2.4, 0.35, "#f8e6a0")


TOOLBOX_FALLEN_OPEN = (2.2, 2.2), (-0.6, -2.15)  # its size and place in the shelf view
TOOLBOX_FALLEN = (2.2, 1.6), (-0.6, -2.6)  # shut, centred on its body


def shelf_sprites():
    view_sprite("shelf_tall", *SHELF_TALL, lambda p: tall_shelf(p, -3.9, 1.0))
    view_sprite("shelf_tin", *SHELF_TIN, lambda p: shelf_tin(p, -3.9))
    view_sprite("shelf_storage_box", *SHELF_BOX, lambda p: shelf_box(p, -3.9))
    view_sprite("shelf_window", *SHELF_WINDOW, shelf_window)
    p = sprite_pic(3.0, 0.8)
    p.rect(0, 0, *SHELF_BOARD, FLOOR2, None, r=0.05)  # over the crack it had
    broken_board(p, 3.0 / 7.0, 0.8 / 3.2, 3)
    save("main_floor", p)
    p = sprite_pic(*TOOLBOX_FALLEN[0])
    toolbox(p, 0, 0, 0.42)
    save("toolbox_fallen", p)
    # opened, its lid stands up: a taller picture whose box lies where the shut one does
    size, at = TOOLBOX_FALLEN_OPEN
    p = sprite_pic(*size)
    body_y = -2.6 - at[1]
    toolbox(p, 0, body_y, 0.42, "open")
    save("toolbox_fallen_open", p)
    p = sprite_pic(2.4, 1.3)
    toolbox(p, 0, -0.1, 0.42, padlock=True)
    save("toolbox_high", p)
    p = sprite_pic(6.0, 3.6)
    toolbox(p, 0, -0.2, 1.1)
    save("toolbox_top", p)
    # the toolbox tipping off the edge, the cork bouncing away; it covers the place where the
    # toolbox stood (8 x 5 over the view's (0.5, -0.1)), wall and shelf board drawn again
    def tipping(p):
        shelf_top_scene(p)
        p.group("rotate(24 500 250)", lambda: toolbox(p, 1.4, 0.2, 1.1))
        for k in range(3):
            p.line(-2.4 + 0.4 * k, 1.5 - 0.3 * k, -1.7 + 0.4 * k, 1.1 - 0.3 * k, DARK, 6)
        cork_drawing(p, -2.1, 1.8, 0.5)
    view_sprite("toolbox_tipping", (0.5, -0.1), (8.0, 5.0), tipping)
    toolbox_open_sprite()
    p = sprite_pic(1.5, 1.9)
    padlock_drawing(p, 0, -0.1, 0.85)
    save("padlock", p)


TOOLBOX_OPEN_AT, TOOLBOX_OPEN_SIZE = (0, 0.15), (8.4, 7.0)  # where the scene stands the open toolbox
LID_NOTE = (0, 2.35), (5.6, 1.6)  # the note of letters in its lid
HOUR_CARD = (1.5, -0.6), (3.1, 1.2)  # the card of hours in the broken crate


def toolbox_open_sprite():
    """The toolbox on the floor, open: as wide as the shut one drawn under it (so none of that
    shows), the lid standing up with the note of letters, the screwdriver's tray in front."""
    p = sprite_pic(*TOOLBOX_OPEN_SIZE)
    oy = TOOLBOX_OPEN_AT[1]
    p.poly([(-4.05, 1.3 - oy), (4.05, 1.3 - oy), (4.05, 2.15 - oy), (3.7, 3.45 - oy), (-3.7, 3.45 - oy),
            (-4.05, 2.15 - oy)], RED2, DARK, 8)
    p.rect(0, -1.0 - oy, 8.1, 4.6, RED, DARK, 8, r=0.25)
    p.rect(0, 0.5 - oy, 7.3, 1.2, SHADE, None, r=0.1)
    p.rect(0, -0.3 - oy, 8.1, 0.3, RED2, None)
    save("toolbox_open", p)
    # the note in the lid, a picture of its own so that it answers a tap
    p = sprite_pic(*LID_NOTE[1])
    p.rect(0, 0, 5.6, 1.6, CREAM, DARK, 6, r=0.08)
    for k, ch in enumerate(d.LETTERS):
        letter_strokes(p, ch, -1.5 + 1.5 * k, 0.05, 0.85, DARK, 14)
    save("lid_note", p)


SHELF_TOP_HALF = 4.2  # half the shelf's width close up: twice the toolbox's, as the wall view has it


def shelf_top_scene(p):
    """Looking up at the top of the tall shelf, in the view's own coordinates: the wall's
    painted planks and the ceiling's beam close over it, as the shelf's wall shows them, and
    the shelf's face running down out of sight behind the bar, its top shelf's jars just
    showing above the bar."""
    p.box(-9, 5.1, 9, -5.1, WALL)
    for k in range(-9, 10):
        p.line(k + 0.5, 3.3, k + 0.5, -5.1, WALL2, 3)
    p.box(-9, 5.1, 9, 3.3, WALL2)
    p.box(-9, 3.3, 9, 3.0, WOOD2, DARK, 4)
    b, half = SHELF_TOP_BOARD, SHELF_TOP_HALF
    p.box(-half, b, half, b - 0.3, WOOD3, DARK, 6)
    p.poly([(-half + 0.2, b - 0.3), (half - 0.2, b - 0.3), (half - 0.2, -5.1), (-half + 0.2, -5.1)], WOOD2, DARK, 6)
    p.poly([(-half + 0.6, b - 0.7), (half - 0.6, b - 0.7), (half - 0.6, -5.1), (-half + 0.6, -5.1)], WOOD, None)
    # the three jars of screws on the top shelf, as the wall view has them, clear of the bar
    for x in (-2.2, 0.0, 2.2):
        p.rect(x, b - 1.12, 1.4, 0.8, METAL, DARK, 5, r=0.2)


def bg_shelf_top():
    p = Pic(17.78, 10, view=True)
    shelf_top_scene(p)
    save("bg_shelf_top", p)


SHELF_TOP_BOARD = -1.72  # the top of the shelf's board close up: the toolbox's base stands on it


def bg_toolbox():
    p = Pic(17.78, 10, view=True)
    floor_close(p)
    p.ellipse(0, -2.7, 4.6, 0.6, FLOOR2, None)
    toolbox(p, 0, -0.35, 2.0, padlock=False)
    save("bg_toolbox", p)


def letter_strokes(p, ch, cx, cy, size, col, width):
    """A lowercase letter drawn as strokes, its x-height `size`, centred at (cx, cy)."""
    h = size / 2
    if ch == "o":
        p.ellipse(cx, cy, h * 0.85, h, None, col, width)
    elif ch == "r":
        p.line(cx - h * 0.5, cy + h, cx - h * 0.5, cy - h, col, width)
        p.path("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (p.X(cx - h * 0.5), p.Y(cy + h * 0.3), p.X(cx - h * 0.1),
               p.Y(cy + h * 1.05), p.X(cx + h * 0.7), p.Y(cy + h * 0.8)), None, col, width)
    elif ch == "g":
        p.ellipse(cx, cy + h * 0.2, h * 0.75, h * 0.8, None, col, width)
        p.path("M %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f" % (
            p.X(cx + h * 0.75), p.Y(cy + h), p.X(cx + h * 0.75), p.Y(cy - h * 1.1), p.X(cx + h * 0.6),
            p.Y(cy - h * 1.9), p.X(cx - h * 0.6), p.Y(cy - h * 1.5)), None, col, width)
    else:
        raise ValueError("no strokes for the letter %r" % ch)




def bg_floor():
    p = Pic(17.78, 10, view=True)
    floor_close(p)
    save("bg_floor", p)


def broken_board(p, sx, sy, lw):
    """The board broken through, 7 x 3.2 at scale 1 (`sx`, `sy` squash it for the wall's view
    of the floor): the dark hole, the splintered ends either side and two shards, all inside
    the picture's edges."""
    def poly(points, width):
        p.poly([(sx * x, sy * y) for x, y in points], FLOOR2, DARK, width)
    p.rect(0, 0, 5.4 * sx, 1.5 * sy, "#1c1622", DARK, lw)
    poly([(-3.45, 0.75), (-2.7, 0.75), (-2.4, 0.1), (-3.0, -0.3), (-3.45, -0.75)], lw)
    poly([(3.45, 0.75), (2.8, 0.75), (2.5, -0.2), (3.1, -0.4), (3.45, -0.75)], lw)
    poly([(-3.3, -1.1), (-2.5, -0.95), (-2.7, -1.45)], lw * 2 / 3)
    poly([(2.5, 1.2), (3.3, 1.0), (2.9, 1.45)], lw * 2 / 3)


def floor_sprites():
    p = sprite_pic(7.0, 3.2)
    p.rect(0, 0, 6.9, 1.5, FLOOR2, DARK, 6, r=0.05)
    p.rect(0, 0, 6.6, 0.3, FLOOR, None)
    crack(p, 0, 0, 2.6)
    save("floor_cracked", p)
    p = sprite_pic(7.0, 3.2)
    broken_board(p, 1.0, 1.0, 6)
    save("floor_broken", p)
    p = sprite_pic(1.2, 1.2)
    for a in range(0, 180, 45):
        r = 0.5 if a % 90 == 0 else 0.3
        dx, dy = r * math.cos(math.radians(a)), r * math.sin(math.radians(a))
        p.line(-dx, -dy, dx, dy, "#fff4c9", 8)
    p.circle(0, 0, 0.12, "#fff4c9")
    save("glint", p)


# --- the workbench wall: cabinet b, the crate, the picture strip ---------------------------------

def cabinet_b(p, cx, cy, s, opened=False, dials=True):
    """Cabinet b, its door 10.4 x 6.6 at scale 1 centred at (cx, cy); three dials on it."""
    lw = w_(s)
    w, h = 10.4 * s, 6.6 * s
    if opened:
        p.rect(cx, cy, w, h, SHADE, DARK, lw, r=0.15 * s)
        p.rect(cx, cy - h * 0.1, w * 0.94, 0.16 * s, WOOD3, None)
        # hinged on the left, away from the handle, swung out to the left
        p.poly([(cx - w / 2, cy + h / 2), (cx - w * 0.6, cy + h * 0.46), (cx - w * 0.6, cy - h * 0.46),
                (cx - w / 2, cy - h / 2)], BLUEGREY, DARK, lw)
        return
    p.rect(cx, cy, w, h, BLUEGREY, DARK, lw, r=0.15 * s)
    p.rect(cx, cy, w * 0.93, h * 0.9, None, "#4b5763", lw * 0.9, r=0.1 * s)
    p.rect(cx + w * 0.44, cy - h * 0.25, 0.25 * s, 1.2 * s, METAL, DARK, lw * 0.7, r=0.1 * s)
    if dials:
        for x, angle in zip((-3.1, 0, 3.1), d.DIAL_START):
            dial_face(p, cx + x * s, cy + 0.55 * s, s)
            dial_pointer(p, cx + x * s, cy + 0.55 * s, s, angle)


def dial_face(p, cx, cy, s):
    lw = w_(s)
    p.circle(cx, cy, 1.2 * s, LIGHT, DARK, lw)
    for a in range(0, 360, 90):
        dx, dy = math.sin(math.radians(a)), math.cos(math.radians(a))
        p.line(cx + 0.85 * s * dx, cy + 0.85 * s * dy, cx + 1.05 * s * dx, cy + 1.05 * s * dy, DARK, lw)


def dial_pointer(p, cx, cy, s, angle):
    """A pointer at `angle` degrees counter-clockwise from straight up."""
    a = math.radians(angle)
    def T(x, y):
        return cx + s * (x * math.cos(a) - y * math.sin(a)), cy + s * (x * math.sin(a) + y * math.cos(a))
    p.poly([T(0, 0.95), T(0.28, 0.35), T(0.12, 0.35), T(0.12, -0.3), T(-0.12, -0.3), T(-0.12, 0.35),
            T(-0.28, 0.35)], RED, DARK, w_(s, 4))
    p.circle(cx, cy, 0.16 * s, DARK)


def crate(p, cx, cy, s, broken=False):
    """The nailed crate, 8 x 5 at scale 1."""
    lw = w_(s)
    w, h = 8.0 * s, 5.0 * s
    if broken:
        p.rect(cx, cy - h * 0.05, w, h * 0.9, WOOD2, DARK, lw)
        p.rect(cx, cy + h * 0.05, w * 0.86, h * 0.6, SHADE, None)
        for k, y in enumerate((-0.3, -0.45)):
            p.rect(cx, cy + y * h, w, h * 0.14, WOOD, DARK, lw)
        # broken slats thrown aside
        p.poly([(cx - w * 0.5, cy + h * 0.42), (cx - w * 0.08, cy + h * 0.5), (cx - w * 0.1, cy + h * 0.38),
                (cx - w * 0.45, cy + h * 0.3)], WOOD, DARK, lw)
        p.poly([(cx + w * 0.5, cy + h * 0.46), (cx + w * 0.15, cy + h * 0.42), (cx + w * 0.18, cy + h * 0.32),
                (cx + w * 0.5, cy + h * 0.34)], WOOD, DARK, lw)
        return
    p.rect(cx, cy, w, h, WOOD2, DARK, lw)
    for k in range(4):
        y = cy + h * (0.375 - 0.25 * k)
        p.rect(cx, y, w, h * 0.22, WOOD2, DARK, lw * 0.8)
    for x in (-0.44, 0.44):
        p.rect(cx + x * w, cy, w * 0.08, h, WOOD, DARK, lw * 0.8)
        for k in range(4):
            p.circle(cx + x * w, cy + h * (0.375 - 0.25 * k), 0.09 * s, METAL2)
    p.line(cx - w * 0.4, cy - h * 0.4, cx + w * 0.4, cy + h * 0.4, WOOD, lw * 2.2)


def strip_cabinet(p, x, cy, s, lw, opened=None, big_open=False):
    """Cabinet a in little for one frame of the strip. An open door is a dark hole with its
    leaf folded flat inside its own place, so no frame can be read as its neighbour's door."""
    p.rect(x, cy - 0.05 * s, 1.7 * s, 1.3 * s, WOOD, DARK, lw * 0.6)
    for dn, dx in SMALL_X.items():
        sx, sy = x + dx * 0.22 * s, cy + 0.24 * s
        if dn == opened:
            p.rect(sx, sy, 0.4 * s, 0.36 * s, SHADE, DARK, lw * 0.5)
            p.rect(sx - 0.13 * s, sy, 0.1 * s, 0.3 * s, DOOR_COLOUR[dn], None)
        else:
            p.rect(sx, sy, 0.4 * s, 0.36 * s, DOOR_COLOUR[dn], DARK, lw * 0.5)
    if big_open:
        p.rect(x, cy - 0.35 * s, 1.4 * s, 0.5 * s, SHADE, DARK, lw * 0.5)
        p.rect(x - 0.58 * s, cy - 0.35 * s, 0.16 * s, 0.44 * s, WOOD2, None)
    else:
        p.rect(x, cy - 0.35 * s, 1.4 * s, 0.5 * s, WOOD2, DARK, lw * 0.5)


def picture_strip(p, cx, cy, s):
    """The clue over the workbench: four frames of cabinet a, each with one small door open,
    numbered by dots, and a last one, after an arrow, of the big door standing open: the
    order ends with a tap on the big door."""
    lw = w_(s)
    n = len(d.CABINET_A_ORDER)
    fw, fh, gap = 2.0 * s, 1.9 * s, 0.25 * s
    last_gap = 0.6 * s  # room for the arrow before the big door's frame
    width = (fw + gap) * (n + 1) + last_gap - gap + 0.3 * s
    left = cx - width / 2 + 0.15 * s + fw / 2
    p.rect(cx, cy, width, fh + 0.5 * s, WOOD3, DARK, lw, r=0.08 * s)
    for k, name in enumerate(d.CABINET_A_ORDER):
        x = left + k * (fw + gap)
        p.rect(x, cy, fw, fh, LIGHT, DARK, lw * 0.8)
        strip_cabinet(p, x, cy, s, lw, opened=name)
        for j in range(k + 1):
            p.circle(x - 0.12 * s * k + 0.24 * s * j, cy + 0.78 * s, 0.07 * s, DARK)
    x = left + n * (fw + gap) + last_gap - gap
    ax = x - fw / 2 - last_gap / 2
    p.poly([(ax - 0.2 * s, cy + 0.14 * s), (ax + 0.05 * s, cy + 0.14 * s), (ax + 0.05 * s, cy + 0.28 * s),
            (ax + 0.25 * s, cy), (ax + 0.05 * s, cy - 0.28 * s), (ax + 0.05 * s, cy - 0.14 * s),
            (ax - 0.2 * s, cy - 0.14 * s)], LIGHT, DARK, lw * 0.5)
    p.rect(x, cy, fw, fh, LIGHT, DARK, lw * 0.8)
    strip_cabinet(p, x, cy, s, lw, big_open=True)


MAIN_CAB_B, MAIN_CAB_B_S = (-4.9, -1.1), 0.4  # cabinet b in the bench view, on its legs


def bg_bench():
    p = Pic(17.78, 10, view=True)
    room_walls(p)
    # cabinet b standing left, its three dials small
    cabinet_b(p, *MAIN_CAB_B, MAIN_CAB_B_S)
    for leg in (-1.8, 1.8):
        p.rect(MAIN_CAB_B[0] + leg, -2.5, 0.3, 0.25, WOOD3, DARK, 3)
    # the workbench with the picture strip over it
    p.box(-1.8, -0.55, 3.8, -0.85, WOOD3, DARK, 5)
    for x in (-1.5, 3.5):
        p.box(x - 0.15, -0.85, x + 0.15, -2.6, WOOD3, DARK, 4)
    crate(p, 5.2, -2.35, 0.35)
    save("bg_bench", p)


BENCH_VICE, BENCH_STRIP = ((0.2, -0.6), (1.2, 1.3)), ((1.0, 1.8), (11.0, 2.4))


def vice(p):
    """A vice bolted on top of the bench, its screw out of the moving jaw's side and the
    T-handle through the screw's end, all clear of the tabletop."""
    p.rect(0.1, -0.5, 0.9, 0.1, METAL2, DARK, 3)                  # the base, on the tabletop
    p.rect(0.1, -0.34, 0.5, 0.22, METAL2, DARK, 3)                # the body
    p.rect(-0.12, -0.11, 0.3, 0.24, METAL, DARK, 3)               # the fixed jaw
    p.rect(0.32, -0.11, 0.3, 0.24, METAL, DARK, 3)                # the moving jaw
    p.line(0.47, -0.18, 0.7, -0.18, DARK, 5)                      # the screw
    p.line(0.7, -0.4, 0.7, 0.02, DARK, 6)                         # the T-handle


def bench_sprites():
    view_sprite("bench_vice", *BENCH_VICE, vice)
    view_sprite("bench_strip", *BENCH_STRIP, lambda p: picture_strip(p, 1.0, 1.8, 0.9))
    p = sprite_pic(2.8, 1.9)
    crate(p, 0, 0, 0.35, broken=True)
    save("main_crate_open", p)
    for box_open in (False, True):
        p, x = open_pic("main_cabinet_b_open")
        cabinet_b(p, x, 0, MAIN_CAB_B_S, opened=True)
        # box b on its shelf, shut or open, as the cabinet's close view has it
        box_b(p, x - 0.52, 0.05, 0.112, opened=box_open, buttons=False)
        save("main_cabinet_b_box_open" if box_open else "main_cabinet_b_open", p)
    p, x = open_pic("cabinet_b_open")
    cabinet_b(p, x, 0, 1.0, opened=True)
    save("cabinet_b_open", p)
    p = sprite_pic(2.5, 2.5)
    dial_face(p, 0, 0, 1.0)
    save("dial_face", p)
    p = sprite_pic(2.1, 2.1)
    dial_pointer(p, 0, 0, 1.0, 0)
    save("dial_pointer", p)
    p = sprite_pic(8.4, 5.4)
    crate(p, 0, 0, 1.0)
    save("crate", p)
    p = sprite_pic(8.4, 5.4)
    crate(p, 0, 0, 1.0, broken=True)
    for k in range(9):
        x = -3.2 + 0.8 * k
        p.line(x, -1.05, x + 0.5, -0.6 - 0.15 * (k % 3), GOLD2, 5)
    save("crate_broken", p)
    p = sprite_pic(*HOUR_CARD[1])
    hour_card(p, 0, 0, 0.4)
    save("hour_card", p)


def bg_strip():
    """The picture strip close, on the plank wall it hangs on."""
    p = Pic(17.78, 10, view=True)
    close_wall(p, floor_y=-4.2)
    picture_strip(p, 0, 0.3, 1.4)
    save("bg_strip", p)


def bg_cabinet_b():
    p = Pic(17.78, 10, view=True)
    close_wall(p, floor_y=-3.55)
    cabinet_b(p, 0, 0, 1.0, dials=False)
    save("bg_cabinet_b", p)


def bg_box_a():
    """The crate close, as it stands in the bench wall, three times as large: the pegboard
    wainscot and its rail behind it, the painted planks above, the floor's planks under it."""
    p = Pic(17.78, 10, view=True)
    floor_y = -1.0
    p.box(-9, 5.1, 9, floor_y, WALL)
    for k in range(-3, 4):
        p.line(3 * k + 1.5, 5.1, 3 * k + 1.5, 4.2, WALL2, 3)
    p.box(-9, 4.2, 9, floor_y, PEG)
    for y in (3.05, 1.85, 0.65):
        for k in range(-6, 7):
            p.circle(1.5 * k + 0.75, y, 0.15, WOOD3)
    p.box(-9, 4.44, 9, 3.96, STEEL)
    p.box(-9, floor_y, 9, -5.1, FLOOR)
    floor_planks(p, floor_y)
    p.box(-9, floor_y + 0.54, 9, floor_y - 0.06, STEEL)
    p.ellipse(0, -3.1, 4.8, 0.6, FLOOR2, None)
    save("bg_box_a", p)


def hour_card(p, cx, cy, s):
    """The card in the crate: a clock's bare face, then three hours. The hours give the
    pointers' right angles to a player who reads the dials as clock faces and the pointers
    as hour hands, as the workshop clock, with the dials' marks and a pointer for its short
    hand, suggests."""
    lw = w_(s)
    p.rect(cx, cy, 7.6 * s, 2.9 * s, LIGHT, DARK, lw, r=0.1 * s)
    clock_face(p, cx - 2.75 * s, cy, 1.9 * s)
    pitch, gap = 0.72 * s, 0.95 * s  # a figure's width, and the space with a dot between hours
    groups = [str(h) for h in d.DIAL_HOURS]
    x = cx + 1.0 * s - (pitch * sum(map(len, groups)) + gap * (len(groups) - 1)) / 2
    for k, figures in enumerate(groups):
        if k:
            p.circle(x + gap / 2, cy, 0.1 * s, DARK)
            x += gap
        for figure in figures:
            digit(p, int(figure), x + pitch / 2, cy, 1.35 * s, DARK, lw * 1.2)
            x += pitch




# --- cabinet b inside: box b and the memo ------------------------------------------------------

BOX_B_BUTTON_X, BOX_B_BUTTON_Y = (-3.6, -1.2, 1.2, 3.6), -0.1  # at scale 1, from the box's centre
BOX_B_BUTTON_R = 0.95 * 0.9  # a button's face, at scale 1
BOX_B_SMALL_S, BOX_B_SMALL_PIC = 0.44, (4.4, 2.6)  # box b as drawn in the cabinet's picture of it
BUTTON_PIC = 2.1  # a button's own picture, pressed or not, at scale 1


def box_b(p, cx, cy, s, opened=False, buttons=True):
    """Box b: a dark blue box 10 x 5 at scale 1 with four buttons in a row."""
    lw = w_(s)
    w, h = 10.0 * s, 5.0 * s
    if opened:
        p.rect(cx, cy + h * 0.55, w, h * 0.5, BOX_B2, DARK, lw, r=0.15 * s)  # the lid up
        p.rect(cx, cy - h * 0.1, w, h * 0.8, BOX_B, DARK, lw, r=0.15 * s)
        p.rect(cx, cy, w * 0.9, h * 0.5, SHADE, None, r=0.1 * s)
        return
    p.rect(cx, cy, w, h, BOX_B, DARK, lw, r=0.15 * s)
    p.rect(cx, cy + h * 0.38, w, h * 0.08, BOX_B2, None)
    if buttons:
        for shape, x in zip(d.BOX_B_BUTTONS, BOX_B_BUTTON_X):
            shape_button(p, cx + x * s, cy + BOX_B_BUTTON_Y * s, s * 0.9, shape)


def shape_mark(p, shape, cx, cy, r, col, lw):
    if shape == "circle":
        p.circle(cx, cy, r * 0.85, col, DARK, lw)
    elif shape == "triangle":
        p.poly([(cx, cy + r), (cx + r * 1.0, cy - r * 0.75), (cx - r * 1.0, cy - r * 0.75)], col, DARK, lw)
    elif shape == "square":
        p.rect(cx, cy, r * 1.55, r * 1.55, col, DARK, lw)
    else:
        pts = []
        for k in range(10):
            a = math.radians(90 + 36 * k)
            rr = r * (1.05 if k % 2 == 0 else 0.45)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        p.poly(pts, col, DARK, lw)


def shape_button(p, cx, cy, s, shape, pressed=False):
    """A round button with its shape on it; pressed, it sinks into its collar, smaller and
    darker, with a lit ring round it, so a press reads at a glance."""
    lw = w_(s)
    if pressed:
        p.circle(cx, cy, 0.98 * s, "#fff4c9", None)
        p.circle(cx, cy - 0.06 * s, 0.84 * s, "#1c1622", None)
        p.circle(cx, cy - 0.08 * s, 0.76 * s, METAL2, DARK, lw)
        shape_mark(p, shape, cx, cy - 0.08 * s, 0.45 * s, SHAPE_COLOUR2[shape], lw * 0.8)
        return
    p.circle(cx, cy - 0.08 * s, 0.98 * s, "#1c1622", None)
    p.circle(cx, cy + 0.05 * s, 0.95 * s, METAL, DARK, lw)
    shape_mark(p, shape, cx, cy + 0.05 * s, 0.55 * s, SHAPE_COLOUR[shape], lw * 0.8)




def bg_box_b():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, "#4a3f52")
    p.box(-9, -2.9, 9, -5.1, WOOD3)
    box_b(p, 0, 0.1, 1.1, buttons=False)
    for x in (-4.05, -1.35, 1.35, 4.05):
        p.circle(x, -0.1, 1.05, "#1c1622", None)
    save("bg_box_b", p)




def box_b_sprites():
    p = sprite_pic(11.0, 6.0)
    box_b(p, 0, -0.1, 1.1, opened=True)
    save("box_b_open", p)
    p = sprite_pic(*BOX_B_SMALL_PIC)
    box_b(p, 0, 0, BOX_B_SMALL_S, opened=True)
    save("box_b_open_small", p)
    p = sprite_pic(*BOX_B_SMALL_PIC)
    box_b(p, 0, 0, BOX_B_SMALL_S)
    save("box_b_small", p)
    for shape in d.BOX_B_BUTTONS:
        for pressed in (False, True):
            p = sprite_pic(BUTTON_PIC, BUTTON_PIC)
            shape_button(p, 0, 0, 1.0, shape, pressed)
            save("button_%s%s" % (shape, "_down" if pressed else ""), p)


# --- the desk wall: box c, the side table ------------------------------------------------------

def box_c(p, cx, cy, s, state="cover"):
    """Box c: a steel box whose front is 9.4 x 6.2 at scale 1."""
    lw = w_(s)
    w, h = 9.4 * s, 6.2 * s
    if state == "open":
        p.rect(cx, cy, w, h, METAL, DARK, lw, r=0.2 * s)
        p.rect(cx, cy, w * 0.86, h * 0.8, SHADE, DARK, lw * 0.8, r=0.1 * s)
        # its door swung out to the right, clear of the lamp beside it on the desk
        p.poly([(cx + w / 2, cy + h / 2), (cx + w * 0.62, cy + h * 0.42), (cx + w * 0.62, cy - h * 0.42),
                (cx + w / 2, cy - h / 2)], METAL2, DARK, lw)
        return
    p.rect(cx, cy, w, h, METAL, DARK, lw, r=0.2 * s)
    if state == "cover":
        p.rect(cx, cy, w * 0.9, h * 0.86, "#b7c0c7", DARK, lw * 0.8, r=0.12 * s)
        for dx, dy in ((-1, 1), (1, 1), (-1, -1), (1, -1)):
            sx, sy = cx + dx * w * 0.39, cy + dy * h * 0.36
            p.circle(sx, sy, 0.3 * s, METAL2, DARK, lw * 0.8)
            p.line(sx - 0.2 * s, sy, sx + 0.2 * s, sy, DARK, lw * 0.8)
            p.line(sx, sy - 0.2 * s, sx, sy + 0.2 * s, DARK, lw * 0.8)
        # a warning stripe, so the cover reads as a cover
        p.rect(cx, cy - h * 0.22, w * 0.6, h * 0.1, GOLD, DARK, lw * 0.6)
        return
    # the bare panel: the magnet's plate and three letter windows
    p.rect(cx, cy, w * 0.9, h * 0.86, "#6c7a86", DARK, lw * 0.8, r=0.12 * s)
    plate(p, cx + d.PANEL_PLATE_X * s, cy + 0.1 * s, s)
    for x in d.PANEL_WHEEL_X:
        p.rect(cx + x * s, cy + 0.1 * s, 1.5 * s, 1.6 * s, LIGHT, DARK, lw, r=0.12 * s)
    if state == "magnet":
        magnet_drawing(p, cx + d.PANEL_PLATE_X * s, cy + 0.1 * s, 1.0 * s)


def plate(p, cx, cy, s):
    """An empty hollow in the panel with a horseshoe's outline: something belongs in it."""
    lw = w_(s)
    p.rect(cx, cy, 2.5 * s, 2.5 * s, "#4b5763", DARK, lw, r=0.2 * s)
    p.rect(cx, cy + 0.05 * s, 2.1 * s, 2.1 * s, "#2f3840", None, r=0.15 * s)
    # a horseshoe outline: what goes here
    p.path("M %.1f %.1f L %.1f %.1f A %.1f %.1f 0 0 0 %.1f %.1f L %.1f %.1f" % (
        p.X(cx - 0.65 * s), p.Y(cy + 0.75 * s), p.X(cx - 0.65 * s), p.Y(cy - 0.1 * s), p.S(0.65 * s), p.S(0.65 * s),
        p.X(cx + 0.65 * s), p.Y(cy - 0.1 * s), p.X(cx + 0.65 * s), p.Y(cy + 0.75 * s)), None, METAL, lw * 1.2)
    # its two pole tips painted a magnet's red, so the outline reads as a magnet and not a guess
    for k in (-1, 1):
        p.rect(cx + k * 0.65 * s, cy + 0.68 * s, 0.34 * s, 0.22 * s, RED, DARK, lw * 0.6)


def magnet_drawing(p, cx, cy, s):
    """A horseshoe magnet, open end up, about 1.8 x 1.8 at scale 1."""
    lw = w_(s)
    r_out, r_in = 0.85 * s, 0.38 * s
    top = cy + 0.8 * s
    base = cy - 0.05 * s
    d_ = "M %.1f %.1f L %.1f %.1f A %.1f %.1f 0 0 0 %.1f %.1f L %.1f %.1f L %.1f %.1f L %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f L %.1f %.1f Z" % (
        p.X(cx - r_out), p.Y(top), p.X(cx - r_out), p.Y(base), p.S(r_out), p.S(r_out), p.X(cx + r_out), p.Y(base),
        p.X(cx + r_out), p.Y(top), p.X(cx + r_in), p.Y(top), p.X(cx + r_in), p.Y(base), p.S(r_in), p.S(r_in),
        p.X(cx - r_in), p.Y(base), p.X(cx - r_in), p.Y(top))
    p.path(d_, RED, DARK, lw)
    for k in (-1, 1):
        p.rect(cx + k * (r_out + r_in) / 2, top - 0.14 * s, r_out - r_in, 0.28 * s, METAL, DARK, lw)


def side_table(p, cx, s):
    p.box(cx - 1.5, -0.8, cx + 1.5, -1.0, WOOD3, DARK, 4)
    p.box(cx - 1.3, -1.0, cx - 1.1, -2.6, WOOD3)
    p.box(cx + 1.1, -1.0, cx + 1.3, -2.6, WOOD3)


# The desk wall's furniture that takes a tap only to wiggle: each drawn round its own centre,
# where the scene stands it.
DESK_LAMP_AT, DESK_PAINTING_AT, DESK_BOTTLE_AT = (-5.0, -0.5), (-2.6, 2.3), (4.5, 0.25)


def desk_lamp(p, ox, oy):
    p.rect(-5.3 - ox, -1.55 - oy, 0.8, 0.2, DARK)
    p.line(-5.3 - ox, -1.5 - oy, -4.9 - ox, 0.3 - oy, DARK, 6)
    p.poly([(-5.3 - ox, 0.2 - oy), (-4.3 - ox, 0.6 - oy), (-4.6 - ox, -0.1 - oy)], GOLD, DARK, 4)


def desk_painting(p, ox, oy):
    p.rect(-2.6 - ox, 2.3 - oy, 3.2, 1.8, SKY, WOOD3, 8)
    p.poly([(-3.8 - ox, 1.7 - oy), (-3.3 - ox, 2.7 - oy), (-2.6 - ox, 2.1 - oy), (-1.9 - ox, 2.9 - oy),
            (-1.3 - ox, 1.7 - oy)], LEAF, None)


def desk_bottle(p, ox, oy):
    """An empty bottle, its cork out."""
    p.rect(4.5 - ox, -0.05 - oy, 0.62, 1.3, LEAF2, DARK, 4, r=0.15)
    p.rect(4.5 - ox, 0.85 - oy, 0.28, 0.6, LEAF2, DARK, 4)
    p.rect(4.5 - ox, -0.05 - oy, 0.45, 0.5, CREAM, None)


def bg_desk():
    p = Pic(17.78, 10, view=True)
    room_walls(p)
    # the desk
    p.box(-6.0, -1.7, 1.0, -2.0, WOOD, DARK, 5)
    for x in (-5.6, 0.6):
        p.box(x - 0.2, -2.0, x + 0.2, -2.6, WOOD3)
    box_c(p, -2.6, -0.55, 0.36)
    side_table(p, 5.0, 1.0)
    save("bg_desk", p)


def desk_sprites():
    for name, draw, at, size in (("desk_lamp", desk_lamp, DESK_LAMP_AT, (1.5, 2.3)),
                                 ("desk_painting", desk_painting, DESK_PAINTING_AT, (3.4, 2.0)),
                                 ("desk_bottle", desk_bottle, DESK_BOTTLE_AT, (0.7, 1.9))):
        view_sprite(name, at, size, lambda p, draw=draw: draw(p, 0, 0))
    for state, name in (("bare", "box_c_bare"), ("magnet", "box_c_magnet"), ("open", "box_c_open_small")):
        p, x = open_pic(name) if name in OPEN_WIDER else (sprite_pic(3.4, 2.5), 0)
        box_c(p, x, 0, 0.36, state)
        save(name, p)
    p = sprite_pic(10.2, 7.0)
    box_c(p, 0, 0, 1.0, "cover")
    save("box_c_cover", p)
    p, x = open_pic("box_c_open")
    box_c(p, x, 0, 1.05, "open")
    save("box_c_open", p)
    p = sprite_pic(2.6, 2.6)
    plate(p, 0, 0, 1.0)
    save("magnet_plate", p)
    for name, up in (("wheel_up", True), ("wheel_down", False)):
        for pressed in (False, True):
            p = sprite_pic(1.5, 0.95)
            p.rect(0, 0, 1.4, 0.85, GOLD2 if pressed else GOLD, DARK, 5, r=0.15)
            sgn = 1 if up else -1
            p.poly([(0, 0.22 * sgn), (0.35, -0.18 * sgn), (-0.35, -0.18 * sgn)], DARK)
            save(name + ("_down" if pressed else ""), p)


def bg_box_c():
    p = Pic(17.78, 10, view=True)
    close_wall(p, floor_y=-3.3)
    save("bg_box_c", p)


def bg_box_c_panel():
    p = Pic(17.78, 10, view=True)
    close_wall(p, floor_y=-3.3)
    box_c(p, 0, 0, 1.0, "bare")
    save("bg_box_c_panel", p)




# --- items: icons (also their close-ups and pick-ups) ----------------------------------------

CORK, CORK_FACE, CORK_PORE = "#b5834f", "#d2a571", "#7c5533"


def cork_drawing(p, cx, cy, s):
    """A wine cork lying on its side, tapering from its wide end (its face to the left, pitted)
    to the narrow end that goes into the bottle, centred on (cx, cy)."""
    lw = w_(s, 4)
    ay = cy                                   # its axis
    wide, narrow, x0, x1 = 0.24 * s, 0.19 * s, cx - 0.3 * s, cx + 0.3 * s
    p.ellipse(x1, ay, 0.06 * s, narrow, CORK, DARK, lw)
    p.poly([(x0, ay + wide), (x1, ay + narrow), (x1, ay - narrow), (x0, ay - wide)], CORK, None)
    p.line(x0, ay + wide, x1, ay + narrow, DARK, lw)
    p.line(x0, ay - wide, x1, ay - narrow, DARK, lw)
    for dx, dy, r in ((-0.1, 0.1, 0.03), (0.05, -0.08, 0.025), (0.18, 0.06, 0.02), (-0.02, 0.0, 0.018),
                      (0.12, -0.16, 0.02), (-0.14, -0.12, 0.022)):
        p.circle(cx + dx * s, ay + dy * s, r * s, CORK_PORE)
    p.ellipse(x0, ay, 0.09 * s, wide, CORK_FACE, DARK, lw)
    for dx, dy in ((0.0, 0.1), (-0.02, -0.08), (0.03, -0.01)):
        p.circle(x0 + dx * s, ay + dy * s, 0.017 * s, CORK_PORE)


def gun_drawing(p, loaded=False):
    def parts():
        p.rect(0.12, 0.1, 0.7, 0.16, METAL, DARK, 4, r=0.03)             # barrel
        p.rect(-0.28, 0.08, 0.3, 0.24, TEAL, DARK, 4, r=0.04)            # body
        p.poly([(-0.4, 0.0), (-0.22, 0.0), (-0.3, -0.36), (-0.44, -0.36)], TEAL2, DARK, 4)  # grip
        p.path("M 44 58 q 6 14 14 6", None, DARK, 4)                       # trigger guard
        if loaded:
            p.rect(0.5, 0.1, 0.12, 0.24, "#c8a06a", DARK, 3, r=0.02)   # the cork, standing out of the muzzle
            p.ellipse(0.56, 0.1, 0.03, 0.12, "#d9b57f", DARK, 2)
        else:
            p.circle(0.48, 0.1, 0.045, DARK)
    p.group("rotate(-12 50 50)", parts)


def fitted(p, scale, dx, dy, draw):
    """`draw` on the 100 x 100 square, shrunk about its centre and moved by (dx, dy), so that
    an item drawn to the edge sits inside its slot and in the middle of its close-up."""
    p.group("translate(%g %g) scale(%g) translate(-50 -50)" % (50 + dx, 50 + dy, scale), draw)


def item_drawings():
    """Each item drawn on a 100 x 100 square, reused at every size."""
    def icon(name, draw, fit=None):
        p = sprite_pic(1.0, 1.0)
        if fit:
            fitted(p, *fit, lambda: draw(p))
        else:
            draw(p)
        save("icon_" + name, p)

    icon("rope", lambda p: rope_coil(p, -0.02, -0.02, 0.62), fit=(0.8, -6, 0))

    def magnet(p):
        magnet_drawing(p, 0, -0.25, 0.42)
    icon("magnet", magnet, fit=(0.88, 0, -24))

    def rope_magnet(p):
        p.path("M 30 12 q 40 6 20 30 q -12 14 0 22", None, DARK, 9)
        p.path("M 30 12 q 40 6 20 30 q -12 14 0 22", None, GOLD, 5)
        p.group("rotate(180 50 75)", lambda: magnet_drawing(p, 0, -0.3, 0.26))
    icon("rope_magnet", rope_magnet)
    icon("cork", lambda p: cork_drawing(p, 0, 0, 1.0))

    def hammer(p):
        p.group("rotate(-35 50 50)", lambda: (
            p.rect(-0.05, -0.05, 0.14, 0.78, WOOD2, DARK, 4, r=0.04),
            p.rect(-0.05, 0.3, 0.5, 0.2, METAL, DARK, 4, r=0.03),
            p.rect(-0.3, 0.3, 0.08, 0.14, METAL2, DARK, 3)))
    icon("hummer", hammer, fit=(0.86, 10, 1))

    def memo(p):
        p.poly([(-0.32, 0.36), (0.2, 0.36), (0.32, 0.24), (0.32, -0.36), (-0.32, -0.36)], LIGHT, DARK, 4)
        p.line(-0.2, 0.2, 0.12, 0.2, METAL, 4)
        for k, points in enumerate(d.MEMO_POINTS):
            digit(p, points, -0.18 + 0.12 * k, -0.04, 0.16, DARK, 3)
    icon("memo", memo)
    GUN_FIT = (0.82, -1, -7)
    icon("gun", lambda p: gun_drawing(p), fit=GUN_FIT)
    icon("gun_cork", lambda p: gun_drawing(p, loaded=True), fit=GUN_FIT)
    icon("skey", lambda p: art.key(p, 0, 0, 0.62, col=METAL, col2=METAL2))
    icon("key", lambda p: art.key(p, 0, 0, 0.64))

    def driver(p):
        p.group("rotate(-35 50 50)", lambda: (
            p.rect(-0.2, 0, 0.36, 0.18, GOLD, DARK, 4, r=0.05),
            p.rect(0.2, 0, 0.44, 0.07, METAL, DARK, 3),
            p.poly([(0.42, 0.035), (0.48, 0.0), (0.42, -0.035)], METAL2, DARK, 2)))
    icon("driver", driver)
    p = sprite_pic(3.2, 1.6)
    p.group("rotate(-8 160 80)", lambda: (
        p.rect(-0.7, 0, 1.2, 0.55, GOLD, DARK, 6, r=0.15),
        p.rect(0.6, 0, 1.5, 0.2, METAL, DARK, 5),
        p.poly([(1.35, 0.1), (1.5, 0.0), (1.35, -0.1)], METAL2, DARK, 3)))
    save("driver_lying", p)
    # the hammer lying on its shelf board: the head on its side, the handle sloping from it
    # down to the board, both resting on the picture's bottom edge
    p = sprite_pic(*HAMMER_LYING)
    p.poly([(0.7, -0.05), (0.7, -0.27), (-1.15, -0.65), (-1.15, -0.43)], WOOD2, DARK, 5)
    p.rect(0.85, -0.15, 0.42, 1.0, METAL, DARK, 5, r=0.04)
    p.rect(0.85, 0.27, 0.42, 0.16, METAL2, DARK, 4)
    save("hummer_lying", p)

    # the memo large: a pointed corner over four counts of points, with arrows between, in the
    # order the buttons go; which button has how many points is for the player to see
    p = sprite_pic(1.0, 1.0)
    p.poly([(-0.44, 0.3), (0.36, 0.3), (0.44, 0.22), (0.44, -0.3), (-0.44, -0.3)], LIGHT, DARK, 1.2)
    p.poly([(-0.06, 0.13), (0.0, 0.22), (0.06, 0.13)], None, DARK, 1.4, closed=False)
    for k, points in enumerate(d.MEMO_POINTS):
        x = -0.3 + 0.2 * k
        digit(p, points, x, -0.06, 0.2, DARK, 1.6)
        if k:
            p.poly([(x - 0.115, -0.04), (x - 0.085, -0.06), (x - 0.115, -0.08)], None, METAL2, 1.0, closed=False)
    save("closeup_memo", p)

    # the gun just loaded: the cork pushed home with a click
    def gun_clicked():
        gun_drawing(p, loaded=True)
        for a in (70, 90, 110):  # the click, rising off the muzzle
            dx, dy = math.cos(math.radians(a)), math.sin(math.radians(a))
            p.line(0.47 + 0.06 * dx, 0.22 + 0.06 * dy, 0.47 + 0.13 * dx, 0.22 + 0.13 * dy, GOLD2, 2)
    p = sprite_pic(1.0, 1.0)
    fitted(p, GUN_FIT[0], GUN_FIT[1], GUN_FIT[2] + 2, gun_clicked)  # a little lower: the click rises above it
    save("closeup_gun_cork", p)


def main():
    bg_door(); bg_main(); bg_shelf(); bg_bench(); bg_desk()
    bg_cabinet_a(); bg_cabinet_a_inside(); bg_shelf_top(); bg_toolbox(); bg_floor()
    bg_cabinet_b(); bg_box_b(); bg_box_a(); bg_strip()
    bg_box_c(); bg_box_c_panel()
    door_pictures(); main_sprites(); cabinet_a_pictures(); shelf_sprites(); floor_sprites(); bench_sprites(); box_b_sprites()
    desk_sprites(); item_drawings()


def card():
    """The inside of this room's card on the room-select screen, the workshop as it is played:
    mustard planks over the dotted pegboard wainscot, the grey planked floor, the door, the tall
    shelf with the red toolbox on top, and under the strip of four cabinet pictures the grey
    safe, the workbench and the crate."""
    rect = '<rect x="{}" y="{}" width="{}" height="{}" fill="{}" stroke="%s" stroke-width="{}"/>' % DARK
    return art.card_room(WALL, FLOOR, (
        "".join(f'<line x1="{x}" y1="24" x2="{x}" y2="150" stroke="{WALL2}" stroke-width="3"/>' for x in range(44, 388, 40))
        + f'<rect x="24" y="150" width="364" height="44" fill="{PEG}"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{WOOD3}"/>' for x in range(34, 388, 20) for y in (164, 180))
        + f'<rect x="24" y="146" width="364" height="6" fill="{STEEL}"/>'
        + f'<rect x="24" y="190" width="364" height="6" fill="{STEEL}"/>'
        + "".join(f'<line x1="24" y1="{y}" x2="388" y2="{y}" stroke="{FLOOR2}" stroke-width="3"/>' for y in (214, 240))
        # the door, and the tall shelf with the toolbox on top
        + rect.format(40, 76, 62, 118, WOOD2, 4) + f'<circle cx="92" cy="138" r="5" fill="{GOLD}"/>'
        + rect.format(122, 86, 66, 108, WOOD2, 4)
        + "".join(f'<line x1="126" y1="{y}" x2="184" y2="{y}" stroke="{DARK}" stroke-width="4"/>' for y in (122, 158))
        + "".join(rect.format(x, 100, 10, 20, c, 2) for x, c in ((132, SHELF_BROWN), (146, SHELF_GREY), (160, SHELF_BROWN2)))
        + rect.format(134, 62, 42, 24, RED, 4)
        + f'<path d="M 146 62 L 146 54 L 164 54 L 164 62" fill="none" stroke="{DARK}" stroke-width="4"/>'
        # the strip of four cabinet pictures over the workbench, and the grey safe on it
        + "".join(rect.format(x, 44, 28, 28, CREAM, 3) + rect.format(x + 5, 50, 18, 16, WOOD, 2) for x in range(202, 330, 32))
        + rect.format(200, 148, 60, 50, BLUEGREY, 4)
        + "".join(f'<circle cx="{x}" cy="166" r="7" fill="{CREAM}" stroke="{DARK}" stroke-width="2"/>' for x in (214, 230, 246))
        + rect.format(274, 132, 70, 8, WOOD3, 4)
        + "".join(rect.format(x, 140, 8, 58, WOOD3, 3) for x in (280, 330))
        + rect.format(334, 170, 44, 32, WOOD, 3)))

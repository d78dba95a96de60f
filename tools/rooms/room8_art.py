#!/usr/bin/env python3
"""Draws Room 8's pictures into assets/art/room8/ with the art kit. The clues are drawn from
the room's description (rooms/room8.py): the walls' plates, the flower's parts, the
television's lit squares and the letter blocks are the answers the locks test."""
import math

from kit import art, colour_cues
from kit.art import *  # noqa: F401,F403 - the palette and the picture helpers
from rooms import room8 as d

PLUM, PLUM2 = "#7a5c8e", "#5f4672"
# The room's own look, a sitting room at dusk: rose paper with a small lattice of diamonds
# above a darker terracotta panelled dado, a brick-red rail and skirting, and a honey oak
# floor of long boards. It takes the kit's
# wall and floor names, so every picture of the room drawn from them follows.
WALL, WALL2 = "#ecd5c8", "#c98f7d"
MOTIF, RAIL = "#d9b3a3", "#7d3f36"
FLOOR, FLOOR2 = "#b3804f", "#946238"
LAMPLIGHT = "#fff1c9"
SOIL = "#5a3d2b"
SCREEN = "#26303a"
NIGHT = "#3b3040"


def save(name, pic):
    art.save("room8", name, pic)


def sprite(w, h):
    return sprite_pic(w, h)


# --- pieces drawn in several places ----------------------------------------------------------

PLATE_RIM = "#3f6f9a"
# Where each wall hangs its painted plate; wall k of the room's walls, clockwise from the door,
# shows the mark dial k wants, so the sampler's way round the room reads the answer.
PLATES = {"main": (-1.75, 2.4), "tv": (5.4, 2.6), "window": (6.3, 2.3), "shelf": (-5.6, 1.9)}
PLATE_SIZE = (1.1, 1.1)


def wall_plate(p, wall, width, at=None, s=1.0):
    """The painted plate of `wall`, with its mark: where the wall hangs it, or `at` in a view
    that shows it s times as large."""
    x, y = at or PLATES[wall]
    p.circle(x, y, 0.5 * s, LIGHT, PLATE_RIM, width * 2)
    p.circle(x, y, 0.4 * s, None, PLATE_RIM, width * 0.6)
    mark(p, d.MARKS[d.MARK_ANSWER[d.WALLS.index(wall)]], x, y, 0.3 * s, width)


def mark(p, kind, cx, cy, r, width=LINE, back=LIGHT):
    """One of the dials' marks, about 2 r across: sun, moon, star, heart."""
    if kind == "sun":
        for k in range(8):
            a = math.radians(45 * k)
            p.line(cx + 0.62 * r * math.cos(a), cy + 0.62 * r * math.sin(a),
                   cx + 0.98 * r * math.cos(a), cy + 0.98 * r * math.sin(a), GOLD2, width * 1.4)
        p.circle(cx, cy, 0.52 * r, GOLD, DARK, width)
    elif kind == "moon":
        p.circle(cx, cy, 0.78 * r, TEAL, DARK, width)
        p.circle(cx + 0.42 * r, cy + 0.26 * r, 0.62 * r, back, None)
    elif kind == "star":
        pts = []
        for k in range(10):
            a = math.radians(90 + 36 * k)
            rr = r * (0.9 if k % 2 == 0 else 0.4)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        p.poly(pts, RED, DARK, width)
    else:  # heart
        p.circle(cx - 0.34 * r, cy + 0.25 * r, 0.4 * r, PLUM, DARK, width)
        p.circle(cx + 0.34 * r, cy + 0.25 * r, 0.4 * r, PLUM, DARK, width)
        p.poly([(cx - 0.72 * r, cy + 0.16 * r), (cx, cy - 0.8 * r), (cx + 0.72 * r, cy + 0.16 * r),
                (cx, cy + 0.3 * r)], PLUM, None)
        p.line(cx - 0.72 * r, cy + 0.12 * r, cx, cy - 0.8 * r, DARK, width)
        p.line(cx + 0.72 * r, cy + 0.12 * r, cx, cy - 0.8 * r, DARK, width)


# Digits as seven segments, letters as strokes on a 0..1 box (x right, y up).
SEGMENTS = {"a": ((0, 1), (1, 1)), "b": ((1, 1), (1, 0.5)), "c": ((1, 0.5), (1, 0)), "d": ((0, 0), (1, 0)),
            "e": ((0, 0.5), (0, 0)), "f": ((0, 1), (0, 0.5)), "g": ((0, 0.5), (1, 0.5))}
DIGIT_SEGMENTS = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc",
                  7: "abc", 8: "abcdefg", 9: "abcdfg"}
LETTER_STROKES = {
    "A": [[(0, 0), (0.5, 1), (1, 0)], [(0.22, 0.42), (0.78, 0.42)]],
    "E": [[(1, 1), (0, 1), (0, 0), (1, 0)], [(0, 0.5), (0.8, 0.5)]],
    "H": [[(0, 0), (0, 1)], [(1, 0), (1, 1)], [(0, 0.5), (1, 0.5)]],
    "I": [[(0.5, 0), (0.5, 1)], [(0.2, 1), (0.8, 1)], [(0.2, 0), (0.8, 0)]],
    "K": [[(0, 0), (0, 1)], [(1, 1), (0, 0.45)], [(0.3, 0.62), (1, 0)]],
    "L": [[(0, 1), (0, 0), (1, 0)]],
    "M": [[(0, 0), (0, 1), (0.5, 0.45), (1, 1), (1, 0)]],
    "N": [[(0, 0), (0, 1), (1, 0), (1, 1)]],
    "T": [[(0, 1), (1, 1)], [(0.5, 1), (0.5, 0)]],
    "V": [[(0, 1), (0.5, 0), (1, 1)]],
    "W": [[(0, 1), (0.25, 0), (0.5, 0.6), (0.75, 0), (1, 1)]],
    "X": [[(0, 0), (1, 1)], [(0, 1), (1, 0)]],
    "Y": [[(0, 1), (0.5, 0.5), (1, 1)], [(0.5, 0.5), (0.5, 0)]],
    "Z": [[(0, 1), (1, 1), (0, 0), (1, 0)]],
}


def glyph_strokes(ch):
    if ch.isdigit():
        return [list(SEGMENTS[s]) for s in DIGIT_SEGMENTS[int(ch)]]
    if ch not in LETTER_STROKES:
        raise KeyError("room8_art has no strokes for the letter %r: add them to LETTER_STROKES" % ch)
    return LETTER_STROKES[ch]


def glyph(p, ch, cx, cy, w, h, colour, width):
    """A digit or capital letter drawn as strokes in a w x h box centred at (cx, cy)."""
    for stroke in glyph_strokes(str(ch)):
        pts = [(cx + (x - 0.5) * w, cy + (y - 0.5) * h) for x, y in stroke]
        p.poly(pts, None, colour, width, closed=False)


def leaf(p, bx, by, tx, ty, fat, width):
    """A filled leaf from its base to its tip, `fat` its widest across as a share of its length."""
    dx, dy = tx - bx, ty - by
    nx, ny = -dy * fat / 2, dx * fat / 2
    pts = [(bx, by)]
    for t, k in ((0.3, 0.8), (0.55, 1.0), (0.8, 0.6)):
        pts.append((bx + dx * t + nx * k, by + dy * t + ny * k))
    pts.append((tx, ty))
    for t, k in ((0.8, 0.6), (0.55, 1.0), (0.3, 0.8)):
        pts.append((bx + dx * t - nx * k, by + dy * t - ny * k))
    p.poly(pts, LEAF, DARK, width)
    p.line(bx, by, bx + dx * 0.8, by + dy * 0.8, LEAF2, width * 0.7)


def toggle_grid(p, cx, cy, cell, on, lit_colour, off_colour, width):
    """Nine squares in reading order, those in `on` (1 to 9) lit."""
    for k in range(9):
        x = cx + (k % 3 - 1) * cell
        y = cy - (k // 3 - 1) * cell
        p.rect(x, y, cell * 0.8, cell * 0.8, lit_colour if k + 1 in on else off_colour, DARK, width, r=cell * 0.1)


def room(p, floor_y=-2.6):
    """The sitting room's walls and floor: the diamond paper, a panelled dado under a rail, the
    skirting, and long boards laid across the room with their joints staggered."""
    paper(p, -0.9)
    p.box(-9, -0.9, 9, floor_y, WALL2)
    for k in range(-4, 5):
        p.rect(k * 2.2, (-0.98 + floor_y) / 2, 1.8, -0.98 - floor_y - 0.5, None, RAIL, 3, r=0.06)
    p.box(-9, -0.8, 9, -1.0, RAIL)
    p.box(-9, floor_y, 9, -5.1, FLOOR)
    for y in (-3.1, -3.7, -4.4):
        p.line(-9, y, 9, y, FLOOR2, 4)
    for row, (y0, y1) in enumerate(((floor_y, -3.1), (-3.1, -3.7), (-3.7, -4.4), (-4.4, -5.1))):
        for k in range(-3, 4):
            x = k * 3.1 + (1.55 if row % 2 else 0)
            p.line(x, y0, x, y1, FLOOR2, 4)
    p.box(-9, floor_y + 0.22, 9, floor_y - 0.02, RAIL)


def paper(p, bottom):
    """The diamond paper from the top of a view down to `bottom`: rows of small diamonds,
    every other row set half a step across."""
    p.box(-9, 5.1, 9, bottom, WALL)
    row = 0
    y = 4.7
    while y - 0.2 > bottom:
        for k in range(-9, 10):
            x = k * 1.0 + (0.5 if row % 2 else 0)
            p.poly([(x, y + 0.2), (x + 0.14, y), (x, y - 0.2), (x - 0.14, y)], MOTIF)
        y -= 0.7
        row += 1


def close_wall(p):
    """The wall seen close, as behind the picture: the paper down to the rail, the dado below."""
    paper(p, -3.6)
    p.box(-9, -3.6, 9, -5.1, WALL2)
    p.box(-9, -3.5, 9, -3.7, RAIL)


def padlock(p, cx, cy, s, width):
    """The gold padlock, 1.3 x 1.5 at s = 1: its shackle up from the body."""
    r = 0.3 * s
    d = "M %.1f %.1f L %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f L %.1f %.1f" % (
        p.X(cx - r), p.Y(cy + 0.05 * s), p.X(cx - r), p.Y(cy + 0.3 * s), p.S(r), p.S(r),
        p.X(cx + r), p.Y(cy + 0.3 * s), p.X(cx + r), p.Y(cy + 0.05 * s))
    p.path(d, None, DARK, width * 3.6)
    p.path(d, None, METAL, width * 1.8)
    p.rect(cx, cy - 0.25 * s, 1.1 * s, 0.8 * s, GOLD, DARK, width * 1.2, r=0.12 * s)
    p.circle(cx, cy - 0.18 * s, 0.1 * s, DARK)
    p.rect(cx, cy - 0.35 * s, 0.06 * s, 0.2 * s, DARK)


def painting(p, cx, cy, w, h, width):
    """The landscape in its gold frame, w x h."""
    p.rect(cx, cy, w, h, GOLD, DARK, width)
    p.rect(cx, cy, w * 0.84, h * 0.78, SKY, None)
    p.poly([(cx - w * 0.42, cy - h * 0.39), (cx - w * 0.15, cy + h * 0.12), (cx + w * 0.05, cy - h * 0.1),
            (cx + w * 0.25, cy + h * 0.2), (cx + w * 0.42, cy - h * 0.05), (cx + w * 0.42, cy - h * 0.39)], LEAF)
    p.circle(cx + w * 0.26, cy + h * 0.24, h * 0.09, GOLD)


def little_door(p, cx, cy, w, h, width, open_=False):
    """The metal door in the recess behind the picture, with its four round mark windows."""
    if open_:
        p.rect(cx, cy, w, h, NIGHT, DARK, width, r=0.1 * h)
        p.rect(cx, cy - h * 0.3, w * 0.9, h * 0.06, WOOD3)
        p.poly([(cx - w / 2, cy + h / 2), (cx - w * 0.78, cy + h * 0.42), (cx - w * 0.78, cy - h * 0.42),
                (cx - w / 2, cy - h / 2)], METAL2, DARK, width)
        return
    p.rect(cx, cy, w, h, METAL, DARK, width, r=0.1 * h)
    for k in range(4):
        x = cx + (k - 1.5) * w * 0.22
        p.circle(x, cy, w * 0.085, LIGHT, DARK, width * 0.7)


# --- backgrounds -------------------------------------------------------------------------

def bg_main():
    p = Pic(17.78, 10, view=True)
    room(p)
    # door frame; the door itself is a sprite
    p.box(-6.15, 2.8, -2.45, -2.6, WOOD3)
    # card reader with its red light (door2 lights it green)
    p.rect(-1.75, 0.35, 0.6, 0.92, METAL, DARK, 4, r=0.08)
    p.rect(-1.75, 0.2, 0.36, 0.08, DARK)
    p.circle(-1.75, 0.6, 0.1, RED, DARK, 3)
    # side table
    p.rect(5.6, -0.95, 2.6, 0.22, WOOD, DARK, 4)
    p.box(4.55, -1.05, 4.8, -2.6, WOOD3)
    p.box(6.4, -1.05, 6.65, -2.6, WOOD3)
    p.box(4.6, -1.6, 6.6, -1.75, WOOD)
    # a coat hook and a clock
    p.circle(-7.4, 1.8, 0.14, WOOD3)
    p.line(-7.4, 1.8, -7.1, 1.5, WOOD3, 8)
    # the clock: a gilt sunburst, its rays round a small face
    for k in range(12):
        a = math.radians(k * 30)
        p.line(6.2 + 0.42 * math.cos(a), 2.4 + 0.42 * math.sin(a), 6.2 + 0.68 * math.cos(a), 2.4 + 0.68 * math.sin(a),
               GOLD2, 7)
    p.circle(6.2, 2.4, 0.42, LIGHT, GOLD2, 5)
    p.line(6.2, 2.4, 6.2, 2.68, DARK, 5)
    p.line(6.2, 2.4, 6.4, 2.3, DARK, 5)
    wall_plate(p, "main", 3)
    save("bg_main", p)


def bg_exit():
    p = Pic(17.78, 10, view=True)
    # the door wall seen close: the diamond paper, the dado and its rail, the boards; the
    # doorway stands high enough that its sill is clear of the bar
    paper(p, -0.6)
    p.box(-9, -0.6, 9, -2.8, WALL2)
    for x in (-7.4, -5.2, 5.2, 7.4):
        p.rect(x, -1.7, 1.8, 1.6, None, RAIL, 3, r=0.06)
    p.box(-9, -0.5, 9, -0.7, RAIL)
    p.box(-9, -2.8, 9, -5.1, FLOOR)
    for x in (-7.75, -4.65, 4.65, 7.75):
        p.line(x, -3.0, x, -5.1, FLOOR2, 4)
    p.box(-3.3, 4.4, 3.3, -2.8, WOOD3)
    p.box(-3.0, 4.2, 3.0, -2.8, "#fff4d6")
    p.ellipse(0, -1.0, 2.6, 0.6, "#ffe9a8")
    p.box(-9, -2.8, 9, -3.0, WOOD)
    # the card reader beside the frame, lit green: the card was taken
    p.rect(4.4, 1.15, 0.6, 0.92, METAL, DARK, 4, r=0.08)
    p.rect(4.4, 1.0, 0.36, 0.08, DARK)
    p.circle(4.4, 1.4, 0.2, GREEN, None, opacity=0.35)
    p.circle(4.4, 1.4, 0.11, GREEN, DARK, 3)
    wall_plate(p, "main", 5, at=(4.4, 2.8), s=1.7)  # above the reader, as the door wall hangs it, clear of the line
    save("bg_exit", p)


def bg_tv():
    p = Pic(17.78, 10, view=True)
    room(p)
    # low cabinet
    p.box(-4.4, -1.2, 4.4, -2.6, WOOD2, DARK, 5)
    p.box(-4.6, -1.05, 4.6, -1.25, WOOD, DARK, 4)
    for x in (-2.2, 2.2):
        p.rect(x, -1.95, 4.0, 1.1, WOOD2, WOOD3, 4, r=0.08)
        p.rect(x, -1.95, 0.7, 0.12, GOLD)
    # the television, off
    p.rect(0, -0.95, 1.4, 0.2, DARK)
    p.rect(0, 1.1, 6.6, 3.7, DARK, DARK, 5, r=0.2)
    p.rect(0, 1.05, 5.9, 3.3, SCREEN, None, r=0.1)
    p.line(-2.4, 2.2, -1.6, 2.5, "#3d4a57", 10)
    # a lamp and a plant beside it
    p.ellipse(-6.6, 0.4, 2.2, 2.4, LAMPLIGHT, None, opacity=0.35)
    p.rect(-6.6, -1.6, 0.3, 2.0, METAL2)
    p.poly([(-7.3, 1.2), (-5.9, 1.2), (-6.3, -0.6), (-6.9, -0.6)], GOLD, DARK, 4)
    p.rect(6.5, -2.0, 1.1, 1.1, RED, DARK, 4, r=0.1)
    p.poly([(6.5, -1.45), (5.8, 0.4), (6.3, -0.2), (6.5, 0.9), (6.7, -0.2), (7.2, 0.4)], LEAF, DARK, 4)
    wall_plate(p, "tv", 3)
    save("bg_tv", p)


def bg_window():
    p = Pic(17.78, 10, view=True)
    room(p)
    # window with the sun coming in
    p.rect(0, 1.15, 6.4, 4.6, LIGHT, DARK, 5)
    p.rect(0, 1.15, 5.8, 4.0, SKY, None)
    p.circle(1.9, 2.4, 0.6, GOLD)
    p.line(0, 3.15, 0, -0.85, LIGHT, 14)
    p.line(-2.9, 1.15, 2.9, 1.15, LIGHT, 14)
    p.poly([(-2.9, -0.85), (-2.9, 3.15), (-1.2, -0.85)], "#fff4d6", None, opacity=0.35)
    # the sun's patch on the boards, the window's panes thrown down to the floor
    p.poly([(-2.4, -2.7), (3.4, -2.7), (5.2, -5.1), (-1.6, -5.1)], LAMPLIGHT, None, opacity=0.22)
    p.rect(0, -1.45, 7.2, 0.3, WOOD, DARK, 4)
    # curtains
    p.poly([(-4.2, 3.6), (-3.0, 3.6), (-3.4, -1.0), (-4.4, -1.0)], RED, DARK, 4)
    p.poly([(4.2, 3.6), (3.0, 3.6), (3.4, -1.0), (4.4, -1.0)], RED, DARK, 4)
    for x in (-3.8, 3.8):  # the ties that hold them back
        p.rect(x, 0.5, 1.25, 0.24, GOLD2, DARK, 3, r=0.08)
    p.box(-4.6, 3.7, 4.6, 3.5, WOOD3)
    # the sampler: the way round the room that the mark dials read, from the door to the
    # right, a plate from each wall; the plates themselves hang on the walls
    p.rect(-6.3, 2.1, 3.0, 1.5, LIGHT, WOOD, 10)
    p.rect(-7.4, 2.2, 0.34, 0.62, WOOD2, DARK, 3)
    p.circle(-7.3, 2.2, 0.035, GOLD)
    for k in range(len(d.WALLS)):
        p.circle(-6.75 + 0.52 * k, 2.25, 0.19, LIGHT, PLATE_RIM, 4)
    p.line(-7.5, 1.7, -5.2, 1.7, RED2, 3)
    p.poly([(-5.2, 1.79), (-5.02, 1.7), (-5.2, 1.61)], RED2)
    wall_plate(p, "window", 3)
    # the jug's little stand
    p.rect(5.9, -1.45, 2.0, 0.2, WOOD, DARK, 4)
    p.box(5.1, -1.55, 5.3, -2.6, WOOD3)
    p.box(6.5, -1.55, 6.7, -2.6, WOOD3)
    save("bg_window", p)


def bg_shelf():
    p = Pic(17.78, 10, view=True)
    room(p)
    p.box(-3.4, 1.9, 3.4, -2.6, WOOD2, DARK, 5)
    p.box(-3.6, 2.05, 3.6, 1.8, WOOD, DARK, 4)
    p.box(-3.1, 1.65, 3.1, -0.55, WOOD3)
    p.box(-3.1, -0.65, 3.1, -2.4, WOOD3)
    # books either side of the bookcase
    for k, (x, h, col) in enumerate(((-5.6, 1.7, TEAL), (-5.2, 1.5, RED), (-4.8, 1.9, GOLD))):
        p.rect(x, -2.6 + h / 2, 0.36, h, col, DARK, 4)
    p.rect(6.2, 0.8, 2.0, 2.6, LIGHT, WOOD, 8)
    p.poly([(5.4, -0.2), (6.0, 0.8), (6.5, 0.2), (7.0, 1.2), (7.0, -0.2)], LEAF)
    wall_plate(p, "shelf", 3)
    save("bg_shelf", p)


def bg_pict():
    p = Pic(17.78, 10, view=True)
    close_wall(p)
    save("bg_pict", p)


def bg_pict_open():
    p = Pic(17.78, 10, view=True)
    close_wall(p)
    recess(p)
    save("bg_pict_open", p)


# Where the picture's close view draws the picture swung open: its centre height and size.
SWUNG_Y, SWUNG_SIZE = 0.5, (11.2, 6.0)
# The door wall's picture is the close view's at SMALL scale: the frame 3.5 wide, not 8.0, its
# centre SMALL_Y lower than the view behind the picture puts its origin.
SMALL, SMALL_Y, SMALL_SIZE = 3.5 / 8.0, 0.1 - 0.65 * 3.5 / 8.0, (5.0, 2.7)
# The little door open, its flap swung out to the left of the door.
LITTLE_DOOR_OPEN_SIZE = (8.4, 3.8)


def recess(p, dy=0, s=1.0):
    """The recess behind the picture, and the picture swung aside on its hinge, as the view
    behind the picture draws them: scaled by s about its origin, then moved dy up."""
    def at(x, y):
        return (x * s, y * s + dy)
    p.rect(*at(0.6, 0.5), 6.4 * s, 4.8 * s, WALL2, DARK, 6 * s ** 0.5, r=0.2 * s)
    p.rect(*at(0.6, 0.5), 5.8 * s, 4.2 * s, NIGHT, None, r=0.1 * s)
    p.poly([at(-2.6, 3.3), at(-5.4, 2.8), at(-5.4, -1.8), at(-2.6, -2.3)], GOLD, DARK, 6 * s ** 0.5)
    p.poly([at(-3.0, 2.9), at(-5.0, 2.5), at(-5.0, -1.5), at(-3.0, -1.9)], WOOD3, None)


def bg_marks():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, NIGHT)
    p.rect(0, 0.4, 15.4, 6.4, METAL, DARK, 8, r=0.4)
    p.rect(0, 0.4, 14.6, 5.6, None, METAL2, 6, r=0.3)
    for x in (-7.0, 7.0):
        for y in (3.0, -2.2):
            p.circle(x, y, 0.15, METAL2)
    save("bg_marks", p)


def bg_marks_open():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, NIGHT)
    p.rect(0, 0.3, 12.0, 6.2, "#4a4152", DARK, 8, r=0.3)
    p.box(-6, -1.8, 6, -2.8, WOOD3)
    p.poly([(-6, 3.4), (-8.2, 3.0), (-8.2, -2.4), (-6, -2.8)], METAL, DARK, 6)
    save("bg_marks_open", p)


def panel_wall(p, colour=WOOD2):
    p.box(-9, 5.1, 9, -5.1, WOOD3)
    p.rect(0, 0.4, 12.5, 7.0, colour, DARK, 8, r=0.3)


def bg_b_panel():
    p = Pic(17.78, 10, view=True)
    panel_wall(p)
    p.rect(0, 0.45, 6.6, 5.4, METAL, DARK, 6, r=0.25)
    save("bg_b_panel", p)


# Shelf c's dials across, and the height of the flower's parts engraved above them.
C_DIAL_X, C_PART_Y = (-2.5, 0, 2.5), 2.85


def bg_c_panel():
    p = Pic(17.78, 10, view=True)
    panel_wall(p)
    p.rect(0, 0.35, 8.6, 3.6, METAL, DARK, 6, r=0.25)
    # above each dial, on a brass plate, the part of the flower it counts
    for x, part in zip(C_DIAL_X, d.FLOWER_PARTS):
        flower_part(p, part, x, C_PART_Y, 1.0, 4)
    save("bg_c_panel", p)


def flower_part(p, part, x, y, s, width):
    """The brass plate above one of shelf c's dials, 1.3 x 1.1 at s = 1, with the part of the
    flower that the dial counts."""
    p.rect(x, y, 1.3 * s, 1.1 * s, GOLD, DARK, width, r=0.12 * s)
    if part == "petal":
        # as the flower draws one, on a piece of the flower's heart, so it reads as a petal
        petal(p, x, y - 0.65 * s, 90, 0.3 * s, 1.0 * s, width)
        p.circle(x, y - 0.4 * s, 0.14 * s, LAMPLIGHT, DARK, width)
    elif part == "leaf":
        leaf(p, x - 0.3 * s, y - 0.3 * s, x + 0.32 * s, y + 0.32 * s, 0.5, width)
    else:
        bud(p, x, y, 0.8 * s, width)


def bg_a_panel():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, WOOD3)
    p.rect(0, 0.45, 12.4, 6.8, PLUM, DARK, 8, r=0.4)
    p.rect(0, 0.45, 11.6, 6.0, None, PLUM2, 6, r=0.3)
    for k, x in enumerate((-4.2, -1.4, 1.4, 4.2)):
        p.rect(x, 0.45, 2.0, 2.0, LIGHT, DARK, 6, r=0.2)
        pips(p, x, 3.28, k + 1, 0.11, 0)  # the dial's place, as the blocks in shelf b carry it
    save("bg_a_panel", p)


def bg_inside(name, draw=None):
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, WOOD3)
    p.rect(0, 0.2, 13.0, 6.6, "#4a3426", DARK, 8, r=0.2)
    p.box(-6.5, -2.0, 6.5, -3.1, WOOD)
    if draw:
        draw(p)
    save(name, p)


def pips(p, cx, cy, n, r, width):
    """n dots in a row about (cx, cy): which of the letter box's dials a thing belongs to."""
    for k in range(n):
        p.circle(cx + (k - (n - 1) / 2) * r * 3.2, cy, r, DARK, None, width)


# Where each of the letter lock's letters lies in shelf b's tray, by its place in the answer:
# out of order, so that the dots on the blocks, not the row, give the dials' order.
BLOCK_PLACES = (1, 3, 0, 2)


def letter_blocks(p, cx=0, cy=-0.95, s=1.0):
    """Shelf b holds four toy blocks with the letter lock's letters, in a tray framed like the
    purple letter box under a small drawing of that box. They lie out of order; each carries
    as many dots as the dial it belongs to has above it."""
    p.rect(cx, cy, 9.4 * s, 2.6 * s, PLUM, DARK, 6, r=0.25 * s)
    p.rect(cx, cy, 9.0 * s, 2.2 * s, None, PLUM2, 5, r=0.2 * s)
    p.rect(cx, cy + 2.5 * s, 2.6 * s, 1.1 * s, PLUM, DARK, 5, r=0.1 * s)
    for k in range(4):
        p.rect(cx + (-0.84 + 0.56 * k) * s, cy + 2.5 * s, 0.4 * s, 0.48 * s, LIGHT, DARK, 3, r=0.05 * s)
        pips(p, cx + (-0.84 + 0.56 * k) * s, cy + 2.9 * s, k + 1, 0.032 * s, 0)
    p.poly([(cx - 0.3 * s, cy + 1.77 * s), (cx + 0.3 * s, cy + 1.77 * s), (cx, cy + 1.45 * s)], GOLD, DARK, 3)
    for k, ch in enumerate(d.LETTER_ANSWER):
        x = cx + (-3.3 + 2.2 * BLOCK_PLACES[k]) * s
        p.rect(x, cy, 1.9 * s, 1.9 * s, GOLD, DARK, 6, r=0.15 * s)  # all alike: only the letters and dots count
        p.rect(x, cy, 1.5 * s, 1.5 * s, LIGHT, None, r=0.1 * s)
        glyph(p, ch, x, cy + 0.14 * s, 0.7 * s, 0.84 * s, DARK, 14 * s)
        pips(p, x, cy - 0.55 * s, k + 1, 0.08 * s, 0)


def bg_box_a():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, WOOD3)
    p.rect(0, 0.2, 12.4, 6.8, PLUM2, DARK, 8, r=0.3)
    save("bg_box_a", p)


# --- sprites -------------------------------------------------------------------------------

def door_sprites():
    p = sprite(3.3, 5.2)
    p.rect(0, 0, 3.2, 5.1, WOOD2, DARK, 6)
    p.rect(0, 1.2, 2.4, 2.0, None, WOOD, 6)
    p.rect(0, -1.3, 2.4, 2.0, None, WOOD, 6)
    p.rect(1.25, 0, 0.24, 0.7, GOLD, DARK, 4, r=0.05)
    save("door_closed", p)
    # The same door from across the room, swung in on daylight: how it stands as the card opens it.
    p = sprite(3.3, 5.2)
    p.box(-1.5, 2.45, 1.5, -0.35, SKY)
    p.circle(0.8, 1.6, 0.3, GOLD)
    p.box(-1.5, -0.35, 1.5, -2.45, LEAF)
    p.poly([(-0.25, -0.35), (0.25, -0.35), (0.85, -2.45), (-0.85, -2.45)], "#e9dcc9")
    p.rect(0, 0, 3.2, 5.1, None, DARK, 6)
    p.poly([(-1.6, 2.55), (-0.75, 2.25), (-0.75, -2.2), (-1.6, -2.55)], WOOD2, DARK, 6)
    p.rect(-0.98, 0, 0.1, 0.36, GOLD, DARK, 4)
    save("door_open_near", p)
    p = sprite(0.62, 0.95)
    p.circle(0, 0.25, 0.22, GREEN, None, opacity=0.35)
    p.circle(0, 0.25, 0.12, GREEN, DARK, 3)
    save("reader_green", p)
    p = sprite(6.0, 7.2)
    # outside: sky, a lawn and the path away
    p.box(-2.95, 3.45, 2.95, -0.6, SKY)
    p.circle(1.6, 2.4, 0.55, GOLD)
    p.box(-2.95, -0.6, 2.95, -3.6, LEAF)
    p.poly([(-0.5, -0.6), (0.5, -0.6), (1.6, -3.6), (-1.6, -3.6)], "#e9dcc9")
    # the door, swung in on its hinges
    p.poly([(-2.95, 3.45), (-1.5, 3.05), (-1.5, -3.2), (-2.95, -3.6)], WOOD2, DARK, 6)
    p.rect(-1.85, 0, 0.14, 0.6, GOLD, DARK, 4)
    save("door_open", p)


def picture_sprites():
    p = sprite(3.6, 2.7)
    # its shadow hangs with it, so the wall is bare once it swings open
    p.rect(0.05, 0.02, 3.5, 2.4, DARK, None, opacity=0.16)
    painting(p, 0, 0.1, 3.5, 2.4, 5)
    padlock(p, 0, -0.995, 0.42, 3)  # its body on the frame's bottom edge, as the close view hangs it
    save("pict_small_locked", p)
    p = sprite(*SMALL_SIZE)
    recess(p, SMALL_Y, SMALL)
    little_door(p, 0.6 * SMALL, 0.5 * SMALL + SMALL_Y, 5.0 * SMALL, 3.6 * SMALL, 4)
    save("pict_small_open", p)
    # Whole in itself, the swung frame and all: it stays drawn while the ways into the
    # picture's views are put away for the exit.
    p = sprite(*SMALL_SIZE)
    recess(p, SMALL_Y, SMALL)
    little_door(p, 0.6 * SMALL, 0.5 * SMALL + SMALL_Y, 5.0 * SMALL, 3.6 * SMALL, 4, open_=True)
    save("pict_small_panel_open", p)
    p = sprite(8.4, 5.6)
    painting(p, 0, 0.1, 8.0, 5.2, 8)
    # the hasp the padlock hangs on, at the frame's bottom edge
    p.rect(0, -2.3, 0.9, 0.5, METAL, DARK, 5, r=0.1)
    save("pict_closed", p)
    # The picture swung open, drawn as the view behind it draws it (that view's picture less
    # its centre height, SWUNG_Y), so the two views are one.
    p = sprite(*SWUNG_SIZE)
    recess(p, -SWUNG_Y)
    little_door(p, 0.6, 0.5 - SWUNG_Y, 5.0, 3.6, 6)
    save("pict_swung", p)
    p = sprite(*SWUNG_SIZE)
    little_door(p, 0.6, 0.5 - SWUNG_Y, 5.0, 3.6, 6, open_=True)
    save("pict_swung_open", p)
    p = sprite(1.3, 1.5)
    padlock(p, 0, 0, 1.0, 5)
    save("padlock", p)
    p = sprite(5.2, 3.8)
    little_door(p, 0, 0, 5.0, 3.6, 6)
    save("little_door", p)
    # Wide enough for the door swung out on its hinge, as the door wall draws it.
    p = sprite(*LITTLE_DOOR_OPEN_SIZE)
    little_door(p, 0, 0, 5.0, 3.6, 6, open_=True)
    save("little_door_open", p)


def mark_sprites():
    p = sprite(2.6, 2.6)
    p.circle(0, 0, 1.2, LIGHT, DARK, 8)
    p.circle(0, 0, 1.02, None, METAL, 5)
    save("mark_dial", p)
    p = sprite(2.6, 2.6)
    p.circle(0, 0, 1.2, None, TEAL2, 16)
    p.circle(0, 0, 1.2, DARK, None, opacity=0.18)
    save("mark_dial_down", p)
    for kind in d.MARKS.values():
        p = sprite(1.7, 1.7)
        mark(p, kind, 0, 0, 0.8, 6)
        save("mark_" + kind, p)


def tv_sprites():
    p = sprite(5.9, 3.3)
    p.rect(0, 0, 5.9, 3.3, "#1f6f6b", None, r=0.1)
    toggle_grid(p, 0, 0, 0.95, d.TOGGLES_ON, GREEN, "#2c4a48", 4)
    save("tv_screen", p)
    # squares 1 (lit) and 2 (dark) of the screen's grid
    colour_cues.group("Room8", "the television's squares", "light against dark", [
        colour_cues.state(name, colour_cues.layer("room8/tv_screen.svg", (590, 330)),
                          crop=((x + 2.95) * 100 - 42, (1.65 - 0.95) * 100 - 42, 84, 84))
        for name, x in (("lit", -0.95), ("dark", 0.0))])
    p = sprite(1.7, 0.7)
    p.ellipse(0.05, -0.27, 0.75, 0.06, DARK, None, opacity=0.3)
    lying(p, lambda: remote(p, 0, 0, 1.3, 4, "front"))
    save("remote_lying", p)


def window_sprites():
    def pot(p):
        p.poly([(-0.75, 0.25), (0.75, 0.25), (0.55, -0.6), (-0.55, -0.6)], RED, DARK, 5)
        p.rect(0, 0.3, 1.7, 0.28, RED2, DARK, 5, r=0.06)
    p = sprite(1.8, 1.3)
    pot(p)
    p.ellipse(0, 0.42, 0.7, 0.1, SOIL)
    save("pot_soil", p)
    p = sprite(1.8, 1.3)
    pot(p)
    p.ellipse(0, 0.42, 0.7, 0.1, SOIL)
    p.line(0, 0.42, 0, 0.58, LEAF2, 6)
    leaf(p, 0, 0.5, -0.48, 0.62, 0.5, 3)
    leaf(p, 0, 0.52, 0.46, 0.64, 0.5, 3)
    save("pot_sprout", p)
    p = sprite(1.9, 2.2)
    flower(p, 0, -1.1, 2.0, 4)
    save("flower_grown", p)
    # halfway: the stem half as tall, the bloom still a closed bud
    p = sprite(1.9, 2.2)
    p.line(0, -1.1, 0, -0.3, LEAF2, 8.8)
    leaf(p, 0, -0.6, -0.5, -0.4, 0.45, 4)
    p.ellipse(0, -0.2, 0.16, 0.24, PLUM, DARK, 4)
    save("flower_budding", p)
    p = sprite(1.3, 1.6)
    jug(p, 0, 0, 1.0, 5)
    save("jug", p)


def petal(p, cx, cy, angle, r0, r1, width, spread=18.0):
    """One petal, a kite from r0 out to r1 from (cx, cy) along `angle` (degrees), `spread`
    degrees to either side at its root."""
    def at(r, da):
        a = math.radians(angle + da)
        return (cx + r * math.cos(a), cy + r * math.sin(a))
    p.poly([at(r0, -spread), at((r0 + r1) * 0.55, -spread * 0.75), at(r1, 0), at((r0 + r1) * 0.55, spread * 0.75),
            at(r0, spread)], PLUM, DARK, width)


def bud(p, x, y, h, width):
    """A closed bud, h tall, its green cup at the bottom."""
    p.ellipse(x, y + h * 0.08, h * 0.34, h * 0.46, PLUM, DARK, width)
    p.poly([(x - h * 0.3, y - h * 0.12), (x, y - h * 0.5), (x + h * 0.3, y - h * 0.12)], LEAF, DARK, width)


def flower(p, cx, base, h, width):
    """The grown plant from `base` up h, drawn with as many petals, leaves and buds as shelf
    c's dials want: each part set apart from the next, so that they can be counted."""
    n = d.FLOWER_COUNTS
    # beyond these the parts would crowd into one another and miscount
    assert n["petal"] <= 12 and n["leaf"] <= 2 and n["bud"] <= 4, "the flower draws these counts apart"
    top = base + h * 0.8
    p.line(cx, base, cx, top, LEAF2, width * 2.2)
    # leaves low on the stem, then buds on stalks, each pair to either side
    for k in range(n["leaf"]):
        side, y = (-1 if k % 2 == 0 else 1), base + h * (0.1 + 0.09 * k)
        leaf(p, cx, y, cx + side * h * 0.32, y + h * 0.12, 0.45, width)
    for k in range(n["bud"]):
        side, y = (-1 if k % 2 == 0 else 1), base + h * (0.26 + 0.04 * (k % 2) + 0.2 * (k // 2))
        end = (cx + side * h * 0.3, y + h * 0.14)
        p.line(cx, y, *end, LEAF2, width * 1.2)
        bud(p, end[0], end[1] + h * 0.04, h * 0.12, width)
    for k in range(n["petal"]):
        petal(p, cx, top, 90 + 360.0 * k / n["petal"], h * 0.07, h * 0.23, width)
    p.circle(cx, top, h * 0.08, GOLD, DARK, width)


def jug(p, cx, cy, s, width):
    p.poly([(cx - 0.35 * s, cy + 0.55 * s), (cx + 0.3 * s, cy + 0.55 * s), (cx + 0.45 * s, cy - 0.7 * s),
            (cx - 0.45 * s, cy - 0.7 * s)], SKY, DARK, width)
    p.poly([(cx - 0.4 * s, cy + 0.1 * s), (cx + 0.38 * s, cy + 0.1 * s), (cx + 0.45 * s, cy - 0.7 * s),
            (cx - 0.45 * s, cy - 0.7 * s)], SEA, DARK, width)
    p.line(cx + 0.33 * s, cy + 0.4 * s, cx + 0.6 * s, cy + 0.2 * s, DARK, width * 1.6)
    p.line(cx + 0.6 * s, cy + 0.2 * s, cx + 0.42 * s, cy - 0.3 * s, DARK, width * 1.6)


def shelf_sprites():
    p = sprite(6.0, 2.1)
    p.rect(0, 0, 5.9, 2.0, WOOD2, DARK, 5, r=0.08)
    p.rect(-1.6, 0, 1.6, 1.6, METAL, DARK, 4, r=0.1)
    toggle_grid(p, -1.6, 0, 0.45, (), LIGHT, METAL2, 3)
    p.rect(2.3, 0, 0.18, 0.7, GOLD, DARK, 3)
    save("shelf_b_closed", p)
    p = sprite(6.0, 2.1)
    opened_front(p, 5.9, 2.0)
    letter_blocks(p, 0.3, -0.41, 0.38)  # the blocks as its close view shows them
    save("shelf_b_open", p)
    p = sprite(6.0, 1.8)
    p.rect(0, 0, 5.9, 1.7, WOOD2, DARK, 5, r=0.08)
    p.rect(-1.4, 0, 2.6, 1.1, METAL, DARK, 4, r=0.1)
    for x, part in zip((-2.1, -1.4, -0.7), d.FLOWER_PARTS):
        p.rect(x, -0.05, 0.5, 0.7, LIGHT, DARK, 3, r=0.05)
        flower_part(p, part, x, 0.66, 0.22, 2)  # as the dials' close view has them
    p.rect(2.3, 0, 0.18, 0.6, GOLD, DARK, 3)
    save("shelf_c_closed", p)
    p = sprite(6.0, 1.8)
    opened_front(p, 5.9, 1.7)
    save("shelf_c_open", p)
    p = sprite(2.8, 1.3)
    p.rect(0, -0.05, 2.7, 1.15, PLUM, DARK, 5, r=0.1)
    for k in range(4):
        p.rect(-0.9 + 0.6 * k, -0.05, 0.42, 0.5, LIGHT, DARK, 3, r=0.05)
        pips(p, -0.9 + 0.6 * k, 0.34, k + 1, 0.035, 0)  # as the box's close view marks its dials
    save("box_a_closed", p)
    p = sprite(2.8, 1.3)
    p.rect(0, -0.05, 2.7, 1.15, PLUM2, DARK, 5, r=0.1)
    p.rect(0, 0.05, 2.2, 0.7, NIGHT, None, r=0.05)
    save("box_a_open_small", p)
    p = sprite(2.8, 1.3)
    p.rect(0, -0.45, 1.8, 0.38, WOOD2, DARK, 4, r=0.05)
    # the lever in the socket, as the box's own view shows it (that view at 0.31 scale)
    p.rect(0, 0.38, 0.1, 0.3, METAL, DARK, 3)
    p.circle(0, 0.54, 0.09, RED, DARK, 3)
    save("box_a_drawer_small", p)
    p = sprite(1.9, 0.6)
    lever(p, 0, 0, 1.0, 5)
    save("lever_lying", p)


def opened_front(p, w, h):
    """A bookcase door as the room sees it open: swung out on its left hinge, as its close
    view draws it, the inside dark beside it."""
    leaf = 0.5
    p.rect(leaf / 2, 0, w - leaf, h, NIGHT, DARK, 5)
    left = -w / 2 + leaf
    p.poly([(left, h / 2), (-w / 2, h / 2 - 0.12), (-w / 2, -h / 2 + 0.12), (left, -h / 2)], METAL, DARK, 4)


def lever(p, cx, cy, s, width, angle=0):
    p.rect(cx - 0.2 * s, cy, 1.3 * s, 0.18 * s, METAL, DARK, width, r=0.05 * s)
    p.circle(cx + 0.6 * s, cy, 0.22 * s, RED, DARK, width)
    p.rect(cx - 0.85 * s, cy, 0.22 * s, 0.36 * s, METAL2, DARK, width, r=0.04 * s)


def switch_sprites():
    for name, fill, knob_y in (("switch_off", METAL2, -0.28), ("switch_on", GREEN, 0.28)):
        p = sprite(1.5, 1.5)
        p.rect(0, 0, 1.36, 1.36, fill, DARK, 6, r=0.16)
        p.rect(0, 0, 0.5, 1.0, DARK, None, r=0.12)
        p.rect(0, knob_y, 0.42, 0.42, LIGHT, DARK, 4, r=0.08)
        save(name, p)
    colour_cues.group("Room8", "shelf b's switches", "the knob: down when off, up when on", [
        colour_cues.state(name, colour_cues.layer("room8/switch_%s.svg" % name, (150, 150))) for name in ("off", "on")])
    p = sprite(1.5, 1.5)
    p.rect(0, 0, 1.36, 1.36, DARK, TEAL2, 10, r=0.16, opacity=0.45)
    save("switch_down", p)
    p = sprite(8.6, 6.4)
    p.rect(0, 0, 8.4, 6.2, NIGHT, DARK, 8, r=0.2)
    p.poly([(-4.2, 3.1), (-5.0, 2.7), (-5.0, -2.7), (-4.2, -3.1)], METAL, DARK, 6)
    p.rect(0, -1.4, 7.6, 0.2, WOOD3)
    letter_blocks(p, 0, -0.45, 0.72)
    save("shelf_b_door_open", p)


def digit_sprites():
    p = sprite(2.0, 2.7)
    p.rect(0, 0, 1.9, 2.6, LIGHT, DARK, 8, r=0.2)
    p.poly([(-0.25, -1.05), (0.25, -1.05), (0, -1.22)], METAL2)
    save("digit_window", p)
    p = sprite(2.0, 2.7)
    p.rect(0, 0, 1.9, 2.6, None, TEAL2, 18, r=0.2)
    p.rect(0, 0, 1.9, 2.6, DARK, None, r=0.2, opacity=0.12)
    save("digit_window_down", p)
    p = sprite(9.4, 6.4)  # tall enough to hide the engraving above the dials
    p.rect(0, 0, 9.2, 6.2, NIGHT, DARK, 8, r=0.2)
    p.poly([(-4.6, 3.1), (-5.4, 2.7), (-5.4, -2.7), (-4.6, -3.1)], METAL, DARK, 6)
    p.rect(0, -1.3, 8.4, 0.2, WOOD3)
    save("shelf_c_door_open", p)


def letter_sprites():
    for name, up in (("letter_up", True), ("letter_down", False)):
        for pressed in (False, True):
            p = sprite(1.6, 1.1)
            p.rect(0, 0, 1.5, 1.0, TEAL2 if pressed else TEAL, DARK, 6, r=0.25)
            tip = 0.28 if up else -0.28
            p.poly([(-0.35, -tip * 0.8), (0.35, -tip * 0.8), (0, tip)], LIGHT if not pressed else METAL, DARK, 3)
            save(name + ("_pressed" if pressed else ""), p)
    p = sprite(11.6, 6.2)
    p.rect(0, 0, 11.4, 6.0, "#4a4152", DARK, 8, r=0.3)
    p.poly([(-5.7, 3.0), (-5.0, 3.9), (5.0, 3.9), (5.7, 3.0)], PLUM, DARK, 6)
    save("box_a_lid_open", p)


def box_a_sprites():
    p = sprite(9.0, 5.6)
    p.rect(0, 0, 8.8, 5.4, NIGHT, DARK, 8, r=0.2)
    p.rect(0, 0.8, 2.2, 2.2, METAL, DARK, 6, r=0.2)
    p.rect(0, 0.8, 0.8, 0.8, DARK, None, r=0.06)  # square, as the lever's end is
    p.rect(0, -1.7, 6.0, 1.1, PLUM, DARK, 6, r=0.1)  # flush, with nothing to pull: it is pushed out
    save("box_a_socket", p)
    p = sprite(9.0, 5.6)
    p.rect(0, 0, 8.8, 5.4, NIGHT, DARK, 8, r=0.2)
    p.rect(0, 0.8, 2.2, 2.2, METAL, DARK, 6, r=0.2)
    p.rect(0, 0.8, 0.8, 0.8, DARK, None, r=0.06)  # square, as the lever's end is
    p.rect(0, 1.3, 0.22, 1.2, METAL, DARK, 5)
    p.circle(0, 2.0, 0.3, RED, DARK, 5)
    p.rect(0, -1.9, 6.6, 1.5, PLUM2, DARK, 6, r=0.1)
    p.rect(0, -1.75, 6.0, 1.0, WOOD3, None, r=0.05)
    save("box_a_drawer", p)
    p = sprite(1.7, 1.1)
    cardkey(p, 0, 0, 1.0, 5)
    save("cardkey_lying", p)


def cardkey(p, cx, cy, s, width):
    p.rect(cx, cy, 1.5 * s, 0.95 * s, LIGHT, DARK, width, r=0.1 * s)
    p.rect(cx, cy + 0.22 * s, 1.5 * s, 0.2 * s, TEAL, None)
    p.rect(cx - 0.4 * s, cy - 0.2 * s, 0.35 * s, 0.28 * s, GOLD, DARK, width * 0.6, r=0.04 * s)


def lying(p, draw):
    """A standing drawing laid on its side about the picture's centre, its top to the right:
    the remote lies so on the cabinet and in the bar."""
    p.group("rotate(90 %g %g)" % (p.X(0), p.Y(0)), draw)


def battery(p, cx, cy, s, width, lying=False):
    """A battery, 0.4 x 1.0 at s = 1, standing (or lying along x)."""
    if lying:
        p.rect(cx - 0.05 * s, cy, 0.9 * s, 0.4 * s, GOLD, DARK, width, r=0.05 * s)
        p.rect(cx - 0.44 * s, cy, 0.08 * s, 0.4 * s, METAL, DARK, width * 0.6)
        p.rect(cx + 0.45 * s, cy, 0.1 * s, 0.18 * s, METAL, DARK, width * 0.6)
        p.line(cx + 0.2 * s, cy, cx + 0.32 * s, cy, DARK, width * 0.8)
        p.line(cx + 0.26 * s, cy - 0.06 * s, cx + 0.26 * s, cy + 0.06 * s, DARK, width * 0.8)
        return
    p.rect(cx, cy - 0.05 * s, 0.4 * s, 0.9 * s, GOLD, DARK, width, r=0.05 * s)
    p.rect(cx, cy - 0.44 * s, 0.4 * s, 0.08 * s, METAL, DARK, width * 0.6)
    p.rect(cx, cy + 0.45 * s, 0.18 * s, 0.1 * s, METAL, DARK, width * 0.6)
    p.line(cx - 0.07 * s, cy + 0.26 * s, cx + 0.07 * s, cy + 0.26 * s, DARK, width * 0.8)
    p.line(cx, cy + 0.19 * s, cx, cy + 0.33 * s, DARK, width * 0.8)


def remote(p, cx, cy, s, width, side):
    """The remote standing: `front`, `back` (cover on), `open` (empty), `full` (batteries in)."""
    p.rect(cx, cy, 0.5 * s, 1.0 * s, DARK, DARK, width, r=0.1 * s)
    if side == "front":
        for k in range(3):
            for j in range(2):
                p.circle(cx + (j - 0.5) * 0.2 * s, cy + (0.15 - 0.15 * k) * s, 0.05 * s, METAL)
        p.circle(cx, cy + 0.35 * s, 0.08 * s, RED)
        return
    if side == "back":
        p.rect(cx, cy - 0.1 * s, 0.36 * s, 0.6 * s, "#4a4152", METAL2, width * 0.6, r=0.04 * s)
        p.rect(cx, cy + 0.12 * s, 0.12 * s, 0.05 * s, METAL2)
        return
    p.rect(cx, cy - 0.1 * s, 0.36 * s, 0.6 * s, "#161219", None, r=0.04 * s)
    if side == "open":  # two battery-shaped hollows
        for x, up in ((-0.09, True), (0.09, False)):
            p.rect(cx + x * s, cy - 0.1 * s, 0.13 * s, 0.5 * s, None, METAL2, width * 0.5, r=0.02 * s)
            tip = cy + (0.12 if up else -0.32) * s
            p.line(cx + x * s - 0.03 * s, tip, cx + x * s + 0.03 * s, tip, GOLD, width * 0.6)
            if up:
                p.line(cx + x * s, tip - 0.03 * s, cx + x * s, tip + 0.03 * s, GOLD, width * 0.6)
    if side == "full":
        for x in (-0.09, 0.09):
            p.rect(cx + x * s, cy - 0.1 * s, 0.14 * s, 0.52 * s, GOLD, DARK, width * 0.5, r=0.02 * s)


def item_drawings():
    def icon(name, draw, w=1.0, h=1.0):
        p = sprite(w, h)
        draw(p)
        save(name, p)

    icon("icon_battery", lambda p: battery(p, 0, 0, 0.8, 4), 0.46, 1.0)
    icon("battery_lying", lambda p: battery(p, 0, 0, 1.1, 5, lying=True), 1.1, 0.55)
    icon("closeup_battery", lambda p: battery(p, 0, 0, 0.9, 2.5), 0.5, 1.0)

    def skey(p):
        p.circle(-0.2, 0.12, 0.16, METAL, DARK, 4)
        p.circle(-0.2, 0.12, 0.06, LIGHT, DARK, 3)
        p.poly([(-0.08, 0.02), (0.34, -0.28), (0.3, -0.34), (-0.12, -0.04)], METAL, DARK, 4)
        p.line(0.22, -0.2, 0.28, -0.12, DARK, 5)
        p.line(0.28, -0.25, 0.34, -0.17, DARK, 5)
    icon("icon_skey", skey)
    icon("icon_remocon", lambda p: lying(p, lambda: remote(p, 0, 0, 0.8, 4, "front")))
    # Batteries in: a round badge with a battery in it, clear of the remote and of the done
    # mark's corner, so it reads as a sign and not as a battery sticking out.
    icon("icon_remocon_battery", lambda p: (lying(p, lambda: remote(p, 0, 0, 0.8, 4, "front")),
                                            p.circle(0.3, 0.3, 0.16, LIGHT, DARK, 3),
                                            battery(p, 0.3, 0.3, 0.22, 2.5)))
    for k, side in enumerate(("front", "back", "open", "full")):
        icon("closeup_remocon%d" % (k + 1), lambda p, side=side: remote(p, 0, 0, 0.85, 2.5, side))
    icon("icon_water", lambda p: jug(p, -0.055, 0.05, 0.65, 4))  # the handle's side weighs more
    icon("icon_lever", lambda p: p.group("rotate(-30 50 50)", lambda: lever(p, 0.035, 0, 0.5, 4)))

    def bulb(p, sprouted=False):
        # the dry bulb is raised so that it sits in the middle; the sprout's leaves need the room
        y = -0.03 if sprouted else 0.08
        p.ellipse(0, y - 0.12, 0.28, 0.22, "#c9a27a" if not sprouted else "#d8b48a", DARK, 4)
        p.poly([(-0.08, y + 0.06), (0, y + 0.26), (0.08, y + 0.06)], "#b08a63", DARK, 3)
        for x in (-0.12, 0, 0.12):
            p.line(x, y - 0.33, x * 1.4, y - 0.42, WOOD3, 3)
        if sprouted:
            p.line(0, y + 0.2, 0, y + 0.4, LEAF2, 6)
            leaf(p, 0, y + 0.3, -0.24, y + 0.42, 0.55, 3)
            leaf(p, 0, y + 0.36, 0.24, y + 0.46, 0.55, 3)
    icon("icon_plant1", lambda p: bulb(p))
    icon("icon_plant2", lambda p: bulb(p, True))

    def plant3_icon(p):
        flower(p, 0, -0.4, 0.8, 3)
    icon("icon_plant3", plant3_icon)

    icon("closeup_plant3", lambda p: flower(p, 0, -0.44, 0.86, 2))
    icon("icon_cardkey", lambda p: cardkey(p, 0, 0, 0.6, 4))


def main():
    bg_main(); bg_exit(); bg_tv(); bg_window(); bg_shelf(); bg_pict(); bg_pict_open()
    bg_marks(); bg_marks_open(); bg_b_panel(); bg_c_panel(); bg_a_panel(); bg_box_a()
    bg_inside("bg_shelf_b", letter_blocks)
    bg_inside("bg_shelf_c")
    door_sprites(); picture_sprites(); mark_sprites(); tv_sprites(); window_sprites()
    shelf_sprites(); switch_sprites(); digit_sprites(); letter_sprites(); box_a_sprites()
    item_drawings()


def card():
    """The inside of this room's card on the room-select screen: the television on its cabinet
    against the rose diamond paper, the lamp and the spiky plant beside it, the wall's plate,
    the honey oak floor."""
    motif = "".join(f'<path d="M{x} {y - 6}l4 6-4 6-4-6z" fill="{MOTIF}"/>'
                    for j, y in enumerate(range(36, 146, 20)) for x in range(40 + 12 * (j % 2), 388, 24))
    return art.card_room(WALL, FLOOR, motif + (
        f'<rect x="24" y="150" width="364" height="44" fill="{WALL2}"/>'
        f'<rect x="24" y="146" width="364" height="6" fill="{RAIL}"/>'
        f'<rect x="24" y="190" width="364" height="7" fill="{RAIL}"/>'
        f'<line x1="24" y1="230" x2="388" y2="230" stroke="{FLOOR2}" stroke-width="3"/>'
        f'<rect x="130" y="150" width="160" height="44" fill="{WOOD2}" stroke="{DARK}" stroke-width="4"/>'
        f'<rect x="140" y="62" width="140" height="84" rx="8" fill="{DARK}"/>'
        f'<rect x="150" y="72" width="120" height="64" rx="4" fill="{SCREEN}"/>'
        f'<rect x="198" y="142" width="24" height="8" fill="{DARK}"/>'
        f'<ellipse cx="70" cy="110" rx="40" ry="44" fill="{LAMPLIGHT}" opacity="0.45"/>'
        f'<polygon points="52,80 88,80 80,120 60,120" fill="{GOLD}" stroke="{DARK}" stroke-width="3"/>'
        f'<rect x="67" y="120" width="6" height="74" fill="{METAL2}"/>'
        # the plant and the plate keep clear of the top right corner, where a cleared room's
        # rosette is pinned
        f'<polygon points="316,160 294,104 310,132 316,96 322,132 338,112" fill="{LEAF}" stroke="{DARK}" stroke-width="3"/>'
        f'<rect x="300" y="160" width="32" height="34" rx="4" fill="{RED}" stroke="{DARK}" stroke-width="3"/>'
        # the television wall's painted plate and its moon
        f'<circle cx="298" cy="60" r="15" fill="{LIGHT}" stroke="{PLATE_RIM}" stroke-width="4"/>'
        f'<circle cx="298" cy="60" r="9" fill="{TEAL}" stroke="{DARK}" stroke-width="2"/>'
        f'<circle cx="302" cy="56" r="7" fill="{LIGHT}"/>'))

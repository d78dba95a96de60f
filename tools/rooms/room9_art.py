#!/usr/bin/env python3
"""Draws Room 9's pictures into assets/art/room9/ with the art kit. The clues are drawn from
the room's description (rooms/room9.py): the note's digits, the card's colours, the plate's
ring bars and the memos' books are the answers the locks test."""
import math

from kit import art, colour_cues
from kit.art import *  # noqa: F401,F403 - the palette and the picture helpers
from rooms import room9 as d

BOOK_AT = 0.35  # the button books' height in the bookshelf's close view (room9_scene.py)

PLUM, PLUM2 = "#8e5a9e", "#6e4380"
SILVER, SILVER2 = "#c9d1d6", "#9aa5ad"
NIGHT = "#3b3040"
BOOK_COLOURS = {"red": (RED, RED2), "teal": (TEAL, TEAL2), "gold": (GOLD, GOLD2), "plum": (PLUM, PLUM2)}
RING_COLOURS = [(GOLD, GOLD2), (SILVER, SILVER2), (RED, RED2)]  # ring1, ring2, ring3
WARM = "#fff3c4"


def save(name, pic):
    art.save("room9", name, pic)


def view():
    return Pic(17.78, 10, view=True)


# The study's own look: sage wallpaper in narrow stripes over a dark wood wainscot, a
# dark plank floor with a plum rug, and the warm light of lamps at dusk.
PAPER, PAPER2 = "#6f8c76", "#7b987f"
PANEL, PANEL2 = "#6a4532", "#5a3a2a"
BOARDS, BOARDS2 = "#4b3327", "#3c291f"
RUG, RUG2 = "#7a4a6e", "#c99a36"


def wallpaper(p, x0, y0, x1, y1):
    p.box(x0, y0, x1, y1, PAPER)
    x = x0 + 0.25
    while x < x1:
        p.box(x, y0, min(x + 0.14, x1), y1, PAPER2)
        x += 0.6


def room_walls(p, floor_y=-2.6, rug=None):
    """The study's wall, wainscot and floor; `rug` (x0, x1) lays the rug between them."""
    wallpaper(p, -9, 5.1, 9, -0.9)
    p.box(-9, -0.9, 9, floor_y, PANEL)
    for k in range(-9, 9, 2):
        p.rect(k + 1.0, (floor_y - 0.9) / 2, 1.55, abs(floor_y + 0.9) - 0.45, PANEL2, None, r=0.05)
    p.box(-9, -0.8, 9, -1.0, WOOD3)
    p.box(-9, floor_y, 9, -5.1, BOARDS)
    for k in range(1, 5):
        y = floor_y - 0.55 * k
        p.line(-9, y, 9, y, BOARDS2, 3)
    p.box(-9, floor_y + 0.18, 9, floor_y - 0.02, WOOD3)
    if rug:
        p.poly([(rug[0], floor_y - 0.35), (rug[1], floor_y - 0.35), (rug[1] + 0.6, -5.1), (rug[0] - 0.6, -5.1)], RUG)
        p.poly([(rug[0] + 0.3, floor_y - 0.6), (rug[1] - 0.3, floor_y - 0.6), (rug[1] + 0.2, -5.1), (rug[0] - 0.2, -5.1)],
               None, RUG2, 5)
    # a picture rail high on the wall, below the banner's strip
    p.box(-9, 3.62, 9, 3.5, WOOD3)


# --- shared drawings ---------------------------------------------------------------------

# The study is lit by wall lights, one on every wall; the one over the desk has burnt out,
# which is why that corner is dark until the lamp stands there.
SCONCE_SIZE = (0.9, 1.1)   # in a wall's view
SCONCES = {"main": (-6.6, 2.35), "window": (4.0, 2.6), "cabinet": (-6.4, 2.3), "left": (2.2, 1.9)}
DESK_SCONCE = (-7.2, 2.45)  # the burnt-out one as the desk's close view shows it, larger


def sconce(p, cx, cy, s, lit):
    """A wall light at (cx, cy), s its scale: a brass plate, an arm and a shade over its bulb;
    lit, a warm glow round it."""
    if lit:
        p.ellipse(cx, cy - 0.1 * s, 1.1 * s, 0.9 * s, WARM, None, opacity=0.3)
    p.rect(cx, cy - 0.25 * s, 0.22 * s, 0.42 * s, GOLD2, DARK, 3 * s, r=0.05 * s)
    p.line(cx, cy - 0.12 * s, cx, cy + 0.1 * s, DARK, 4 * s)
    p.circle(cx, cy + 0.08 * s, 0.1 * s, WARM if lit else "#5b5350", DARK, 2 * s)
    p.poly([(cx - 0.18 * s, cy + 0.42 * s), (cx + 0.18 * s, cy + 0.42 * s), (cx + 0.34 * s, cy + 0.05 * s),
            (cx - 0.34 * s, cy + 0.05 * s)], "#e9dcc0" if lit else "#a89f91", DARK, 3 * s)


def ring_drawing(p, cx, cy, r, k, angle=0.0, width=None):
    """Ring k (0-based) of radius r with its bar turned `angle` degrees counter-clockwise."""
    col, col2 = RING_COLOURS[k]
    w = width or max(2.0, p.S(r) * 0.09)
    p.circle(cx, cy, r, col, DARK, w)
    p.circle(cx, cy, r * 0.62, NIGHT, DARK, w * 0.7)
    a = math.radians(angle)
    dx, dy = math.cos(a) * r * 0.9, math.sin(a) * r * 0.9
    p.line(cx - dx, cy - dy, cx + dx, cy + dy, DARK, w * 2.4)
    p.line(cx - dx, cy - dy, cx + dx, cy + dy, col2, w * 1.2)
    p.circle(cx, cy, r * 0.16, col, DARK, w * 0.6)
    # the metal's mark on the rim, turning with the ring
    mx, my = -math.sin(a) * r * 0.81, math.cos(a) * r * 0.81
    art.cue(p, d.RING_CUES[k], cx + mx, cy + my, r * 0.15, cue_ink(col))


def plate_bar(p, cx, cy, r, k, width):
    """Ring k's bar as the plate engraves it: a plain brass disc, the bar at the ring's answer
    and the ring's mark on the rim on both sides of it. The ring carries its mark on one side,
    and either of its two right angles puts it on one of them, so the plate shows both."""
    a = math.radians(d.RING_ANSWER[k][0])
    p.circle(cx, cy, r, GOLD2, DARK, width)
    dx, dy = math.cos(a) * r * 0.9, math.sin(a) * r * 0.9
    p.line(cx - dx, cy - dy, cx + dx, cy + dy, DARK, width * 2.6)
    p.circle(cx, cy, r * 0.16, GOLD, DARK, width * 0.6)
    for side in (1, -1):
        art.cue(p, d.RING_CUES[k], cx - side * math.sin(a) * r * 0.62, cy + side * math.cos(a) * r * 0.62, r * 0.2,
                DARK)


def book_spine(p, cx, cy, w, h, colour, pushed=False, stroke=LINE):
    col, col2 = BOOK_COLOURS[colour]
    if pushed:
        col, col2 = col2, DARK
    p.rect(cx, cy, w, h, col, DARK, stroke, r=min(w, h) * 0.12)
    for yy in (h * 0.32, -h * 0.32):
        p.rect(cx, cy + yy, w * 0.86, h * 0.05, col2, None)
    p.rect(cx, cy + h * 0.08, w * 0.5, h * 0.16, LIGHT if not pushed else col, DARK, stroke * 0.6)
    art.cue(p, d.BOOK_CUES[colour], cx, cy + h * 0.08, min(w * 0.5, h * 0.16) * 0.36)


def memo_paper(p, cx, cy, w, h):
    p.poly([(cx - w / 2, cy + h / 2), (cx + w / 2 - h * 0.12, cy + h / 2), (cx + w / 2, cy + h / 2 - h * 0.12),
            (cx + w / 2, cy - h / 2), (cx - w / 2, cy - h / 2)], LIGHT, DARK, max(1.0, p.S(w) * 0.012))


def memo_books(p, cx, cy, size, first, colours):
    """Book spines in a row, each with its place in the order as pips above it."""
    gap = size * 0.9
    for k, colour in enumerate(colours):
        x = cx + (k - (len(colours) - 1) / 2) * gap
        book_spine(p, x, cy - size * 0.15, size * 0.5, size * 1.1, colour, stroke=max(1.0, p.S(size) * 0.05))
        n = first + k + 1
        for m in range(n):
            p.circle(x + (m - (n - 1) / 2) * size * 0.15, cy + size * 0.62, size * 0.055, DARK)


def question_mark(p, cx, cy, h, width):
    """A question mark h high, centred on (cx, cy)."""
    u = h / 2
    p.poly([(cx - 0.55 * u, cy + 0.45 * u), (cx - 0.4 * u, cy + 0.85 * u), (cx, cy + u), (cx + 0.45 * u, cy + 0.85 * u),
            (cx + 0.55 * u, cy + 0.45 * u), (cx + 0.3 * u, cy + 0.1 * u), (cx, cy - 0.1 * u), (cx, cy - 0.4 * u)],
           None, DARK, width, closed=False)
    p.circle(cx, cy - 0.82 * u, width / p.S(1) * 0.75, DARK)


def question_picture(p, k, x, top, s, width):
    """The picture of the note's question k, centred on (x, top): a pen in the cup (how many
    there?), the wall clock (what hour?), the window's glass (how many panes?)."""
    if k == 0:     # a pen going into the desk's cup: how many stand there?
        p.line(x - 0.06 * s, top - 0.02 * s, x + 0.2 * s, top + 0.38 * s, DARK, width * 1.4)
        p.poly([(x - 0.22 * s, top + 0.02 * s), (x + 0.2 * s, top + 0.02 * s), (x + 0.16 * s, top - 0.36 * s),
                (x - 0.18 * s, top - 0.36 * s)], LIGHT, DARK, width)
    elif k == 1:   # the wall clock as it hangs: its case, its face marked at the quarters (no
        # hands to give the hour) and its pendulum
        p.rect(x, top - 0.05 * s, 0.38 * s, 0.78 * s, None, DARK, width, r=0.05 * s)
        cy = top + 0.16 * s
        p.circle(x, cy, 0.15 * s, LIGHT, DARK, width * 0.8)
        for h in (0, 3, 6, 9):
            a = math.radians(30 * h)
            p.line(x + 0.07 * s * math.sin(a), cy + 0.07 * s * math.cos(a),
                   x + 0.12 * s * math.sin(a), cy + 0.12 * s * math.cos(a), DARK, width * 0.5)
        p.line(x, cy - 0.15 * s, x, top - 0.3 * s, DARK, width * 0.6)
        p.circle(x, top - 0.3 * s, 0.05 * s, DARK)
    else:          # the window as it stands on its wall: night glass with a thin moon in its
        # light frame, between drawn-back curtains, its sill under it. Its panes are left for
        # the real window to show: they are what the question counts.
        p.rect(x, top, 0.42 * s, 0.52 * s, NIGHT_SKY, DARK, width)
        p.rect(x, top, 0.36 * s, 0.46 * s, None, LIGHT, width * 1.2)
        p.circle(x + 0.08 * s, top + 0.12 * s, 0.07 * s, MOON)
        p.circle(x + 0.11 * s, top + 0.14 * s, 0.06 * s, NIGHT_SKY)
        p.poly([(x - 0.18 * s, top - 0.2 * s), (x - 0.06 * s, top - 0.1 * s), (x + 0.06 * s, top - 0.16 * s),
                (x + 0.18 * s, top - 0.08 * s), (x + 0.18 * s, top - 0.23 * s), (x - 0.18 * s, top - 0.23 * s)],
               HILLS)
        for sx in (-1, 1):
            p.poly([(x + sx * 0.3 * s, top + 0.3 * s), (x + sx * 0.12 * s, top + 0.3 * s),
                    (x + sx * 0.3 * s, top - 0.1 * s)], DARK, DARK, width * 0.5)
        p.line(x - 0.3 * s, top - 0.3 * s, x + 0.3 * s, top - 0.3 * s, DARK, width * 1.3)


def note_riddle(p, cx, cy, s, width):
    """The lit note's three questions, one for each wheel, left to right, each a picture over
    a question mark. The answers are drawn in the room: the pen cup, the clock's hands, the
    window's panes."""
    gap, top, low = 0.95 * s, cy + 0.3 * s, cy - 0.42 * s
    for k in range(len(d.DESK_CODE)):
        question_picture(p, k, cx + (k - 1) * gap, top, s, width)
        question_mark(p, cx + (k - 1) * gap, low, 0.42 * s, width)


def pen_cup(p, cx, base, s):
    """The desk's cup of pens, standing on `base`: as many pens as the note's first wheel."""
    n = d.DESK_CODE[0]
    for k in range(n):
        t = (k - (n - 1) / 2) / max(1, n - 1)
        p.line(cx + t * 0.3 * s, base + 0.95 * s, cx + t * 0.7 * s, base + 1.95 * s, PEN_INKS[k % len(PEN_INKS)],
               max(2.0, 8 * s))
    p.rect(cx, base + 0.55 * s, 0.9 * s, 1.1 * s, TEAL, DARK, max(1.5, 4 * s), r=0.1 * s)


PEN_INKS = (RED, GOLD, SKY, LIGHT)


def clock_hands(p, cx, cy, r):
    """The stopped clock's face: its hour marks and its hands on the hour of the note's second
    wheel, the minute hand straight up."""
    w = max(2.0, p.S(r) * 0.12)
    for k in range(12):
        a = math.radians(90 - 30 * k)
        inner = 0.72 if k % 3 == 0 else 0.84
        p.line(cx + math.cos(a) * r * inner, cy + math.sin(a) * r * inner, cx + math.cos(a) * r * 0.95,
               cy + math.sin(a) * r * 0.95, DARK, w * (0.8 if k % 3 == 0 else 0.45))
    a = math.radians(90 - 30 * d.DESK_CODE[1])
    p.line(cx, cy, cx, cy + r * 0.8, DARK, w * 0.7)
    p.line(cx, cy, cx + math.cos(a) * r * 0.52, cy + math.sin(a) * r * 0.52, DARK, w * 1.1)
    p.circle(cx, cy, r * 0.08, DARK)


def lamp_drawing(p, cx, base, h, lit=True, facing=-1):
    """A desk lamp standing on `base`, h high, its shade turned left (facing -1) or right (1)."""
    s = h / 3.0
    f = -facing * s

    def x(dx):
        return cx + dx * f
    p.ellipse(cx, base + 0.1 * s, 0.8 * s, 0.18 * s, WOOD3, DARK, max(2.0, p.S(s) * 0.05))
    p.line(cx, base + 0.15 * s, x(0.35), base + 1.7 * s, DARK, max(3.0, p.S(s) * 0.14))
    p.line(x(0.35), base + 1.7 * s, x(-0.2), base + 2.35 * s, DARK, max(3.0, p.S(s) * 0.14))
    p.poly([(x(-0.95), base + 2.05 * s), (x(0.25), base + 2.75 * s), (x(0.55), base + 2.2 * s),
            (x(-0.5), base + 1.5 * s)], TEAL, DARK, max(2.0, p.S(s) * 0.06))
    if lit:
        p.circle(x(-0.3), base + 1.78 * s, 0.2 * s, WARM, DARK, max(1.5, p.S(s) * 0.04))


def wheelbox_small(p, cx, cy, s, open_=False):
    """The wheel box as it stands on the desk: a brass-cornered box with three dark windows."""
    w = max(2.0, p.S(s) * 0.05)
    if open_:
        p.poly([(cx - 1.8 * s, cy + 0.2 * s), (cx + 1.8 * s, cy + 0.2 * s), (cx + 1.5 * s, cy + 1.3 * s),
                (cx - 1.5 * s, cy + 1.3 * s)], WOOD, DARK, w)
    p.rect(cx, cy - 0.35 * s, 3.6 * s, 1.2 * s, WOOD2, DARK, w)
    if open_:
        p.rect(cx, cy + 0.15 * s, 3.3 * s, 0.3 * s, NIGHT, None)
    else:
        p.rect(cx, cy + 0.4 * s, 3.8 * s, 0.35 * s, WOOD, DARK, w)
    for k in range(3):
        p.rect(cx + (k - 1) * 1.0 * s, cy - 0.35 * s, 0.6 * s, 0.7 * s, NIGHT, DARK, w * 0.6)
    for sx in (-1, 1):
        p.rect(cx + sx * 1.65 * s, cy - 0.35 * s, 0.3 * s, 1.2 * s, GOLD, None)


# The bookshelf, one drawing for the room and its close view: shelf units, its centre at 0, 0,
# scaled by k. The close view draws it 2.2 times larger, centred on the button books.
SHELF_ZOOM = 2.2
SHELF_AT = (3.6, 0.0)                    # in the room's view
SHELF_BOARDS = (1.7, 0.1, -1.5)          # the tops of the three boards
BUTTON_X, BUTTON_Y, BUTTON_SIZE = (-1.5, -0.5, 0.5, 1.5), 0.75, (0.6, 1.3)
PLAIN = [RED, TEAL, GOLD, LIGHT, PLUM, TEAL2, GOLD2, METAL]
STUD_Y, STUD_GAP, STUD_R = SHELF_BOARDS[1] - 0.08, 0.28, 0.05   # on the board under the button books


def stud_x():
    """The studs' places along the board, in shelf units: one for each book of the order."""
    n = len(d.BOOK_ORDER)
    return [(k - (n - 1) / 2) * STUD_GAP for k in range(n)]


def shelf_row(p, T, k, x0, x1, base, seed):
    """Plain books standing on `base` from x0 to x1, the same every time for the same seed."""
    x, n = x0, 0
    while True:
        wdt = 0.3 + 0.07 * ((n * 5 + seed) % 3)
        hgt = 1.0 + 0.18 * ((n * 7 + seed) % 3)
        if x + wdt > x1:
            break
        (ax, ay), (bx, by) = T(x, base), T(x + wdt, base + hgt)
        p.box(ax, ay, bx, by, PLAIN[(n + seed * 3) % 8], DARK, 3 * k)
        x += wdt + 0.04
        n += 1


def bookshelf(p, ox, oy, k, buttons=True):
    """The shelf with its plain books; the four button books too unless the close view's
    hotspots draw them."""
    def T(x, y):
        return ox + x * k, oy + y * k
    p.box(*T(-3.0, 3.3), *T(3.0, -3.3), WOOD, DARK, 5 * k)
    p.box(*T(-2.7, 3.05), *T(2.7, -3.05), WOOD3)
    hinges(p, *T(3.0, 0), k)
    for y in SHELF_BOARDS:
        p.box(*T(-2.7, y), *T(2.7, y - 0.16), WOOD2)
    shelf_row(p, T, k, -2.6, 2.6, SHELF_BOARDS[0], 0)
    shelf_row(p, T, k, -2.6, -1.82, SHELF_BOARDS[1], 1)
    shelf_row(p, T, k, 1.86, 2.6, SHELF_BOARDS[1], 2)
    shelf_row(p, T, k, -2.6, 2.6, SHELF_BOARDS[2], 1)
    shelf_row(p, T, k, -2.6, 2.6, -3.05, 2)
    # the run so far: a brass strip on the board under the button books, a stud for each
    # place in the order; the close view lights them (room9_scene.py)
    half = STUD_GAP * (len(d.BOOK_ORDER) / 2)
    p.box(*T(-half, STUD_Y + 0.06), *T(half, STUD_Y - 0.06), GOLD2, DARK, 2 * k)
    for x in stud_x():
        p.circle(*T(x, STUD_Y), STUD_R * k, NIGHT, DARK, 1.5 * k)
    if buttons:
        for x, colour in zip(BUTTON_X, d.BOOKS):
            book_spine(p, *T(x, BUTTON_Y), BUTTON_SIZE[0] * k, BUTTON_SIZE[1] * k, colour, stroke=3 * k)


HINGE_Y = (2.4, -2.4)   # the shelf's hinges on its right-hand edge, in shelf units


def hinges(p, x, y, k, heights=HINGE_Y):
    """Brass hinges on the shelf's right-hand edge, the side it swings on."""
    for h in heights:
        p.rect(x, y + h * k, 0.16 * k, 0.6 * k, GOLD2, DARK, 3 * k, r=0.03 * k)
        p.line(x, y + (h + 0.24) * k, x, y + (h - 0.24) * k, DARK, 2 * k)


def door_edge(p, ox, oy, k):
    """The hidden door's frame and the light along it, left of the shelf, in shelf units."""
    def T(x, y):
        return ox + x * k, oy + y * k
    p.box(*T(-3.35, 2.95), *T(-2.95, -2.6), WOOD3, DARK, 4 * k)
    p.box(*T(-3.15, 2.75), *T(-2.95, -2.6), WOOD2)
    p.box(*T(-3.13, 2.7), *T(-3.02, -2.6), WARM, None, opacity=0.9)


# --- the main view --------------------------------------------------------------------------

def main_picture(name, lamp=False, moved=False):
    p = view()
    sconce(p, *SCONCES["main"], 1.0, lit=False)
    # desk, left
    p.rect(-4.6, 1.65, 1.5, 1.0, LIGHT if lamp else "#d9ccb5", DARK, 3)   # the note
    p.circle(-4.6, 2.1, 0.08, RED)
    if lamp:
        p.ellipse(-5.5, 1.2, 2.4, 1.7, WARM, None, opacity=0.45)
        note_riddle(p, -4.6, 1.62, 0.42, 3)
    p.box(-7.7, -0.3, -1.7, -0.55, WOOD, DARK, 4)
    p.box(-7.4, -0.55, -7.1, -2.8, WOOD3)
    p.box(-2.3, -0.55, -2.0, -2.8, WOOD3)
    p.box(-5.9, -0.55, -3.5, -1.55, WOOD2, DARK, 4)
    # the socket the desk's close view shows, left of the lamp's place
    p.rect(-7.3, 0.2, 0.24, 0.32, LIGHT, DARK, 2, r=0.04)
    for dx in (-0.045, 0.045):
        p.circle(-7.3 + dx, 0.2, 0.022, DARK)
    if not lamp:
        # the desk's corner in the dusk the close view shows: the note too dim to read; the
        # drawer and the wheel box lie over it there, so they do here
        for k in range(10):   # deepest round the note, fading out into the room's light
            p.ellipse(-4.75, 0.7, 4.3 - 0.21 * k, 2.9 - 0.15 * k, "#1c1622", None, opacity=0.07)
    p.rect(-4.7, -1.12, 2.0, 0.55, WOOD2, WOOD3, 3)
    p.circle(-4.7, -1.12, 0.07, GOLD)
    wheelbox_small(p, -2.75, 0.05, 0.4)
    pen_cup(p, -3.75, -0.3, 0.34)   # between the note and the box, as the desk's close view has it
    if lamp:
        lamp_drawing(p, -6.4, -0.3, 1.6, facing=1)
        lamp_cord(p, [(-6.75, -0.27), (-7.05, -0.24), (-7.3, -0.1), (-7.3, 0.1)], 4)
    if moved:
        p.box(0.7, 2.75, 3.9, -2.6, WOOD3)        # the door's frame; the door itself is a sprite
        p.box(0.95, 2.55, 3.65, -2.6, NIGHT)
        swung_shelf(p)
    else:
        bookshelf(p, *SHELF_AT, 1.0)
        # the hidden door gives itself away: light along its edge past the shelf's free
        # side, and under the shelf
        door_edge(p, 3.6, 0.0, 1.0)
        p.box(1.0, -3.3, 3.6, -3.42, WARM, None, opacity=0.9)
    p.ellipse(-0.5, -4.0, 4.5, 0.6, TEAL2, None, opacity=0.45)
    save(name, p)


def swung_shelf(p):
    """The bookshelf swung aside on its right-hand hinges, seen from its back: clear of the
    door it hid and of the wall's right edge."""
    hinge, near = 6.6, 5.3
    p.poly([(near, 3.75), (hinge, 3.3), (hinge, -3.3), (near, -3.75)], WOOD2, DARK, 5)
    for t in (0.33, 0.66):
        x = near + (hinge - near) * t
        p.line(x, 3.75 - 0.45 * t, x, -3.75 + 0.45 * t, WOOD3, 4)
    # the battens that hold its boards, across the back at the boards' heights
    for y in SHELF_BOARDS:
        p.line(near, y * 3.75 / 3.3, hinge, y, WOOD3, 8)
    p.poly([(near - 0.3, 3.7), (near, 3.75), (near, -3.75), (near - 0.3, -3.7)], WOOD, DARK, 4)
    # the hinges it swung on, where the shelf standing closed shows them
    hinges(p, hinge, 0, 1.0, [h * 0.95 for h in HINGE_Y])


def lamp_cord(p, points, width):
    """The lamp's flex, from its foot to the socket, and the plug in it."""
    p.poly(points, None, DARK, width, closed=False)
    x, y = points[-1]
    p.rect(x, y + 0.04, 0.12, 0.12, DARK, None)


def bg_main():
    p = view()
    room_walls(p, rug=(-7.0, -1.0))
    # the frame of the door behind the bookshelf: only its left edge shows past the shelf
    p.box(0.25, 2.95, 4.2, -2.6, WOOD3, DARK, 4)
    p.box(0.45, 2.75, 4.0, -2.6, WOOD2)
    save("bg_main", p)


def main_sprites():
    main_picture("main")
    main_picture("main_lamp", lamp=True)
    main_picture("main_move", lamp=True, moved=True)
    p = sprite_pic(2.8, 5.7)
    p.rect(0, 0, 2.7, 5.6, WOOD2, DARK, LINE)
    for yy in (1.4, -1.4):
        p.rect(0, yy, 2.0, 2.2, None, WOOD, 8, r=0.08)
    p.circle(0.95, -0.1, 0.16, GOLD, DARK, 4)
    p.rect(0, 0, 2.7, 5.6, None, GOLD, 6, opacity=0.6)   # a glow round the edge: it can be opened
    save("exit_door", p)
    p = sprite_pic(2.8, 5.7)
    p.rect(0, 0, 2.7, 5.6, WARM)
    p.poly([(-1.35, -2.8), (1.35, -2.8), (1.35, -1.8), (-1.35, -2.2)], "#d6e8c0")
    p.poly([(-1.35, 2.8), (-0.6, 2.5), (-0.6, -2.5), (-1.35, -2.8)], WOOD2, DARK, 4)
    save("exit_door_open", p)
    p = sprite_pic(2.2, 0.7)
    p.rect(0, -0.05, 2.1, 0.55, NIGHT, DARK, 3)
    p.rect(0, -0.22, 2.2, 0.3, WOOD2, DARK, 3)
    save("main_drawer_open", p)
    p = sprite_pic(1.5, 1.2)
    wheelbox_small(p, 0, -0.05, 0.4, open_=True)
    save("main_wheelbox_open", p)


# The night through the window, and in the note's picture of it.
NIGHT_SKY, MOON, HILLS = "#2e3a5e", "#f4ecc8", "#1f2640"


# --- the window wall -----------------------------------------------------------------------

# The window's panes stand in rows of this many; the note's third digit counts them all.
WINDOW_ROWS = 2
assert d.DESK_CODE[2] % WINDOW_ROWS == 0, "the window's panes must fill whole rows"


def bg_window():
    p = view()
    room_walls(p, rug=(1.0, 7.0))
    sconce(p, *SCONCES["window"], 1.0, lit=True)
    # the window, night outside: a thin moon over dark hills, so no daylight reaches the desk;
    # no stars, so that nothing in the glass is counted but its panes
    p.box(-5.6, 3.3, -0.4, -1.3, NIGHT_SKY)
    p.box(-5.6, 0.6, -0.4, -1.3, "#3b4872")
    p.circle(-1.7, 2.2, 0.5, MOON)
    p.circle(-1.48, 2.36, 0.44, NIGHT_SKY)
    p.poly([(-5.6, -0.1), (-4.4, 0.5), (-3.2, 0.0), (-2.0, 0.6), (-0.4, 0.1), (-0.4, -1.3), (-5.6, -1.3)], HILLS)
    p.rect(-3.0, 1.0, 5.2, 4.6, None, LIGHT, 24)
    columns = d.DESK_CODE[2] // WINDOW_ROWS
    for k in range(1, columns):
        x = -5.6 + 5.2 * k / columns
        p.line(x, 3.3, x, -1.3, LIGHT, 14)
    for k in range(1, WINDOW_ROWS):
        y = 3.3 - 4.6 * k / WINDOW_ROWS
        p.line(-5.6, y, -0.4, y, LIGHT, 14)
    p.box(-6.0, -1.3, 0.0, -1.65, LIGHT, DARK, 4)       # the sill
    # the dark gap under the sofa, which is a picture of its own
    p.box(0.9, -2.35, 6.9, -3.25, "#231c29")
    for x in (1.1, 6.7):
        p.box(x - 0.1, -2.35, x + 0.1, -3.25, WOOD3)
    save("bg_window", p)


def window_sprites():
    p = sprite_pic(0.8, 0.8)
    p.poly([(0, 0.38), (0.09, 0.09), (0.38, 0), (0.09, -0.09), (0, -0.38), (-0.09, -0.09), (-0.38, 0),
            (-0.09, 0.09)], WARM, GOLD, 3)
    p.circle(0.25, 0.25, 0.06, WARM)
    save("glint", p)


# --- the desk -----------------------------------------------------------------------------------

def bg_desk():
    p = view()
    wallpaper(p, -9, 5.1, 9, 0.0)
    p.box(-9, 3.62, 9, 3.5, WOOD3)
    p.box(-9, 0.0, 9, -1.0, WOOD2)            # the desk top
    p.box(-9, -0.9, 9, -1.05, WOOD)
    p.box(-9, -1.05, 9, -5.1, WOOD3)          # its front
    p.box(-3.6, -1.05, 0.6, -2.45, WOOD)
    # the blank note pinned above the desk: its digits show only in the lamp's light
    p.rect(-1.2, 2.2, 3.0, 1.8, "#d9ccb5", DARK, 4, r=0.05)
    p.circle(-1.2, 2.95, 0.12, RED, DARK, 3)
    sconce(p, *DESK_SCONCE, 2.0, lit=False)
    # the lamp's place: a mat and a socket on the wall
    p.ellipse(-5.4, -0.45, 1.2, 0.3, WOOD3, DARK, 4)
    p.rect(-7.0, 0.9, 0.6, 0.8, LIGHT, DARK, 4, r=0.1)
    p.circle(-7.1, 0.9, 0.06, DARK)
    p.circle(-6.9, 0.9, 0.06, DARK)
    save("bg_desk", p)


LAMP_CORD_AT, LAMP_CORD_SIZE = (-6.15, 0.15), (2.4, 1.8)   # in the desk's close view


def desk_sprites():
    p = sprite_pic(6.0, 4.1)
    p.ellipse(0, -0.3, 2.9, 1.9, WARM, None, opacity=0.5)
    p.rect(0, 0.65, 3.0, 1.8, LIGHT, DARK, 4, r=0.05)
    p.circle(0, 1.4, 0.12, RED, DARK, 3)
    note_riddle(p, 0, 0.55, 1.0, 7)
    save("desk_lit", p)
    p = sprite_pic(2.4, 3.0)
    lamp_drawing(p, 0.0, -1.45, 2.9, facing=1)   # its base on the mat, the shade towards the note
    save("lamp_standing", p)
    # its flex, from the foot along the desk top and up the wall to the socket
    p = sprite_pic(*LAMP_CORD_SIZE)
    lamp_cord(p, [(0.2, -0.58), (-0.45, -0.66), (-0.75, -0.5), (-0.85, 0.55)], 6)
    save("lamp_cord", p)
    p = view()
    p.rect(0, 0, 17.8, 10.2, "#1c1622", None, opacity=0.5)
    save("dusk", p)
    for name, dy, col in (("drawer", 0.0, WOOD2), ("drawer_rattle", 0.06, WOOD2)):
        p = sprite_pic(3.6, 1.2)
        p.rect(0, dy, 3.4, 1.0, col, DARK, LINE, r=0.06)
        p.rect(0, dy, 0.9, 0.22, GOLD, DARK, 3, r=0.08)
        p.circle(0, dy - 0.28, 0.09, DARK)
        if name == "drawer_rattle":
            for sx in (-1, 1):
                p.line(sx * 1.75, 0.35, sx * 1.75, -0.35, DARK, 5)
        save(name, p)
    p = sprite_pic(3.8, 1.5)
    p.poly([(-1.85, 0.6), (1.85, 0.6), (1.7, -0.1), (-1.7, -0.1)], NIGHT, DARK, 4)
    p.rect(0, -0.35, 3.8, 0.7, WOOD2, DARK, LINE, r=0.06)
    p.rect(0, -0.35, 0.9, 0.2, GOLD, DARK, 3)
    save("drawer_open", p)
    p = sprite_pic(3.8, 2.2)
    wheelbox_small(p, 0, -0.2, 1.0)
    save("wheelbox_small", p)
    p = sprite_pic(3.8, 2.9)
    wheelbox_small(p, 0, -0.5, 1.0, open_=True)
    save("wheelbox_open_small", p)


def bg_shelf():
    p = view()
    p.box(-9, 5.1, 9, -5.1, WOOD3)
    p.rect(0, -0.2, 14.0, 6.6, WOOD2, DARK, 6, r=0.2)
    p.rect(0, -0.1, 13.0, 5.8, NIGHT, None, r=0.15)
    p.rect(0, -0.3, 12.4, 5.0, "#4a3d52", None, r=0.15)
    save("bg_shelf", p)


# --- the wheel box ---------------------------------------------------------------------------

def bg_desk_panel():
    p = view()
    wallpaper(p, -9, 5.1, 9, 2.2)
    p.box(-9, 2.2, 9, -5.1, WOOD2)
    p.rect(0, -0.1, 11.6, 6.6, WOOD2, DARK, 7, r=0.2)
    p.rect(0, 2.9, 12.0, 0.8, WOOD, DARK, 6, r=0.15)
    for sx in (-1, 1):
        p.rect(sx * 5.5, -0.1, 0.6, 6.6, GOLD, DARK, 5)
    for k, x in enumerate((-3.1, 0, 3.1)):
        p.rect(x, 0.1, 2.6, 3.4, NIGHT, DARK, 6, r=0.2)
        p.poly([(x - 0.3, -2.0), (x + 0.3, -2.0), (x, -1.65)], DARK)  # tap marks under each wheel
        # each wheel's question, as the note draws it, engraved over it
        p.rect(x, 2.22, 0.95, 0.62, "#d9ccb5", DARK, 4, r=0.06)
        question_picture(p, k, x, 2.22, 0.72, 4)
    save("bg_desk_panel", p)


def wheel_sprites():
    for n in range(10):
        p = sprite_pic(2.4, 3.2)
        p.rect(0, 0, 2.3, 3.1, LIGHT, DARK, LINE, r=0.2)
        p.box(-1.1, 1.5, 1.1, 1.15, "#e9dcc9")
        p.box(-1.1, -1.15, 1.1, -1.5, "#e9dcc9")
        art.digit(p, n, 0, 0, 1.7, DARK, 16)
        save("digit_%d" % n, p)
    p = sprite_pic(2.4, 3.2)
    p.rect(0, 0, 2.2, 3.0, None, GOLD, 14, r=0.2)
    p.rect(0, 0, 2.2, 3.0, DARK, None, r=0.2, opacity=0.18)
    save("wheel_pressed", p)
    p = sprite_pic(11.6, 6.6)
    p.rect(0, -0.6, 11.4, 5.2, WOOD2, DARK, 7, r=0.2)
    p.rect(0, -0.5, 10.4, 4.4, NIGHT, None, r=0.15)
    p.poly([(-5.8, 1.9), (5.8, 1.9), (5.2, 3.25), (-5.2, 3.25)], WOOD, DARK, 6)
    save("wheelbox_open", p)
    # the lamp's light, from the left where the lamp stands out of view: it falls on the wall
    # and the desk round the box, never over the box and its wheels
    p = view()
    p.parts.append('<defs><radialGradient id="lamp" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">'
                   '<stop offset="0" stop-color="%s" stop-opacity="0.6"/>'
                   '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>'
                   % (p.X(-9.5), p.Y(2.5), p.S(9.0), WARM, WARM))
    p.box(-8.9, 5.1, -6.02, -5.1, "url(#lamp)")
    p.box(-6.02, 2.48, -5.83, -5.1, "url(#lamp)")
    p.box(-6.02, 5.1, 8.9, 3.33, "url(#lamp)")
    save("lamp_glow", p)


def bg_panel_inside():
    p = view()
    p.box(-9, 5.1, 9, -5.1, WOOD2)
    p.rect(0, -0.2, 13.6, 6.8, WOOD, DARK, 7, r=0.2)
    p.rect(0, -0.2, 12.6, 5.8, NIGHT, None, r=0.15)
    # the card: the tall cabinet's colours, left to right
    p.rect(2.8, -0.1, 5.2, 2.6, LIGHT, DARK, 5, r=0.12)
    for k, c in enumerate(d.PANEL_ANSWER):
        p.rect(1.3 + 1.5 * k, -0.1, 1.1, 1.6, d.PANEL_COLOURS[c], DARK, 4, r=0.1)
        art.cue(p, d.PANEL_CUES[c], 1.3 + 1.5 * k, -0.1, 0.32, cue_ink(d.PANEL_COLOURS[c]))
    p.line(1.0, -1.1, 4.6, -1.1, METAL, 6)
    p.poly([(4.6, -0.9), (5.0, -1.1), (4.6, -1.3)], METAL)
    save("bg_panel_inside", p)
    colour_cues.group("Room9", "the wheel box's card", "a mark on each colour", [
        colour_cues.state(d.NAMES[c][0], colour_cues.layer("room9/bg_panel_inside.svg", (1778, 1000)),
                          crop=colour_cues.view_crop(1.3 + 1.5 * k, -0.1, 1.3, 1.8)) for k, c in enumerate(d.PANEL_ANSWER)])


# --- the bookshelf ----------------------------------------------------------------------------

def bg_cabinet_a():
    p = view()
    wallpaper(p, -9, 5.1, 9, -5.1)
    oy = BOOK_AT - BUTTON_Y * SHELF_ZOOM
    door_edge(p, 0, oy, SHELF_ZOOM)
    bookshelf(p, 0, oy, SHELF_ZOOM, buttons=False)
    save("bg_cabinet_a", p)


STUD_SIZE = (0.4, 0.4)


def book_sprites():
    w, h = BUTTON_SIZE[0] * SHELF_ZOOM, BUTTON_SIZE[1] * SHELF_ZOOM
    for colour in d.BOOKS:
        p = sprite_pic(1.5, 3.3)
        book_spine(p, 0, 0, w, h, colour, stroke=3 * SHELF_ZOOM)
        save("book_" + colour, p)
        # pushed: deep in its gap for the push's moment
        p = sprite_pic(1.5, 3.3)
        p.rect(0, 0, 1.5, 3.3, "#231c29")
        book_spine(p, 0, 0.05, 1.2, 3.0, colour, pushed=True)
        save("book_%s_pushed" % colour, p)
        # set in: back a little from the row, a shadow of the gap round it, until it springs out
        p = sprite_pic(1.5, 3.3)
        p.rect(0, 0, w + 0.05, h + 0.05, "#231c29", None, r=min(w, h) * 0.12)
        book_spine(p, 0, 0.02, w * 0.9, h * 0.93, colour, stroke=3 * SHELF_ZOOM)
        p.rect(0, 0.02, w * 0.9, h * 0.93, "#231c29", None, r=min(w, h) * 0.11, opacity=0.3)
        save("book_%s_in" % colour, p)
    p = sprite_pic(*STUD_SIZE)
    p.circle(0, 0, STUD_SIZE[0] * 0.48, WARM, None, opacity=0.45)
    p.circle(0, 0, STUD_R * SHELF_ZOOM * 1.15, WARM, GOLD, 3)
    save("stud_lit", p)
    colour_cues.group("Room9", "the button books", "a mark on each spine's label, as in the memos", [
        colour_cues.state(c, colour_cues.layer("room9/book_%s.svg" % c, (150, 330))) for c in d.BOOKS])


# --- cabinet b ----------------------------------------------------------------------------------

# Cabinet b, one drawing for its three views, in cabinet units: its centre at 0, 0, the
# wall view's scale. The door's close view is 5 times larger, centred on the colour panels;
# the open cabinet's close view is 3.6 times larger, centred on its middle shelf.
CABINET_AT = (-1.5, -0.15)                   # in the wall view
PANELS_Y = 0.25                              # the colour panels' frame on its doors
DOOR_ZOOM, DOOR_PANELS_AT = 5.0, 0.35        # the door's close view: the panels' height there
INSIDE_ZOOM, INSIDE_Y = 3.6, -0.056          # the open cabinet's close view and its centre
SHELVES = (-0.5, 0.4)                        # the tops of its two shelves
PLATE_AT, PLATE_SIZE = (1.0, 0.0), (1.44, 0.61)


def cabinet_frame(view):
    """(ox, oy, k): where the cabinet's centre falls in `view`, and its scale there."""
    if view == "cabinet":
        return CABINET_AT[0], CABINET_AT[1], 1.0
    if view == "cabinet_b":
        return 0.0, DOOR_PANELS_AT - PANELS_Y * DOOR_ZOOM, DOOR_ZOOM
    return 0.0, -INSIDE_Y * INSIDE_ZOOM, INSIDE_ZOOM


def cabinet_place(view, pos, size):
    """A thing at `pos`, `size` in the open cabinet's close view, placed in `view`."""
    k0 = INSIDE_ZOOM
    x, y = pos[0] / k0, pos[1] / k0 + INSIDE_Y
    ox, oy, k = cabinet_frame(view)
    return (round(ox + x * k, 2), round(oy + y * k, 2)), (round(size[0] * k / k0, 2), round(size[1] * k / k0, 2))


def cabinet_b_front(p, cx, cy, s):
    w = max(2.0, 6 * s)
    # a cabinet, not a door: a crown, feet, two leaves meeting in the middle
    p.rect(cx, cy + 3.3 * s, 5.4 * s, 0.35 * s, WOOD3, DARK, w)
    for sx in (-1, 1):
        p.rect(cx + sx * 2.1 * s, cy - 3.3 * s, 0.5 * s, 0.3 * s, WOOD3, DARK, w * 0.7)
    p.rect(cx, cy, 5.0 * s, 6.2 * s, WOOD, DARK, w)
    for sx in (-1, 1):
        p.rect(cx + sx * 1.15 * s, cy - 0.1 * s, 2.1 * s, 5.7 * s, WOOD2, DARK, w * 0.7)
        p.rect(cx + sx * 0.3 * s, cy - 1.0 * s, 0.18 * s, 0.8 * s, GOLD, DARK, w * 0.6)
    # the colour panels' frame, across the leaves' meeting
    p.rect(cx, cy + PANELS_Y * s, 2.2 * s, 1.0 * s, NIGHT, DARK, w * 0.7, r=0.05 * s)


def cabinet_b_inside(p, cx, cy, s):
    """The open cabinet's inside: its back, two shelves and the brass plate of ring bars."""
    w = max(1.5, 1.2 * s)

    def T(x, y):
        return cx + x * s, cy + y * s
    p.box(*T(-1.8, 2.7), *T(1.8, -3.0), "#4a3d52")
    for y in SHELVES:
        p.box(*T(-1.8, y), *T(1.8, y - 0.08), WOOD2, DARK, w)
    px, py = T(*PLATE_AT)
    p.rect(px, py, PLATE_SIZE[0] * s, PLATE_SIZE[1] * s, GOLD, DARK, w * 1.2, r=0.04 * s)
    p.rect(px, py, PLATE_SIZE[0] * s * 0.92, PLATE_SIZE[1] * s * 0.8, GOLD2, None, r=0.03 * s)
    for place, k in enumerate(d.PLATE_ORDER):
        plate_bar(p, px + (place - 1) * 0.417 * s, py, 0.172 * s, k, max(1.0, 1.4 * s))
    for sx in (-1, 1):
        for sy in (-1, 1):
            p.circle(px + sx * 0.66 * s, py + sy * 0.25 * s, 0.022 * s, DARK)


def bg_cabinet():
    p = view()
    room_walls(p)
    sconce(p, *SCONCES["cabinet"], 1.0, lit=True)
    cabinet_b_front(p, *cabinet_frame("cabinet"))
    save("bg_cabinet", p)


def bg_cabinet_b():
    p = view()
    wallpaper(p, -9, 5.1, 9, -5.1)
    cabinet_b_front(p, *cabinet_frame("cabinet_b"))
    for x in (-3.2, 0, 3.2):
        p.rect(x, 0.35, 2.9, 3.7, NIGHT, DARK, 5, r=0.15)
        p.poly([(x - 0.3, -1.8), (x + 0.3, -1.8), (x, -1.5)], LIGHT)
    save("bg_cabinet_b", p)


def panel_sprites():
    for c in d.PANEL_CYCLE:
        p = sprite_pic(2.6, 3.4)
        p.rect(0, 0, 2.5, 3.3, d.PANEL_COLOURS[c], DARK, LINE, r=0.15)
        p.rect(-0.45, 0.8, 0.9, 0.9, "#ffffff", None, r=0.1, opacity=0.25)
        art.cue(p, d.PANEL_CUES[c], 0.1, -0.4, 0.62, cue_ink(d.PANEL_COLOURS[c]))
        save("panel_" + c, p)
    colour_cues.group("Room9", "cabinet b's panels", "a mark on each colour, as on the card", [
        colour_cues.state(d.NAMES[c][0], colour_cues.layer("room9/panel_%s.svg" % c, (260, 340))) for c in d.PANEL_CYCLE])
    p = sprite_pic(2.6, 3.4)
    p.rect(0, 0, 2.4, 3.2, None, GOLD, 14, r=0.15)
    p.rect(0, 0, 2.4, 3.2, DARK, None, r=0.15, opacity=0.2)
    save("panel_pressed", p)
    # both leaves swung open, seen edge on at the sides
    p = sprite_pic(5.2, 6.6)
    p.rect(0, -0.1, 4.2, 6.2, WOOD, DARK, LINE)
    cabinet_b_inside(p, 0, 0, 1.0)
    for sx in (-1, 1):
        p.poly([(sx * 2.1, 3.0), (sx * 2.55, 2.7), (sx * 2.55, -2.9), (sx * 2.1, -3.2)], WOOD2, DARK, 4)
    save("cabinet_b_open", p)
    # the same, from the door's close view: the inside fills it; the part that takes the
    # tap carries its own piece of the drawing
    ox, oy, k = cabinet_frame("cabinet_b")
    p = view()
    p.box(-9, 5.1, 9, -5.1, WOOD)
    cabinet_b_inside(p, ox, oy, k)
    save("cabinet_b_door_inside", p)
    p = sprite_pic(13.0, 7.0)
    cabinet_b_inside(p, ox, oy + 0.2, k)
    save("cabinet_b_door_open", p)


def bg_cabinet_b_inside():
    p = view()
    wallpaper(p, -9, 5.1, 9, -5.1)
    ox, oy, k = cabinet_frame("cabinet_b_inside")
    p.box(ox - 2.1 * k, 5.1, ox + 2.1 * k, -5.1, WOOD, DARK, 7)
    cabinet_b_inside(p, ox, oy, k)
    save("bg_cabinet_b_inside", p)


# --- the left wall and the ring box ----------------------------------------------------------

def box_small(p, cx, cy, s):
    """The ring box on its table, seen from the room: front face below, lid with sockets above."""
    w = max(2.0, 5 * s)
    p.rect(cx, cy - 0.5 * s, 3.2 * s, 1.0 * s, WOOD, DARK, w)
    p.poly([(cx - 1.6 * s, cy), (cx + 1.6 * s, cy), (cx + 1.3 * s, cy + 0.75 * s), (cx - 1.3 * s, cy + 0.75 * s)],
           WOOD2, DARK, w)
    for k in range(3):
        p.ellipse(cx + (k - 1) * 0.66 * s, cy + 0.37 * s, 0.26 * s, 0.2 * s, NIGHT, RING_COLOURS[k][0], w * 0.8)
    p.rect(cx, cy - 0.5 * s, 0.5 * s, 0.3 * s, GOLD, DARK, w * 0.6)


def bg_left():
    p = view()
    room_walls(p)
    sconce(p, *SCONCES["left"], 1.0, lit=True)
    # stool for the lamp
    p.ellipse(-4.6, -1.55, 1.3, 0.3, WOOD2, DARK, 4)
    for dx in (-0.9, 0.9):
        p.line(-4.6 + dx * 0.8, -1.6, -4.6 + dx, -3.2, WOOD3, 10)
    # side table with the ring box
    p.box(1.2, -1.55, 5.2, -1.8, WOOD, DARK, 4)
    for x in (1.5, 4.9):
        p.box(x - 0.12, -1.8, x + 0.12, -3.3, WOOD3)
    box_small(p, 3.2, -0.7, 1.0)
    save("bg_left", p)


def box_drawer(p, cx, top, s):
    """The ring box's drawer pulled out under its lid, whose rings stay as they were set:
    the dark slot it came from, its teal-lined tray and its front, `top` the lid's lower edge."""
    w = max(2.0, 5 * s)
    p.rect(cx, top - 0.12 * s, 3.0 * s, 0.25 * s, NIGHT, None)
    p.poly([(cx - 1.5 * s, top - 0.25 * s), (cx + 1.5 * s, top - 0.25 * s), (cx + 1.58 * s, top - 0.55 * s),
            (cx - 1.58 * s, top - 0.55 * s)], TEAL, DARK, w * 0.7)
    p.rect(cx, top - 0.8 * s, 3.3 * s, 0.5 * s, WOOD, DARK, w, r=0.03 * s)
    p.rect(cx, top - 0.8 * s, 0.5 * s, 0.16 * s, GOLD, DARK, w * 0.6)


def box_sprites():
    p = sprite_pic(3.4, 2.2)
    box_drawer(p, 0, -0.1, 1.0)
    save("box_open_small", p)
    for k in range(3):
        p = sprite_pic(2.6, 2.6)
        ring_drawing(p, 0, 0, 1.2, k, 0.0, width=10)
        save("ring%d_set" % (k + 1), p)
    colour_cues.group("Room9", "the rings", "a mark on each ring's rim, as above its socket", [
        colour_cues.state(name, colour_cues.layer("room9/ring%d_set.svg" % (k + 1), (260, 260)))
        for k, name in enumerate(("gold", "silver", "red"))])
    p = sprite_pic(13.4, 6.6)
    box_drawer(p, 0, -1.95, 4.0)
    save("box_open", p)
    # The left half of a ring, which turns it back, is a hotspot drawn as its arrow alone.
    p = sprite_pic(*TURN_BACK_SIZE)
    turn_arrow(p, -1, *TURN_BACK_ARROW)
    save("turn_back", p)
    p = sprite_pic(0.7, 0.7)
    turn_arrow(p, 1)
    save("turn_on", p)


# The hotspot over a ring's left half, and where its arrow stands in it, over the ring.
TURN_BACK_SIZE, TURN_BACK_ARROW = (1.2, 3.3), (-0.35, 1.3)


def turn_arrow(p, sx, cx=0, cy=0):
    """The small arrow over a ring's half that says which way a tap there turns it: a quarter
    arc over the top, its head pointing down the side, sx -1 on the left (anticlockwise),
    1 on the right (clockwise)."""
    pts = [(cx + sx * 0.25 * math.cos(math.radians(a)), cy + 0.25 * math.sin(math.radians(a)) - 0.08)
           for a in range(90, -1, -15)]
    p.poly(pts, None, DARK, 5, closed=False)
    tip = pts[-1]
    p.poly([(tip[0] - 0.11, tip[1] + 0.02), (tip[0] + 0.11, tip[1] + 0.02), (tip[0], tip[1] - 0.14)], DARK)


def bg_box():
    p = view()
    p.box(-9, 5.1, 9, -5.1, PANEL)
    for x in (-6.0, 0.0, 6.0):
        p.rect(x, 1.2, 5.0, 6.0, PANEL2, None, r=0.1)
    p.box(-9, -2.8, 9, -5.1, WOOD)
    p.rect(0, 0.2, 13.4, 6.6, WOOD, DARK, 7, r=0.2)
    p.rect(0, 0.45, 12.0, 4.4, WOOD2, DARK, 5, r=0.15)
    # each socket rimmed in the metal of the ring it takes, left to right as the rings' order
    for k, x in enumerate((-3.3, 0, 3.3)):
        p.circle(x, 0.45, 1.5, RING_COLOURS[k][0], DARK, 6)
        p.circle(x, 0.45, 1.3, NIGHT, DARK, 5)
        p.circle(x, 0.45, 1.0, "#231c29", None)
        p.circle(x, 2.25, 0.3, RING_COLOURS[k][0], DARK, 4)
        art.cue(p, d.RING_CUES[k], x, 2.25, 0.19, cue_ink(RING_COLOURS[k][0]))
    p.rect(0, -2.35, 1.6, 0.6, GOLD, DARK, 5, r=0.1)
    save("bg_box", p)
    colour_cues.group("Room9", "the box's sockets", "the ring's mark above each socket", [
        colour_cues.state(name, colour_cues.layer("room9/bg_box.svg", (1778, 1000)),
                          crop=colour_cues.view_crop(x, 1.2, 3.2, 3.0))
        for x, name in zip((-3.3, 0, 3.3), ("gold", "silver", "red"))])


def memo_slip():
    """The second memo lying in the open box, as the room and the box's lid view show it."""
    p = sprite_pic(1.0, 1.0)
    memo_paper(p, 0, 0, 0.8, 0.5)
    for k in range(3):
        p.line(-0.28, 0.12 - 0.12 * k, 0.28, 0.12 - 0.12 * k, METAL, 4)
    save("memo_slip", p)


def bg_box_inside():
    p = view()
    p.box(-9, 5.1, 9, -5.1, WOOD)
    p.rect(0, -0.2, 13.4, 6.8, WOOD2, DARK, 7, r=0.2)
    p.rect(0, -0.3, 12.2, 5.8, TEAL2, None, r=0.15)
    p.rect(0, -0.3, 11.4, 5.0, TEAL, None, r=0.15)
    save("bg_box_inside", p)


# --- items: icons, pick-ups and close-ups ---------------------------------------------------

def closed_book(p, cx, cy, s, w=LINE):
    p.rect(cx - 0.02 * s, cy - 0.02 * s, 0.62 * s, 0.78 * s, RED2, DARK, w, r=0.03 * s)
    p.rect(cx, cy, 0.6 * s, 0.76 * s, RED, DARK, w, r=0.03 * s)
    p.rect(cx - 0.25 * s, cy, 0.08 * s, 0.76 * s, RED2, None)
    p.rect(cx, cy + 0.12 * s, 0.3 * s, 0.16 * s, GOLD, DARK, w * 0.6)
    # the clasp with its keyhole
    p.rect(cx + 0.3 * s, cy - 0.02 * s, 0.16 * s, 0.2 * s, GOLD, DARK, w * 0.8, r=0.02 * s)
    p.circle(cx + 0.3 * s, cy, 0.025 * s, DARK)


def open_book(p, ring, s=1.0, w=1.0):
    """The book open on a 1 x 1 square (`s` of it, its lines `w` times as wide): its pages
    cut hollow, with the third ring or empty."""
    p.rect(0, -0.02 * s, 0.94 * s, 0.66 * s, RED2, DARK, 1.2 * w, r=0.03 * s)
    p.poly([(-0.44 * s, 0.28 * s), (-0.02 * s, 0.3 * s), (-0.02 * s, -0.32 * s), (-0.44 * s, -0.3 * s)], LIGHT, DARK, w)
    p.poly([(0.02 * s, 0.3 * s), (0.44 * s, 0.28 * s), (0.44 * s, -0.3 * s), (0.02 * s, -0.32 * s)], LIGHT, DARK, w)
    for k in range(5):
        p.line(-0.38 * s, (0.2 - 0.1 * k) * s, -0.08 * s, (0.2 - 0.1 * k) * s, METAL, 0.8 * w)
    p.rect(0.23 * s, -0.01 * s, 0.34 * s, 0.44 * s, "#7a5a3c", DARK, 0.8 * w, r=0.02 * s)
    if ring:
        ring_drawing(p, 0.23 * s, -0.01 * s, 0.14 * s, 2, d.RING_START[2], width=w)   # turned as it will sit in the lid


def item_drawings():
    def icon(name, draw):
        p = sprite_pic(1.0, 1.0)
        draw(p)
        save("icon_" + name, p)

    icon("skey1", lambda p: art.key(p, 0, 0, 0.62))
    icon("skey2", lambda p: art.key(p, 0, 0, 0.46, angle=-55, col=SILVER, col2=SILVER2))
    icon("lamp", lambda p: lamp_drawing(p, 0.05, -0.45, 0.9))

    def rod(p):
        p.line(-0.38, -0.38, 0.36, 0.36, DARK, 9)
        p.line(-0.38, -0.38, 0.36, 0.36, METAL, 5)
        p.line(0.3, 0.36, 0.4, 0.26, DARK, 6)     # the hook at its end
        p.circle(-0.38, -0.38, 0.06, WOOD, DARK, 2)
    icon("rod", rod)
    icon("book1", lambda p: closed_book(p, 0, 0, 1.0, 3))
    # open, its clasp undone: the hollow shows in the bar as in the close-up
    icon("book1_open", lambda p: open_book(p, False, 0.84, 2.4))
    for k in range(3):
        # each ring turned as it will sit in the box's lid, so it looks the same there
        icon("ring%d" % (k + 1), lambda p, k=k: ring_drawing(p, 0, 0, 0.36, k, d.RING_START[k], width=3))

    def memo(p, first, colours, shift=0.0):
        memo_paper(p, shift, -shift, 0.7, 0.56)
        memo_books(p, shift, -shift - 0.02, 0.2 if len(colours) == 3 else 0.24, first, colours)
    icon("memo1", lambda p: memo(p, 0, d.BOOK_ORDER[:d.MEMO_SPLIT]))

    def both(p):
        memo(p, 0, d.BOOK_ORDER[:d.MEMO_SPLIT], -0.06)
        memo(p, d.MEMO_SPLIT, d.BOOK_ORDER[d.MEMO_SPLIT:], 0.08)
    icon("memo2", both)
    # the second half alone, as it lies in the box
    icon_pic = sprite_pic(1.0, 1.0)
    memo(icon_pic, d.MEMO_SPLIT, d.BOOK_ORDER[d.MEMO_SPLIT:])
    save("memo_half2", icon_pic)

    # close-ups
    p = sprite_pic(1.0, 1.0)
    closed_book(p, 0, 0, 1.0, 1.4)
    save("closeup_book1", p)
    p = sprite_pic(1.0, 1.0)
    open_book(p, True)
    save("closeup_book2", p)
    p = sprite_pic(1.0, 1.0)
    open_book(p, False)
    save("closeup_book3", p)
    p = sprite_pic(1.0, 1.0)
    memo_paper(p, 0, 0, 0.86, 0.6)
    memo_books(p, 0, -0.02, 0.22, 0, d.BOOK_ORDER[:d.MEMO_SPLIT])
    save("closeup_memo1", p)
    # the two halves side by side: the slot holds them together
    p = sprite_pic(1.0, 1.0)
    memo_paper(p, -0.24, 0.02, 0.46, 0.56)
    memo_books(p, -0.24, 0.0, 0.155, 0, d.BOOK_ORDER[:d.MEMO_SPLIT])
    memo_paper(p, 0.24, -0.02, 0.46, 0.56)
    memo_books(p, 0.24, -0.04, 0.17, d.MEMO_SPLIT, d.BOOK_ORDER[d.MEMO_SPLIT:])
    save("closeup_memo2", p)


# --- things that are only themselves: each answers a tap and wiggles ---------------------------

def keepsake_pictures():
    # a regulator clock: its face above a case with the pendulum's bob
    p = sprite_pic(1.0, 1.9)
    p.rect(0, -0.15, 0.8, 1.5, WOOD, DARK, LINE, r=0.06)
    p.rect(0, -0.4, 0.45, 0.75, NIGHT, DARK, 3, r=0.04)
    p.line(0, -0.05, 0, -0.55, GOLD2, 3)
    p.circle(0, -0.6, 0.09, GOLD, DARK, 2)
    p.circle(0, 0.52, 0.4, WOOD, DARK, LINE)
    p.circle(0, 0.52, 0.31, LIGHT, DARK, 3)
    clock_hands(p, 0, 0.52, 0.31)
    save("clock", p)
    # hills at dusk in a gilt frame
    p = sprite_pic(1.5, 1.9)
    p.rect(0, 0, 1.4, 1.8, "#f3c98b", GOLD, 10)
    p.poly([(-0.6, -0.8), (-0.6, -0.2), (-0.1, 0.15), (0.25, -0.15), (0.6, 0.1), (0.6, -0.8)], LEAF2)
    p.circle(0.2, 0.45, 0.15, "#ffe29a")
    p.rect(0, 0, 1.45, 1.85, None, DARK, 3)
    save("painting_main", p)
    # velvet curtains either side of the window
    for name, sgn in (("curtain_l", -1), ("curtain_r", 1)):
        p = sprite_pic(1.3, 5.4)
        x0 = -sgn * 0.6
        p.poly([(x0, 2.67), (x0 + sgn * 1.2, 2.67), (x0 + sgn * 1.0, -2.68), (x0 + sgn * 0.2, -2.68)], PLUM2, DARK, 3)
        p.line(x0 + sgn * 0.6, 2.67, x0 + sgn * 0.55, -2.68, PLUM, 10)
        p.rect(x0 + sgn * 0.55, 0.2, 0.9, 0.2, GOLD, DARK, 2, r=0.08)   # the tie-back
        save(name, p)
    # the sofa and its two cushions
    p = sprite_pic(7.0, 4.1)
    p.rect(0, 0.83, 5.6, 2.4, RED2, DARK, 5, r=0.4)
    p.rect(0, -0.67, 6.3, 1.2, RED, DARK, 5, r=0.3)
    for x in (-3.1, 3.1):
        p.rect(x, -0.27, 0.7, 2.1, RED, DARK, 5, r=0.3)
    p.box(-3.0, -1.27, 3.0, -2.02, RED2, DARK, 5)
    p.rect(-1.3, 0.13, 1.3, 1.0, GOLD, DARK, 4, r=0.3)
    p.rect(1.3, 0.13, 1.3, 1.0, TEAL, DARK, 4, r=0.3)
    save("sofa", p)
    # a tall mirror
    p = sprite_pic(1.9, 4.3)
    p.rect(0, 0, 1.8, 4.2, WOOD2, DARK, 5, r=0.9)
    p.rect(0, 0, 1.4, 3.8, SKY, None, r=0.7)
    p.line(-0.3, 1.2, 0.3, 1.8, "#ffffff", 8)
    save("mirror", p)
    # an old map of the coast
    p = sprite_pic(2.5, 1.7)
    p.rect(0, 0, 2.4, 1.6, "#efe2c2", WOOD, 6)
    p.poly([(-1.0, -0.65), (-0.9, 0.1), (-0.4, 0.35), (0.1, 0.0), (0.5, 0.4), (1.0, 0.55), (1.0, -0.65)], SEA)
    p.rect(0, 0, 2.45, 1.65, None, DARK, 3)
    save("painting_left", p)
    # a print of mountains, and a plant in its pot
    p = sprite_pic(2.7, 2.1)
    p.rect(0, 0, 2.6, 2.0, LIGHT, WOOD, 8)
    p.poly([(-1.1, -0.8), (-0.3, 0.3), (0.3, -0.4), (1.1, 0.7), (1.1, -0.8)], TEAL)
    p.rect(0, 0, 2.65, 2.05, None, DARK, 3)
    save("painting_cabinet", p)
    p = sprite_pic(1.9, 3.6)
    p.poly([(-0.7, -0.45), (0.7, -0.45), (0.4, -1.75), (-0.4, -1.75)], "#c0643f", DARK, 4)
    for dx, h in ((-0.5, 1.6), (0.0, 2.2), (0.5, 1.4)):
        p.poly([(0, -0.45), (dx - 0.3, -0.45 + h * 0.6), (dx, -0.45 + h), (dx + 0.3, -0.45 + h * 0.6)], LEAF, DARK, 3)
    save("plant", p)
    # a cup of pens on the desk
    p = sprite_pic(1.1, 2.0)
    pen_cup(p, 0, -1.0, 1.0)
    save("pens", p)


def main():
    keepsake_pictures(); bg_main(); main_sprites(); bg_window(); window_sprites(); bg_desk(); desk_sprites(); bg_shelf()
    bg_desk_panel(); wheel_sprites(); bg_panel_inside(); bg_cabinet_a(); book_sprites(); bg_cabinet()
    bg_cabinet_b(); panel_sprites(); bg_cabinet_b_inside(); bg_left(); box_sprites(); bg_box(); bg_box_inside(); memo_slip()
    item_drawings()


def card():
    """The inside of this room's card on the room-select screen: the study's striped wall and
    wainscot, the desk with its lit lamp, the clock and the bookshelf with its labelled books
    and the hinges it swings on."""
    stripes = "".join(f'<rect x="{x}" y="24" width="7" height="126" fill="{PAPER2}"/>' for x in range(34, 388, 30))
    spines = "".join(f'<rect x="{262 + 24 * k}" y="104" width="18" height="40" fill="{c}" stroke="{DARK}" stroke-width="2"/>'
                     f'<rect x="{265 + 24 * k}" y="118" width="12" height="9" fill="{LIGHT}"/>'
                     for k, c in enumerate((RED, TEAL, GOLD, PLUM)))
    return art.card_room(PAPER, BOARDS, (
        stripes +
        f'<rect x="24" y="150" width="364" height="44" fill="{PANEL}"/>'
        f'<rect x="24" y="148" width="364" height="5" fill="{WOOD3}"/>'
        f'<ellipse cx="110" cy="120" rx="70" ry="44" fill="{WARM}" fill-opacity="0.45"/>'
        f'<rect x="48" y="160" width="170" height="12" fill="{WOOD}" stroke="{DARK}" stroke-width="3"/>'
        f'<rect x="58" y="172" width="10" height="70" fill="{WOOD3}"/><rect x="198" y="172" width="10" height="70" fill="{WOOD3}"/>'
        f'<rect x="96" y="100" width="40" height="28" fill="{LIGHT}" stroke="{DARK}" stroke-width="2"/>'
        f'<polygon points="66,118 92,104 100,118 76,130" fill="{TEAL}" stroke="{DARK}" stroke-width="3"/>'
        f'<line x1="82" y1="124" x2="74" y2="158" stroke="{DARK}" stroke-width="4"/>'
        f'<ellipse cx="74" cy="158" rx="14" ry="4" fill="{WOOD3}"/>'
        f'<rect x="220" y="60" width="22" height="50" rx="3" fill="{WOOD}" stroke="{DARK}" stroke-width="3"/>'
        f'<circle cx="231" cy="72" r="8" fill="{LIGHT}" stroke="{DARK}" stroke-width="2"/>'
        f'<line x1="231" y1="72" x2="231" y2="66" stroke="{DARK}" stroke-width="1.5"/>'
        f'<line x1="231" y1="72" x2="{231 + 4 * math.sin(math.radians(30 * d.DESK_CODE[1])):.1f}" '
        f'y2="{72 - 4 * math.cos(math.radians(30 * d.DESK_CODE[1])):.1f}" stroke="{DARK}" stroke-width="2"/>'
        f'<rect x="252" y="50" width="116" height="200" fill="{WOOD}" stroke="{DARK}" stroke-width="4"/>'
        f'<rect x="258" y="56" width="104" height="188" fill="{WOOD3}"/>'
        f'<rect x="258" y="144" width="104" height="6" fill="{WOOD2}"/>'
        f'<rect x="258" y="98" width="104" height="6" fill="{WOOD2}"/>'
        f'<rect x="258" y="196" width="104" height="6" fill="{WOOD2}"/>' + spines +
        # on the frame's edge, clear of the card's badge above and its rim below
        "".join(f'<rect x="361" y="{y}" width="7" height="20" fill="{GOLD2}" stroke="{DARK}" stroke-width="1.5"/>'
                for y in (108, 176)) +
        f'<rect x="60" y="226" width="150" height="30" fill="{RUG}"/>'))

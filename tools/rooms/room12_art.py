#!/usr/bin/env python3
"""Draws Room 12's pictures into assets/art/room12/ with the art kit. The clues are drawn from
the room's description (rooms/room12.py): the memo's digits, the sticker's beans, the mug's
arrows, the note's letters and the printed page's coloured digits are the answers the locks
test. Furniture is drawn where the scene's PLACE puts the sprites over it."""
import calendar

from kit import art, colour_cues
from kit.art import *  # noqa: F401,F403 - the palette and the picture helpers
from rooms import room12 as d
from rooms.room12_scene import (EXIT_PANEL_AT, EXIT_SCALE, BAY_AT, CABINET_C_SWING, COUNTER_DOOR_SWING, CUPBOARD_SWING, DRAWER_TRAY, PANEL_SLOT, COFFEE_X, COFFEE_Y, RUN_X, TURN_LAMP_X, TURN_LAMP_Y, CABINET_DRAWER_FRONT, CABINET_DRAWER_LINING, DESK_MONITOR_SCALE, DESK_SCREEN, DOOR_WHEEL_X, LETTER_X,
                                 LETTER_Y, MACHINE_SCALE, PLACE, SAFE_SCALE, WHEEL_X)

SCREEN, SCREEN2 = "#263238", "#1b2429"
# An office, not a home: cool grey-blue walls under a ceiling of lit panels, a slate carpet
# of square tiles, a grey skirting. The wood stays on the furniture.
OFFICE_WALL, OFFICE_WALL2 = "#dfe5ea", "#cdd6de"
CARPET, CARPET2 = "#5f6d7a", "#54616d"
SKIRTING = "#8a949c"
CEILING, CEILING_LIT = "#f1f3f4", "#fdfdf6"
GLOW = "#99ff99"
BEAN = {"red": RED, "teal": TEAL, "gold": GOLD}
BEAN2 = {"red": RED2, "teal": TEAL2, "gold": GOLD2}
INK = {k: c.hex() for k, c in d.DOOR_COLOUR.items()}
PENCIL = "#6b6670"
MARKER = "#5c6670"   # the whiteboard's one marker
GLASS = "#e6eef2"
JAR_FILLS = ("#f7f4ea", "#6b4a35", "#c9a77c", "#fbfbf8")   # sugar, tea, biscuits, salt



def save(name, pic):
    art.save("room12", name, pic)


def where(name):
    return PLACE[name][1], PLACE[name][2]


# --- strokes for the clues: digits and letters drawn as lines, no <text> ----------------------

GLYPHS = {
    "0": [[(0, 0), (1, 0), (1, 1.6), (0, 1.6), (0, 0)]],
    "1": [[(0.25, 1.25), (0.55, 1.6), (0.55, 0)], [(0.2, 0), (0.9, 0)]],
    "2": [[(0, 1.6), (1, 1.6), (1, 0.8), (0, 0.8), (0, 0), (1, 0)]],
    "3": [[(0, 1.6), (1, 1.6), (0.35, 0.9), (0.75, 0.9), (1, 0.6), (1, 0.3), (0.75, 0), (0, 0)]],
    "4": [[(0.8, 0), (0.8, 1.6), (0, 0.5), (1, 0.5)]],
    "5": [[(1, 1.6), (0, 1.6), (0, 0.85), (1, 0.85), (1, 0), (0, 0)]],
    "6": [[(1, 1.6), (0, 1.6), (0, 0), (1, 0), (1, 0.8), (0, 0.8)]],
    "7": [[(0, 1.6), (1, 1.6), (0.4, 0)]],
    "8": [[(0, 0), (1, 0), (1, 1.6), (0, 1.6), (0, 0)], [(0, 0.8), (1, 0.8)]],
    "9": [[(1, 0.8), (0, 0.8), (0, 1.6), (1, 1.6), (1, 0), (0, 0)]],
    "L": [[(0, 1.6), (0, 0), (1, 0)]],
    "H": [[(0, 1.6), (0, 0)], [(1, 1.6), (1, 0)], [(0, 0.8), (1, 0.8)]],
    "T": [[(0, 1.6), (1, 1.6)], [(0.5, 1.6), (0.5, 0)]],
}


def glyph(p, ch, cx, cy, h, colour, width):
    """One character of height h centred at (cx, cy), in a picture's y-up coordinates."""
    s = h / 1.6
    for stroke in GLYPHS[str(ch)]:
        p.poly([(cx + (x - 0.5) * s, cy + (y - 0.8) * s) for x, y in stroke], None, colour, width, closed=False)


def glyph_row(p, chars, cx, cy, h, gap, colours, width):
    n = len(chars)
    for k, ch in enumerate(chars):
        glyph(p, ch, cx + (k - (n - 1) / 2) * gap, cy, h, colours[k] if isinstance(colours, (list, tuple)) else colours,
              width)


def arrow(p, cx, cy, size, right, colour, width):
    sgn = 1 if right else -1
    p.line(cx - sgn * size / 2, cy, cx + sgn * size / 2, cy, colour, width)
    p.poly([(cx + sgn * size * 0.1, cy + size * 0.32), (cx + sgn * size / 2, cy), (cx + sgn * size * 0.1, cy - size * 0.32)],
           None, colour, width, closed=False)


# --- shared furniture ---------------------------------------------------------------------

def room_walls(p, floor_y=-2.7, wall=OFFICE_WALL, wall2=OFFICE_WALL2):
    """The office's walls, ceiling panels and carpet, for a view whose floor starts at floor_y."""
    p.box(-9, 5.1, 9, floor_y, wall)
    for k in range(-9, 10, 3):                       # the wall's board seams
        p.line(k + 1.5, 4.4, k + 1.5, floor_y, wall2, 4)
    p.box(-9, 5.1, 9, 4.4, CEILING, DARK, 3)
    # lit ceiling panels, flush and without a rim: part of the ceiling, not a thing to tap
    # (the ceiling lies under a phone's banner, where nothing takes a tap)
    for k in range(-6, 9, 6):
        p.rect(k, 4.75, 2.6, 0.42, CEILING_LIT, None)
    p.box(-9, floor_y, 9, -5.1, CARPET)
    y = floor_y - 0.6
    while y > -5.1:                                  # carpet tiles, in rows toward the player
        p.line(-9, y, 9, y, CARPET2, 4)
        y -= 0.9
    for k in range(-9, 10, 2):
        p.line(k, floor_y, k * 1.25, -5.1, CARPET2, 4)
    p.box(-9, floor_y + 0.16, 9, floor_y - 0.02, SKIRTING)


def printer_drawing(p, cx, cy, s, opened=False, tray_paper=False):
    """The printer: body 5.4 x 2.4 at scale 1 around (cx, cy), an input tray up behind it,
    the output slot in front."""
    w = max(2.0, LINE * s)
    if tray_paper:
        p.rect(cx, cy + 2.05 * s, 2.6 * s, 1.3 * s, LIGHT, DARK, w * 0.7)
    p.poly([(cx - 1.8 * s, cy + 1.0 * s), (cx - 1.5 * s, cy + 1.9 * s), (cx + 1.5 * s, cy + 1.9 * s),
            (cx + 1.8 * s, cy + 1.0 * s)], METAL2, DARK, w)
    p.rect(cx, cy + 0.1 * s, 5.4 * s, 2.4 * s, LIGHT, DARK, w, r=0.3 * s)
    p.rect(cx, cy + 1.1 * s, 5.4 * s, 0.4 * s, METAL, DARK, w, r=0.15 * s)
    p.rect(cx + 1.9 * s, cy + 0.35 * s, 0.9 * s, 0.45 * s, SCREEN, None, r=0.08 * s)
    # Done printing, the printer keeps its shape: its lamp turns green, the page lies in front.
    p.circle(cx + 1.9 * s, cy - 0.4 * s, 0.15 * s, GREEN if opened else METAL2)
    p.rect(cx - 0.3 * s, cy - 0.75 * s, 3.6 * s, 0.28 * s, DARK, None, r=0.1 * s)


def locked_screen(p, cx, cy, s):
    """The terminal's locked screen, 7.6 x 4.6 at scale 1 around (cx, cy): three letter boxes,
    each with its up and down keys, and a padlock. The close view draws its letters over it."""
    sx, sy = where("screen")[0]
    w, h = where("screen")[1]
    p.rect(cx, cy, w * s, h * s, SCREEN, None)
    lw = max(2.0, 4 * s)
    for x in LETTER_X:
        lx, ly = cx + (x - sx) * s, cy + (LETTER_Y - sy) * s
        p.rect(lx, ly, 1.5 * s, 1.75 * s, SCREEN2, GLOW, lw, r=0.1 * s)
        for dy in (1.45, -1.45):                    # the pressed key left under each key
            p.rect(lx, ly + dy * s, 1.3 * s, 0.7 * s, "#1f3325", None, r=0.12 * s)
            if s < 1:                               # from afar the keys are part of the screen
                p.rect(lx, ly + dy * s, 1.3 * s, 0.65 * s, "#3f6b4d", GLOW, lw, r=0.12 * s)
    if s < 1:
        p.rect(cx, cy - 1.85 * s, 2.8 * s, 0.7 * s, "#3f6b4d", GLOW, lw, r=0.3 * s)  # the tick
    p.rect(cx + 3.2 * s, cy - 1.75 * s, 0.7 * s, 0.55 * s, GLOW, None, r=0.08 * s)
    p.path("M%.1f %.1f a %.1f %.1f 0 0 1 %.1f 0" % (p.X(cx + 2.98 * s), p.Y(cy - 1.47 * s), 22 * s, 22 * s, 44 * s),
           None, GLOW, max(2.0, 7 * s))


def unlocked_screen(p, cx, cy, s):
    """The unlocked screen: a title bar and the document ready to print."""
    w, h = where("screen")[1]
    p.rect(cx, cy, w * s, h * s, "#24402e", None)
    p.rect(cx, cy + 1.5 * s, (w - 0.8) * s, 0.5 * s, GREEN, None, r=0.1 * s)
    p.rect(cx, cy + 0.4 * s, 2.2 * s, 1.6 * s, LIGHT, DARK, max(2.0, 3 * s))
    for k in range(3):
        p.line(cx - 0.7 * s, cy + (0.8 - 0.35 * k) * s, cx + 0.7 * s, cy + (0.8 - 0.35 * k) * s, METAL2,
               max(2.0, 6 * s))


def print_button(p, cx, cy, s):
    """The unlocked screen's green button with a printer on it, 3.3 x 1.2 at scale 1."""
    p.rect(cx, cy, 3.3 * s, 1.2 * s, GREEN, DARK, max(2.0, 5 * s), r=0.3 * s)
    printer_drawing(p, cx, cy - 0.1 * s, 0.14 * s)


def monitor_drawing(p, cx, cy, s, screen=SCREEN):
    w = max(2.0, LINE * s)
    p.rect(cx, cy - 2.15 * s, 1.0 * s, 0.9 * s, METAL2, DARK, w)
    p.rect(cx, cy - 2.6 * s, 2.8 * s, 0.25 * s, METAL, DARK, w, r=0.1 * s)
    p.rect(cx, cy, 8.6 * s, 5.6 * s, DARK, DARK, w, r=0.3 * s)
    p.rect(cx, cy + 0.1 * s, 7.8 * s, 4.8 * s, screen, None, r=0.1 * s)


def machine_drawing(p, cx, cy, s):
    """The coffee machine, 7 x 7.4 at scale 1 around (cx, cy): a tank on top, a panel at
    the upper right, the cup bay below."""
    w = max(2.0, LINE * s)
    p.rect(cx, cy, 7.0 * s, 7.4 * s, METAL2, DARK, w, r=0.4 * s)
    p.rect(cx - 0.3 * s, cy + 3.1 * s, 6.0 * s, 1.0 * s, RED2, DARK, w, r=0.3 * s)
    # the panel, inside the machine's right edge
    p.rect(cx + 2.2 * s, cy + 1.3 * s, 2.4 * s, 1.7 * s, DARK, None, r=0.2 * s)
    for k, c in enumerate((RED, TEAL, GOLD)):
        p.circle(cx + (1.45 + 0.75 * k) * s, cy + 1.05 * s, 0.22 * s, c)
    p.rect(cx + 2.2 * s, cy + 1.75 * s, 1.9 * s, 0.5 * s, SCREEN2, None, r=0.1 * s)
    p.circle(cx + 2.3 * s, cy - 0.05 * s, 0.3 * s, "#4a4152", DARK, w * 0.6)
    # the bay, its door closed
    p.rect(cx - 1.0 * s, cy - 1.6 * s, 3.4 * s, 2.9 * s, "#4a4152", DARK, w, r=0.2 * s)
    p.rect(cx - 1.0 * s, cy - 1.6 * s, 3.0 * s, 2.5 * s, METAL, DARK, w * 0.6, r=0.15 * s)
    p.rect(cx - 1.0 * s, cy - 1.6 * s, 1.4 * s, 0.22 * s, METAL2, None, r=0.1 * s)
    p.rect(cx, cy - 3.45 * s, 6.6 * s, 0.4 * s, DARK, None, r=0.1 * s)


def safe_drawing(p, cx, cy, s, dial=True):
    w = max(2.0, LINE * s)
    p.rect(cx, cy, 8.4 * s, 6.6 * s, METAL2, DARK, w, r=0.3 * s)
    p.rect(cx, cy, 7.4 * s, 5.6 * s, METAL, DARK, w * 0.6, r=0.2 * s)
    p.rect(cx + 2.9 * s, cy - 1.6 * s, 0.35 * s, 1.4 * s, DARK, None, r=0.1 * s)
    for sy in (2.3, -2.3):
        p.rect(cx - 3.9 * s, cy + sy * s, 0.3 * s, 0.9 * s, DARK, None)
    # the row of lamps over the dial, dark until the turns light them
    (_, door_y), _ = where("safe_door")
    for lx in TURN_LAMP_X:
        p.circle(cx + lx * s, cy + (TURN_LAMP_Y - door_y) * s, 0.16 * s, "#3d4449", DARK, w * 0.5)
    if dial:
        dial_drawing(p, cx, cy + 0.3 * s, s * 1.7)


def dial_drawing(p, cx, cy, r):
    w = max(2.0, LINE * r / 1.7)
    p.circle(cx, cy, r, DARK, DARK, w)
    p.circle(cx, cy, r * 0.88, "#5d6870", None)
    # a tick for each place a turn stops at, so one tap moves the dial by one tick
    for k in range(360 // d.TURN_DEGREES):
        import math
        a = math.radians(90 - d.TURN_DEGREES * k)
        p.line(cx + math.cos(a) * r * 0.72, cy + math.sin(a) * r * 0.72, cx + math.cos(a) * r * 0.84,
               cy + math.sin(a) * r * 0.84, LIGHT, w * 0.8)
    p.circle(cx, cy, r * 0.4, METAL, DARK, w)


DRAWER_KEYHOLES = ((0.75, "red"), (-0.7, "teal"))  # drawer a above, b below


def cabinet_b_drawing(p, cx, cy, s):
    w = max(2.0, LINE * s)
    p.rect(cx, cy, 5.8 * s, 3.2 * s, WOOD, DARK, w, r=0.15 * s)
    p.rect(cx, cy + 1.7 * s, 6.2 * s, 0.3 * s, WOOD3, DARK, w, r=0.1 * s)
    for dy, name in DRAWER_KEYHOLES:
        col = BEAN[name]
        p.rect(cx, cy + dy * s, 5.2 * s, 1.25 * s, WOOD2, DARK, w, r=0.1 * s)
        p.rect(cx - 1.3 * s, cy + dy * s, 1.4 * s, 0.2 * s, GOLD, DARK, w * 0.5)
        p.circle(cx + 1.3 * s, cy + dy * s, 0.3 * s, col, DARK, w * 0.6)
        p.rect(cx + 1.3 * s, cy + (dy - 0.05) * s, 0.08 * s, 0.22 * s, DARK, None)
        # the keyhole's colour as a mark too, as on its key's tag
        p.circle(cx + 2.0 * s, cy + dy * s, 0.26 * s, col, DARK, w * 0.5)
        art.cue(p, d.CUES[name], cx + 2.0 * s, cy + dy * s, 0.16 * s, cue_ink(col))


def cabinet_c_drawing(p, cx, cy, s):
    w = max(2.0, LINE * s)
    p.rect(cx, cy, 4.2 * s, 6.6 * s, WOOD3, DARK, w, r=0.15 * s)
    p.rect(cx + 0.3 * s, cy - 0.1 * s, 3.2 * s, 6.0 * s, WOOD, DARK, w * 0.7, r=0.1 * s)
    # the keypad on the frame's own strip, clear of the door, so the open cabinet keeps it
    # beside its doorway and not over its shelves
    p.rect(cx - 1.7 * s, cy + 0.4 * s, 0.55 * s, 1.0 * s, METAL, DARK, w * 0.7, r=0.08 * s)
    for k in range(4):
        p.rect(cx - 1.7 * s, cy + (0.75 - 0.22 * k) * s, 0.36 * s, 0.12 * s, SCREEN, None)
    # the handle by the keypad, away from the hinge on the right, as its close view has it
    p.rect(cx - 0.95 * s, cy - 0.1 * s, 0.15 * s, 0.9 * s, GOLD, None)


def side_table(p, cx, cy, s=1.0):
    p.rect(cx, cy + 0.9 * s, 3.0 * s, 0.3 * s, WOOD2, DARK, 4, r=0.08)
    p.rect(cx - 1.2 * s, cy - 0.15 * s, 0.22 * s, 1.9 * s, WOOD, DARK, 3)
    p.rect(cx + 1.2 * s, cy - 0.15 * s, 0.22 * s, 1.9 * s, WOOD, DARK, 3)


def door_drawing(p, cx, cy, w, h, lw=5):
    p.rect(cx, cy, w + 0.4, h + 0.3, WOOD3, None)
    p.rect(cx, cy - 0.1, w, h, TEAL2, DARK, lw, r=0.08)
    p.rect(cx, cy + h * 0.2, w * 0.7, h * 0.32, TEAL, None, r=0.08)
    p.rect(cx, cy - h * 0.22, w * 0.7, h * 0.32, TEAL, None, r=0.08)
    p.circle(cx + w * 0.36, cy - 0.1, w * 0.07, GOLD, DARK, lw * 0.6)


def plant(p, cx, base, s=1.0):
    p.poly([(cx - 0.5 * s, base), (cx - 0.65 * s, base + 0.9 * s), (cx + 0.65 * s, base + 0.9 * s), (cx + 0.5 * s, base)],
           RED2, DARK, 4)
    for dx, top in ((-0.6, 2.0), (0, 2.5), (0.6, 1.9), (-0.25, 2.2), (0.3, 2.3)):
        p.poly([(cx, base + 0.9 * s), (cx + dx * s - 0.2 * s, base + top * s * 0.8), (cx + dx * s, base + top * s),
                (cx + dx * s + 0.2 * s, base + top * s * 0.8)], LEAF if dx <= 0 else LEAF2, None)


# --- backgrounds ------------------------------------------------------------------------

def bg_main():
    p = Pic(17.78, 10, view=True)
    room_walls(p)
    (x, y), (w, h) = where("door")
    door_drawing(p, x, y, w, h)
    (x, y), (w, h) = where("side_table")
    side_table(p, x, y)
    p.circle(x + 0.8, y + 2.0, 1.05, "#fff3b0", None, opacity=0.35)   # the lamp's glow: it is left on
    p.ellipse(x + 0.6, y + 1.08, 1.2, 0.14, "#fff3b0", None, opacity=0.7)   # its light on the table
    p.rect(x + 0.8, y + 1.45, 0.5, 0.8, GOLD, DARK, 3)      # a lamp on the table
    p.poly([(x + 0.35, y + 1.85), (x + 1.25, y + 1.85), (x + 1.05, y + 2.45), (x + 0.55, y + 2.45)], "#fff8d0", DARK, 3)
    p.ellipse(x + 0.8, y + 1.85, 0.4, 0.08, "#ffe27a", None)   # the bulb's light under the shade
    (x, y), (_, h) = where("plant")
    plant(p, x, y - h / 2 + 0.05, 1.05)
    (x, y), (w, h) = where("notice_board")
    notice_board(p, x, y, w, h)
    p.ellipse(0.5, -4.0, 5.0, 0.7, TEAL2, None, opacity=0.5)   # the mat at the door
    save("bg_main", p)


NOTE_PAPER = {"notice_retire": LIGHT, "notice_cake": "#fdf3a8", "notice_drill": SKY}
NOTE_TILT = {"notice_retire": -5, "notice_cake": 4, "notice_drill": 2}


def notice_board(p, cx, cy, w, h):
    """A cork board of pinned notes by the door, each a tap of its own. The cake's note shows
    the slice the memo draws, and its hour: half of the memo's reading."""
    p.rect(cx, cy, w, h, "#c9a36b", WOOD3, 8, r=0.05)
    for name, col in NOTE_PAPER.items():
        (x, y), (nw, nh) = where(name)

        def note(x=x, y=y, nw=nw, nh=nh, name=name, col=col):
            p.rect(x, y, nw - 0.1, nh - 0.1, col, DARK, 2)
            if name == "notice_cake":
                cake(p, x - nw * 0.2, y - nh * 0.08, 0.36)
                glyph(p, d.CAKE_HOUR, x + nw * 0.22, y - nh * 0.08, 0.34, DARK, 3)
            else:
                for k in range(3 if name == "notice_retire" else 2):
                    yy = y + nh * 0.12 - k * nh * 0.2
                    p.line(x - nw * 0.3, yy, x + nw * (0.3 - 0.12 * k), yy, METAL2, 4)
        p.group("rotate(%d %.1f %.1f)" % (NOTE_TILT[name], p.X(x), p.Y(y)), note)
        p.circle(x, y + nh / 2 - 0.12, 0.07, RED)


def cake(p, cx, cy, s, ink=DARK, fill=True, lw=None):
    """A slice of cake with one candle, about s across: the same on the memo and the board."""
    lw = lw or max(2.0, 6 * s)
    p.rect(cx, cy - 0.1 * s, s, 0.5 * s, "#f4d9a8" if fill else None, ink, lw, r=0.04 * s)
    p.rect(cx, cy + 0.17 * s, s, 0.14 * s, "#f3a6bf" if fill else None, ink, lw, r=0.04 * s)
    p.rect(cx, cy + 0.42 * s, 0.1 * s, 0.36 * s, SKY if fill else None, ink, lw * 0.7)
    p.circle(cx, cy + 0.68 * s, 0.07 * s, GOLD if fill else None, ink, lw * 0.5)


def calendar_sheet(p, cx, cy, w, h, lw, ink=DARK, fill=True, month=True):
    """A month's sheet, Sunday first, with the last day ringed; on the wall it shows the
    month's number too. The memo draws a small one with the same ring."""
    p.rect(cx, cy, w, h, LIGHT if fill else None, ink, lw)
    p.rect(cx, cy + h / 2 - h * 0.11, w, h * 0.22, RED if fill else None, None if fill else ink, lw * 0.5)
    weeks = calendar.Calendar(firstweekday=6).monthdayscalendar(d.CALENDAR_YEAR, d.LAST_MONTH)
    left = cx - w / 2 + (w * 0.3 if month else w * 0.08)
    cw, top = (cx + w / 2 - w * 0.05 - left) / 7, cy + h / 2 - h * 0.3
    ch = (top - (cy - h / 2 + h * 0.06)) / len(weeks)
    if not month:   # the memo's sketch: the sheet and its ring, too small for the days
        p.ellipse(cx, cy - h * 0.12, w * 0.2, h * 0.22, None, RED if fill else ink, lw)
        return
    glyph(p, d.LAST_MONTH, cx - w / 2 + w * 0.15, cy - h * 0.1, h * 0.45, DARK, 5)
    for row, week in enumerate(weeks):
        for col, day in enumerate(week):
            if not day:
                continue
            x, y = left + (col + 0.5) * cw, top - (row + 0.5) * ch
            if day == d.LAST_DAY:
                p.ellipse(x, y, cw * 0.5, ch * 0.55, None, RED if fill else ink, lw * 0.9)
            p.line(x - cw * 0.22, y, x + cw * 0.22, y, METAL2 if fill else ink, max(1.5, lw * 0.5))


def bg_desk():
    p = Pic(17.78, 10, view=True)
    room_walls(p)
    p.rect(0.2, -0.95, 14.6, 0.4, WOOD2, DARK, 5, r=0.1)   # desk top at y = -0.75
    p.box(-6.6, -1.15, -6.2, -3.6, WOOD, DARK, 4)
    p.box(6.6, -1.15, 7.0, -3.6, WOOD, DARK, 4)
    p.box(2.8, -1.15, 6.6, -3.0, WOOD, DARK, 4)
    for name in ("desk_drawer1", "desk_drawer2"):
        (x0, y0), (w, h) = where(name)
        p.rect(x0, y0, w, h, WOOD2, WOOD3, 3)
        p.rect(x0, y0, 0.7, 0.12, GOLD)
    (x, y), _ = where("monitor")
    monitor_drawing(p, x, y, DESK_MONITOR_SCALE)
    locked_screen(p, *DESK_SCREEN[0], DESK_MONITOR_SCALE)   # lit, as its close view shows it
    (x, y), _ = where("printer")
    printer_drawing(p, x, y, 0.62)
    (x, y), _ = where("pencil_cup")
    for dx, col in ((-0.2, GOLD), (0.1, RED), (0.3, TEAL)):
        p.line(x + dx, y + 0.3, x + dx * 1.6, y + 1.2, col, 10)
    p.rect(x, y, 0.9, 1.0, TEAL, DARK, 4, r=0.1)
    (x, y), (w, h) = where("calendar")            # the month, with Mr Ota's last day ringed
    calendar_sheet(p, x, y, w, h, 4)
    save("bg_desk", p)


def bg_kitchen():
    p = Pic(17.78, 10, view=True)
    room_walls(p)
    p.box(-8.0, -0.6, 8.0, -3.4, WOOD, DARK, 5)           # counter
    p.box(-8.2, -0.4, 8.2, -0.7, LIGHT, DARK, 5)
    for name in ("counter_door1", "counter_door2"):
        (x0, y0), (w, h) = where(name)
        p.rect(x0, y0, w, h, WOOD2, WOOD3, 4, r=0.1)
        p.rect(x0, y0 + 0.8, 0.9, 0.14, GOLD)
    (x, y), _ = where("machine")
    machine_drawing(p, x, y, MACHINE_SCALE)
    (x, y), _ = where("safe")
    p.rect(x, y, 3.0, 2.7, "#5a3a28", None)
    safe_drawing(p, x, y, SAFE_SCALE)
    # shelf of jars
    p.box(1.0, 2.3, 7.0, 2.1, WOOD2, DARK, 4)
    # clear glass, each filled with what it keeps in its own plain shade: no colour here
    # to be read as the coffee buttons'
    for k, fill in enumerate(JAR_FILLS):
        x = 1.8 + 1.45 * k
        p.rect(x, 2.8, 0.9, 1.0, GLASS, DARK, 4, r=0.15)
        p.rect(x, 2.62, 0.74, 0.5, fill, None, r=0.1)
        p.rect(x, 3.35, 0.7, 0.15, WOOD3, None)
    save("bg_kitchen", p)


def bg_cabinets():
    p = Pic(17.78, 10, view=True)
    room_walls(p)
    (x, y), _ = where("cabinet_b")
    cabinet_b_drawing(p, x, y, 1.0)
    colour_cues.group("Room12", "the low cabinet's keyholes", "a mark beside each keyhole, as on its key's tag", [
        colour_cues.state(name, colour_cues.layer("room12/bg_cabinets.svg", (1778, 1000)),
                          crop=colour_cues.view_crop(x + 1.65, y + dy, 1.4, 1.0)) for dy, name in DRAWER_KEYHOLES])
    (x, y), (w, h) = where("letter_tray")
    letter_tray(p, x, y, w, h)
    (x, y), (w, h) = where("phone")
    desk_phone(p, x, y, w, h)
    (x, y), _ = where("cabinet_c")
    cabinet_c_drawing(p, x, y, 1.0)
    (x, y), (w, h) = where("whiteboard")
    whiteboard(p, x, y, w, h)
    save("bg_cabinets", p)


def letter_tray(p, cx, cy, w, h):
    """Two stacked trays of letters on the low cabinet."""
    for k in range(2):
        y = cy - h / 4 + k * h / 2
        p.rect(cx, y + 0.08, w * 0.8, h * 0.3, LIGHT, DARK, 2)
        p.rect(cx, y - 0.05, w, h * 0.28, METAL2, DARK, 4, r=0.05)


def desk_phone(p, cx, cy, w, h):
    """An office phone: the handset on its body, a grid of keys with no numbers."""
    p.rect(cx, cy - h * 0.15, w, h * 0.7, "#3d4449", DARK, 4, r=0.12)
    p.rect(cx - w * 0.28, cy + h * 0.22, w * 0.4, h * 0.45, DARK, None, r=0.15)   # the handset
    for r in range(3):
        for c in range(3):
            p.rect(cx + w * (0.1 + 0.12 * c), cy - h * (0.05 + 0.15 * r), w * 0.08, h * 0.09, METAL, None)


def whiteboard(p, cx, cy, w, h):
    """A whiteboard with a plan of the week in one grey marker: boxes and lines, no words,
    the first two ticked off and the last underlined (lock everything up)."""
    p.rect(cx, cy, w, h, LIGHT, METAL2, 8, r=0.05)
    for k in range(3):
        y = cy + h * 0.28 - k * h * 0.28
        bx, bs = cx - w * 0.32, w * 0.14
        p.rect(bx, y, bs, h * 0.14, None, MARKER, 5)
        if k < 2:
            p.line(bx - bs * 0.3, y, bx - bs * 0.05, y - h * 0.06, MARKER, 4)
            p.line(bx - bs * 0.05, y - h * 0.06, bx + bs * 0.35, y + h * 0.07, MARKER, 4)
        p.line(cx - w * 0.16, y, cx + w * (0.35 - 0.12 * k), y, MARKER, 6)
    p.line(cx - w * 0.16, y - h * 0.1, cx + w * 0.11, y - h * 0.1, MARKER, 4)
    p.rect(cx, cy - h / 2 - 0.08, w * 0.8, 0.12, METAL2, None)


def door_box(p, cx, cy, s):
    """The door's small panel as the door wall has it, at scale s: the exit draws the same."""
    (_, (w, h)) = where("door_box")
    p.rect(cx, cy, w * s, h * s, METAL2, DARK, max(2.0, 5 * s), r=0.12 * s)
    for k, colour in enumerate(d.DOOR_WHEELS):
        p.rect(cx + (-0.3 + 0.3 * k) * s, cy + 0.2 * s, 0.22 * s, 0.42 * s, INK[colour], DARK, max(2.0, 2 * s))
    p.rect(cx, cy - 0.4 * s, 0.6 * s, 0.18 * s, DARK, None)


def bg_door_panel():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, OFFICE_WALL)
    p.box(-9, -3.2, 9, -5.1, OFFICE_WALL2)
    p.box(-9, 5.1, -6.6, -5.1, WOOD3)                      # the door frame at the left
    p.box(-9, 5.1, -7.0, -5.1, TEAL2)
    (x, y), (w, h) = where("panel_box")
    p.rect(x, y, w, h, METAL2, DARK, 8, r=0.4)
    p.rect(x, y, w - 0.6, h - 0.6, "#4a4152", None, r=0.3)
    for colour, wx in zip(d.DOOR_WHEELS, DOOR_WHEEL_X):
        p.rect(wx, 0.5, 2.9, 3.5, INK[colour], DARK, 5, r=0.25)
    (sx, sy), (sw, sh) = PANEL_SLOT["door_panel"]
    p.rect(sx, sy, sw, sh, DARK, None, r=0.06)     # the slot under the bars, as on the wall
    save("bg_door_panel", p)


def bg_exit():
    p = Pic(17.78, 10, view=True)
    room_walls(p, floor_y=-3.9)
    (x, y), (w, h) = where("exit_door")
    p.rect(x, y, w + 0.9, h + 0.5, WOOD3, DARK, 5)
    p.rect(x, y - 0.05, w, h, "#fff3c4", None)
    door_box(p, *EXIT_PANEL_AT, EXIT_SCALE)   # the panel beside it, where the door wall has it
    save("bg_exit", p)


def bg_aircon_mark():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, LIGHT)
    # the unit stops short of the back arrow's corner
    p.rect(0, 0.2, 14.6, 6.4, "#e3e6e8", DARK, 8, r=0.5)
    p.rect(0, 0.2, 13.4, 5.0, "#3b4246", None, r=0.3)   # inside the open flap
    for k in range(7):
        p.line(-6.0 + 2.0 * k, 2.4, -6.0 + 2.0 * k, -2.0, "#2d3336", 10)
    (x, y), (w, h) = where("sticker")
    p.rect(x, y, w, h, LIGHT, DARK, 6, r=0.3)
    for k, colour in enumerate(d.COFFEE_ORDER):
        bx = x + (k - 2) * 2.0
        bean(p, bx, y + 0.1, 1.0, colour)
        if k < len(d.COFFEE_ORDER) - 1:
            arrow(p, bx + 1.0, y + 0.1, 0.36, True, DARK, 6)
    # a small cup drawn on the sticker: the beans are for the coffee machine
    mug(p, x - 4.95, y + 1.0, 0.55, LIGHT, coffee=True)
    save("bg_aircon_mark", p)
    colour_cues.group("Room12", "the sticker's beans", "a mark on each bean, as on the machine's buttons", [
        colour_cues.state(c, colour_cues.layer("room12/bg_aircon_mark.svg", (1778, 1000)),
                          crop=colour_cues.view_crop(x + (d.COFFEE_ORDER.index(c) - 2) * 2.0, y + 0.1, 1.6, 2.0))
        for c in d.COFFEE_BUTTONS])


def bean(p, cx, cy, s, colour):
    """A coffee bean of its button's colour and mark, 1.44 x 1.9 at scale 1: the sticker's
    and the display's are one drawing."""
    p.ellipse(cx, cy, 0.72 * s, 0.95 * s, BEAN[colour], DARK, max(2.0, 6 * s))
    p.path("M%.1f %.1f q %.1f %.1f 0 %.1f" % (p.X(cx) - 4 * s, p.Y(cy + 0.75 * s), p.S(0.22 * s), p.S(0.6 * s),
                                            p.S(1.5 * s)), None, BEAN2[colour], max(2.0, 12 * s))
    art.cue(p, d.CUES[colour], cx + 0.32 * s, cy - 0.55 * s, 0.2 * s, cue_ink(BEAN[colour]))


def bg_pc():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, OFFICE_WALL)
    p.box(-9, -2.8, 9, -5.1, WOOD2)
    p.box(-9, -2.8, 9, -3.0, WOOD)
    (x, y), _ = where("screen")
    monitor_drawing(p, x, y - 0.1, 1.0)
    save("bg_pc", p)


def bg_coffee():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, OFFICE_WALL)
    (x, y), (_, h) = where("big_machine")
    base = y - h / 2
    p.box(-9, base, 9, -5.1, LIGHT)
    p.box(-9, base, 9, base - 0.2, DARK)
    machine_drawing(p, x, y, 1.0)
    save("bg_coffee", p)


def bg_coffee_panel():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, METAL2)
    p.rect(0, 0.35, 13.0, 7.0, DARK, None, r=0.5)
    (x, y), (w, h) = where("display")
    p.rect(x, y, w, h, SCREEN2, METAL, 8, r=0.2)
    for rx in RUN_X:  # the places of a run, dim until a press lights one
        p.ellipse(x + rx, y, 0.36, 0.48, None, "#5f7a66", 4)
    for colour, bx in COFFEE_X.items():
        p.circle(bx, COFFEE_Y, 1.15, "#1c1622")
    save("bg_coffee_panel", p)


def bg_kinko():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, "#5a3a28")
    (x, y), _ = where("safe_door")
    safe_drawing(p, x, y, 1.0, dial=False)
    (dx, dy), (dw, _) = where("dial")
    p.circle(dx, dy, dw / 2 + 0.2, DARK)
    save("bg_kinko", p)


def bg_kinko_inside():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, "#5a3a28")
    p.rect(0, 0.2, 12, 7.0, METAL2, DARK, 8, r=0.3)
    p.rect(0, 0.0, 10.6, 5.8, "#4a5258", None, r=0.2)
    p.box(-5.3, -1.9, 5.3, -2.9, "#3d4449")
    save("bg_kinko_inside", p)


def bg_cabinet_c_panel():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, WOOD3)
    p.box(-9, -3.6, 9, -5.1, CARPET)
    (x, y), (w, h) = where("keypad")
    p.rect(x, y, w, h, METAL, DARK, 8, r=0.3)
    p.rect(x, y + 0.1, w - 0.7, 2.7, "#4a4152", None, r=0.2)
    p.circle(x + 2.6, y - 1.65, 0.22, RED, DARK, 4)
    (x, y), (w, h) = where("cupboard_door")
    p.rect(x, y, w, h, WOOD, DARK, 6, r=0.15)
    p.rect(x, y, w - 1.0, h - 1.0, WOOD2, WOOD3, 4, r=0.1)
    p.rect(x - w / 2 + 0.5, y, 0.2, 1.4, GOLD, None)
    save("bg_cabinet_c_panel", p)


INSIDE_H = 8.4              # cabinet c's inside in its close view, around the view's centre
INSIDE_SHELVES = (-0.45, -2.7)


def shelves(cy, h):
    """Cabinet c's two shelves in an inside of height h around cy: at the heights its close
    view has them, so the wall, the keypad and the close view show one cabinet."""
    return tuple(cy + y / INSIDE_H * h for y in INSIDE_SHELVES)


def bg_cabinet_c_inside():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, WOOD3)
    p.rect(0, 0, 13, INSIDE_H, "#5a3a28", DARK, 6)
    for yy in INSIDE_SHELVES:
        p.box(-6.5, yy, 6.5, yy - 0.3, WOOD2, DARK, 4)
    (x, _), _ = where("clip_tin")
    clip_tin(p, x, INSIDE_SHELVES[0], 1.0)
    (x, y), (w, _) = where("binders")
    books(p, x - w / 2 + 0.05, INSIDE_SHELVES[1], 1.0)
    save("bg_cabinet_c_inside", p)


def clip_tin(p, x, shelf, s):
    """The tin of paper clips standing on a shelf at x, at scale s: drawn as a tin so it reads
    as no sheet to pick up, the same in the shelves' view, the keypad's and the wall's."""
    lw = max(2.0, 3 * s)
    p.rect(x, shelf + 0.45 * s, 1.6 * s, 0.9 * s, METAL, DARK, lw, r=0.12 * s)
    p.rect(x, shelf + 0.9 * s, 1.7 * s, 0.18 * s, METAL2, DARK, lw, r=0.06 * s)
    # a paper clip on its label: three slots here read as a keypad's digits
    p.rect(x, shelf + 0.45 * s, 0.9 * s, 0.5 * s, LIGHT, DARK, lw * 0.7, r=0.05 * s)
    p.rect(x, shelf + 0.45 * s, 0.6 * s, 0.22 * s, None, METAL2, lw, r=0.11 * s)
    p.rect(x + 0.04 * s, shelf + 0.45 * s, 0.42 * s, 0.11 * s, None, METAL2, lw, r=0.055 * s)


def books(p, x, shelf, s):
    """Two books standing on a shelf, the left one's left edge at x, at scale s."""
    p.rect(x + 0.6 * s, shelf + 0.75 * s, 1.2 * s, 1.5 * s, TEAL, DARK, max(2.0, 3 * s))
    p.rect(x + 1.8 * s, shelf + 0.75 * s, 1.0 * s, 1.5 * s, GOLD, DARK, max(2.0, 3 * s))


def bg_drawer(name, lining, lining2):
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, WOOD3)
    p.rect(0, -0.2, 14, 7.6, WOOD2, DARK, 8, r=0.2)
    p.rect(0, -0.4, 12.6, 6.4, lining2, None, r=0.15)
    p.rect(0, -0.5, 12.0, 5.8, lining, None, r=0.15)
    save(name, p)


# --- sprites ------------------------------------------------------------------------------

def sprites():
    p = sprite_pic(*where("door_box")[1])
    door_box(p, 0, 0, 1.0)
    save("door_box", p)
    p = sprite_pic(*PANEL_SLOT["door_panel"][1])         # the slot lit: the panel is set
    p.rect(0, 0, PANEL_SLOT["door_panel"][1][0], PANEL_SLOT["door_panel"][1][1], GREEN, DARK, 3, r=0.06)
    save("panel_slot_lit", p)

    _, (w, h) = where("aircon")
    for name, opened in (("aircon", False), ("aircon_open", True)):
        p = sprite_pic(w, h)
        p.rect(0, 0.1, w - 0.1, h - 0.3, "#f2f4f5", DARK, 5, r=0.3)
        if opened:
            p.rect(0, -0.45, w - 0.7, 0.4, "#3b4246", DARK, 4, r=0.1)
            p.poly([(-(w - 0.7) / 2, -0.65), ((w - 0.7) / 2, -0.65), ((w - 0.9) / 2, -0.9), (-(w - 0.9) / 2, -0.9)],
                   "#dfe3e5", DARK, 4)
            p.rect(0, -0.45, 1.6, 0.3, LIGHT, None)  # the sticker in there, too far to read
            p.circle(1.8, 0.35, 0.08, GREEN)
        else:
            p.line(-(w - 0.8) / 2, -0.35, (w - 0.8) / 2, -0.35, METAL2, 6)
            p.circle(1.8, 0.35, 0.08, RED)
        save(name, p)
    p = sprite_pic(4.2, 1.0)
    for k in range(5):
        x = -1.6 + 0.8 * k
        p.path("M%.1f 10 q 18 20 0 40 q -18 20 0 40" % p.X(x), None, SKY, 8)
    save("aircon_wind", p)

    _, (w, h) = where("exit_door")
    p = sprite_pic(w, h)
    door_drawing(p, 0, 0, w - 0.4, h - 0.3, 6)
    save("exit_closed", p)
    p = sprite_pic(w, h)
    p.rect(0, 0, w - 0.4, h - 0.3, "#fff3c4", None)
    p.poly([(-(w - 0.4) / 2, (h - 0.3) / 2), (-(w - 0.4) / 2 + 1.3, (h - 0.3) / 2 - 0.5),
            (-(w - 0.4) / 2 + 1.3, -(h - 0.3) / 2 + 0.5), (-(w - 0.4) / 2, -(h - 0.3) / 2)], TEAL2, DARK, 6)
    p.ellipse(0.6, -(h - 0.3) / 2 + 0.5, 1.6, 0.35, "#ffe9a0", None)
    save("exit_open", p)

    # the door's wheels (UI, 280 x 340) and cabinet c's (140 x 210)
    for colour in d.DOOR_WHEELS:
        p = Pic(280, 340)
        p.rect(140, 170, 264, 324, LIGHT, DARK, 8, r=24)
        p.rect(140, 22, 200, 18, INK[colour], None, r=8)
        p.rect(140, 318, 200, 18, INK[colour], None, r=8)
        p.rect(140, 170, 232, 260, None, INK[colour], 10, r=18)
        p.circle(140, 34, 27, INK[colour], DARK, 5)
        art.cue(p, d.CUES[colour], 140, 34, 17, cue_ink(INK[colour]))
        save("door_wheel_" + colour, p)
    colour_cues.group("Room12", "the door's wheels", "a mark atop each wheel, as under the page's digits", [
        colour_cues.state(c, colour_cues.layer("room12/door_wheel_%s.svg" % c, (280, 340))) for c in d.DOOR_WHEELS])
    p = Pic(140, 210)
    p.rect(70, 105, 128, 198, LIGHT, DARK, 6, r=14)
    p.line(20, 20, 120, 20, WALL2, 6)
    p.line(20, 190, 120, 190, WALL2, 6)
    save("keypad_wheel", p)

    # the desk from afar: the unlocked screen, as the close view shows it (its print button
    # is a sprite of its own, there while the close view's is)
    p = sprite_pic(*DESK_SCREEN[1])
    unlocked_screen(p, 0, 0, DESK_MONITOR_SCALE)
    save("desk_screen_on", p)
    p = sprite_pic(1.9, 0.8)
    p.rect(0, 0, 1.6, 0.8, LIGHT, DARK, 3)
    save("paper_small", p)
    _, (w, h) = where("printer")
    p = sprite_pic(w, h)
    printer_drawing(p, 0, 0, 0.62, opened=True)
    save("printer_open_small", p)
    p = sprite_pic(1.4, 0.6)
    printed_page(p, 1.35, 0.55, 3)
    save("page_small", p)

    # the terminal, close: the screens fill the monitor's glass
    _, (w, h) = where("screen")
    p = sprite_pic(w, h)
    locked_screen(p, 0, 0, 1.0)
    save("pc_locked", p)
    p = sprite_pic(w, h)
    unlocked_screen(p, 0, 0, 1.0)
    save("pc_unlocked", p)
    # each key, and the key pushed in: darker, a little lower, over the well left under it
    for name, up in (("key_up", True), ("key_down", False)):
        for pressed, face, dy in (("", "#3f6b4d", 0), ("_pressed", "#1f3325", -0.04)):
            p = sprite_pic(1.5, 0.85)
            p.rect(0, dy, 1.4, 0.75, face, GLOW, 4, r=0.15)
            s = 0.22 if up else -0.22
            p.poly([(-0.32, dy - s * 0.8), (0, dy + s), (0.32, dy - s * 0.8)], GLOW, None)
            save(name + pressed, p)
    for pressed, face, dy in (("", "#3f6b4d", 0), ("_pressed", "#1f3325", 4)):
        p = Pic(300, 110)
        p.rect(150, 55 + dy, 290, 100 - dy, face, GLOW, 6, r=30)
        p.poly([(95, 58 + dy), (130, 85 + dy), (200, 28 + dy)], None, GLOW, 12, closed=False)  # a tick
        save("key_ok" + pressed, p)
    p = Pic(round(w * 108), round(h * 108))
    p.rect(p.w / 2, p.h / 2, p.w, p.h, SCREEN, None)
    cx = p.w / 2
    p.rect(cx, 140, 150, 110, LIGHT, GLOW, 6, r=8)           # a printer icon over the message
    p.rect(cx, 110, 110, 60, LIGHT, GLOW, 6)
    save("pc_printing", p)
    # a wrong code's answer: a red bar over the letters for a moment, its words drawn over it
    p = Pic(round(6.8 * 108), round(1.3 * 108))
    p.rect(p.w / 2, p.h / 2, p.w - 8, p.h - 8, "#3a1518", "#e0504a", 8, r=14)
    save("pc_denied", p)
    p = sprite_pic(3.4, 1.3)
    print_button(p, 0, 0, 1.0)
    save("print_button", p)

    _, (w, h) = where("big_printer")
    (px_, py_), _ = where("big_printer")
    p = sprite_pic(w, h)
    printer_drawing(p, 0, -0.3, 0.95)
    save("printer_closed", p)
    p = sprite_pic(w, h)
    printer_drawing(p, 0, -0.3, 0.95, opened=True)
    save("printer_open", p)
    _, (w, h) = where("paper_in")
    p = sprite_pic(w, h)
    p.rect(0, 0.1, 2.5, 1.2, LIGHT, DARK, 4)
    save("paper_in_tray", p)
    _, (w, h) = where("page_out")
    p = sprite_pic(w, h)
    printed_page(p, 2.4, 1.1, 4)
    save("page_out", p)

    # the coffee machine
    # The machine from afar, running: its display lit and its bay open, where machine_drawing
    # puts them at the counter's scale.
    _, (w, h) = where("machine")
    k = MACHINE_SCALE
    p = sprite_pic(w, h)
    p.rect(2.2 * k, 1.75 * k, 1.9 * k, 0.5 * k, GREEN, None, r=0.1 * k)
    p.rect(BAY_AT[0] * k, BAY_AT[1] * k, 3.4 * k, 2.9 * k, "#fff3c4", DARK, 3, r=0.2 * k)
    save("machine_small_on", p)
    p = sprite_pic(0.3, 0.3)
    p.circle(0, 0, 0.13, RED, DARK, 2)
    save("lamp_small", p)
    _, (w, h) = where("mini_panel")
    p = sprite_pic(w, h)
    p.rect(0, 0.45, 1.9, 0.5, GREEN, None, r=0.1)
    save("mini_panel_on", p)
    _, (w, h) = where("bay")
    p = sprite_pic(w, h)
    p.rect(0, 0, w, h, "#4a4152", DARK, 5, r=0.2)
    p.rect(0, 0.1, w - 0.4, h - 0.5, "#fff3c4", None, r=0.15)
    p.rect(0, 1.05, 0.6, 0.45, METAL2, DARK, 4)               # the spout
    p.rect(0, -1.15, w - 0.3, 0.3, METAL, DARK, 4)            # the drip tray
    save("bay_open", p)
    _, (w, h) = where("brew_lamp")
    p = sprite_pic(w, h)
    p.circle(0, 0, 0.3, RED, DARK, 4)
    p.circle(-0.08, 0.08, 0.08, LIGHT)
    save("lamp_on", p)
    _, (w, h) = where("display")
    p = sprite_pic(w, h)
    p.rect(0, 0, w - 0.3, h - 0.3, "#24402e", None, r=0.1)
    mug(p, 0, -0.2, 0.9, LIGHT, steam=True, colour=GLOW)
    save("display_on", p)
    p = sprite_pic(2.6, 2.5)
    p.rect(0, 0.7, 0.22, 0.62, "#6f4630", None, r=0.1)       # the coffee running from the spout
    mug(p, 0, -0.35, 1.5, LIGHT)
    save("cup_running", p)
    for colour in d.COFFEE_BUTTONS:
        for down in (False, True):
            p = sprite_pic(2.0, 2.0)
            p.circle(0, -0.06 if down else 0.05, 0.92, BEAN2[colour] if down else BEAN[colour], DARK, 6)
            p.ellipse(0, 0, 0.35, 0.5, BEAN2[colour] if not down else BEAN[colour], None)
            p.path("M%.1f %.1f q 10 30 0 70" % (p.X(0) - 2, p.Y(0.35)), None, LIGHT, 6)
            art.cue(p, d.CUES[colour], 0.5, -0.45 if not down else -0.56, 0.22, cue_ink(BEAN[colour]))
            save("coffee_button_%s%s" % (colour, "_down" if down else ""), p)
        p = sprite_pic(1.0, 1.3)
        bean(p, 0, 0, 0.6, colour)
        save("run_bean_" + colour, p)
    colour_cues.group("Room12", "the coffee machine's buttons", "a mark on each button, as on the sticker's beans", [
        colour_cues.state(c, colour_cues.layer("room12/coffee_button_%s.svg" % c, (200, 200))) for c in d.COFFEE_BUTTONS])

    # the safe
    p = sprite_pic(0.4, 0.4)
    p.circle(0, 0, 0.16, GOLD, DARK, 3)
    p.circle(-0.05, 0.05, 0.05, LIGHT)
    save("turn_lamp", p)
    # the keypad's lamp, lit once its code is set: green, and a tick on it for who cannot tell
    p = sprite_pic(0.5, 0.5)
    p.circle(0, 0, 0.22, GLOW, DARK, 4)
    p.line(-0.1, 0, -0.02, -0.09, DARK, 3)
    p.line(-0.02, -0.09, 0.11, 0.08, DARK, 3)
    save("keypad_lamp_lit", p)
    p = sprite_pic(2.8, 2.5)
    safe_open(p, 0, 0, SAFE_SCALE)
    save("safe_small_open", p)
    _, (w, h) = where("safe_door")
    p = sprite_pic(w, h)
    safe_open(p, 0, 0, 1.0)
    save("safe_open", p)
    _, (w, h) = where("dial")
    p = sprite_pic(w, h)
    dial_drawing(p, 0, 0, w / 2 - 0.05)
    p.poly([(0, w / 2 - 0.05), (-0.18, w / 2 - 0.45), (0.18, w / 2 - 0.45)], RED, None)
    save("dial", p)
    p = sprite_pic(2.0, 2.0)           # the well a turn button sits in, gone with it
    p.circle(0, 0, 1.0, "#4a5258")
    save("turn_well", p)
    for name, right in (("turn_right", True), ("turn_left", False)):
        p = sprite_pic(1.8, 1.8)
        p.circle(0, 0, 0.85, LIGHT, DARK, 6)
        arrow(p, 0, 0, 0.95, right, DARK, 14)
        save(name, p)

    # the cabinets
    for drawer, lining, lining2 in (("drawer_a", RED, RED2), ("drawer_b", TEAL, TEAL2)):
        _, (w, h) = where(drawer)
        # Out, its front stands a little lower and wider, nearer, and its lined inside shows
        # above it in the drawer's own slot: open, the two drawers never overlap, nor hang
        # below the cabinet.
        p = sprite_pic(w + 0.3, h + 0.4)
        front = CABINET_DRAWER_FRONT
        top = front + h / 2
        p.poly([(-w / 2 + 0.05, top), (-w / 2 + 0.3, top + CABINET_DRAWER_LINING), (w / 2 - 0.3, top + CABINET_DRAWER_LINING),
                (w / 2 - 0.05, top)], lining2, DARK, 3)
        p.rect(0, front, w + 0.2, h, WOOD2, DARK, 5, r=0.1)
        p.rect(-1.3, front, 1.4, 0.2, GOLD, DARK, 3)
        save(drawer + "_out", p)
        p = sprite_pic(w, h)
        p.circle(1.3, 0, 0.42, None, lining, 8)
        p.line(1.7, 0.35, 2.0, 0.55, DARK, 6)
        p.line(1.75, 0.0, 2.1, 0.0, DARK, 6)
        p.line(1.7, -0.35, 2.0, -0.55, DARK, 6)
        save(drawer + "_rattle", p)
    # Open, the cabinet keeps its frame and its keypad, as its close view does: only the
    # door's place shows the shelves, the door swung out on its hinge at the right.
    (_, (w, h)), cx = where("cabinet_c"), -CABINET_C_SWING / 2
    p = sprite_pic(w + CABINET_C_SWING, h + 0.6)
    cabinet_c_drawing(p, cx, 0, 1.0)
    p.rect(cx + 0.3, -0.1, 3.2, 6.0, "#3a2418", DARK, 4, r=0.1)
    upper, lower = shelves(-0.1, 6.0)
    for yy in (upper, lower):
        p.box(cx - 1.2, yy, cx + 1.8, yy - 0.15, WOOD2)
    books(p, cx - 1.2, lower, 0.25)
    clip_tin(p, cx + 0.3 + 4.6 * 0.23, upper, 0.23)
    edge = cx + w / 2
    p.poly([(edge, h / 2 - 0.1), (edge + CABINET_C_SWING - 0.1, h / 2 + 0.25), (edge + CABINET_C_SWING - 0.1, -h / 2 - 0.02),
            (edge, -h / 2 + 0.1)], WOOD, DARK, 4)
    save("cabinet_c_open", p)
    desk_drawers()
    counter_doors()
    (_, (w, h)), cx = where("cupboard_door"), -CUPBOARD_SWING / 2
    p = sprite_pic(w + CUPBOARD_SWING, h + 0.6)
    p.rect(cx, 0, w, h, "#3a2418", DARK, 5, r=0.15)
    upper, lower = shelves(0, h)
    for yy in (upper, lower):
        p.box(cx - w / 2 + 0.2, yy, cx + w / 2 - 0.2, yy - 0.18, WOOD2)
    books(p, cx - 2.45, lower, 0.32)
    clip_tin(p, cx + 4.6 * 0.4, upper, 0.4)
    edge = cx + w / 2
    p.poly([(edge, h / 2), (edge + CUPBOARD_SWING - 0.1, h / 2 + 0.25), (edge + CUPBOARD_SWING - 0.1, -h / 2 - 0.02),
            (edge, -h / 2)], WOOD, DARK, 5)
    save("cupboard_open", p)


def desk_drawers():
    """The desk's drawers pulled out: the front a little lower than the shut one, nearer, and above it the
    inside, seen from a standing height, with what the office kept there."""
    _, (w, h) = where("desk_drawer1")
    t = DRAWER_TRAY
    for name, things in (("desk_drawer1", stapler_and_staples), ("desk_drawer2", card_and_pen)):
        p = sprite_pic(w + 0.4, h + t + 0.12)
        front = -t / 2
        top = front + h / 2
        p.poly([(-w / 2 + 0.05, top), (-w / 2 + 0.25, top + t - 0.04), (w / 2 - 0.25, top + t - 0.04), (w / 2 - 0.05, top)],
               "#3b2a22", DARK, 3)
        things(p, top + t / 2)
        p.rect(0, front, w + 0.3, h, WOOD2, DARK, 4)
        p.rect(0, front, 0.7, 0.12, GOLD)
        save(name + "_open", p)


def stapler_and_staples(p, y):
    p.rect(-0.55, y, 1.1, 0.2, "#3d4449", DARK, 2, r=0.08)       # a stapler, its owner's name on tape
    p.rect(-0.45, y, 0.4, 0.09, LIGHT, None)
    p.rect(0.55, y, 0.5, 0.2, RED, DARK, 2)                     # and its box of staples
    p.rect(1.1, y - 0.02, 0.22, 0.14, GOLD, DARK, 2)            # a rubber stamp


def card_and_pen(p, y):
    p.rect(-0.5, y, 0.9, 0.26, LIGHT, DARK, 2)                  # a card signed by everyone
    for k in range(3):
        p.line(-0.85 + 0.25 * k, y + 0.05 - 0.04 * k, -0.7 + 0.25 * k, y + 0.05 - 0.04 * k, PENCIL, 2)
    p.circle(-0.2, y, 0.07, RED)
    p.line(0.45, y - 0.05, 1.2, y + 0.05, TEAL, 5)              # a pen


def counter_doors():
    """The counter's doors open, each on its doorway and its shelf; the door, swung toward
    the player, stays over the counter."""
    _, (w, h) = where("counter_door1")
    s = COUNTER_DOOR_SWING
    for name, sgn, things in (("counter_door1", -1, filters_and_sugar), ("counter_door2", 1, soap_and_sponge)):
        p = sprite_pic(w + s + 0.1, h + 0.2)
        x0 = -sgn * (s + 0.1) / 2              # the doorway, where the closed door was
        p.rect(x0, 0, w, h, "#3a2418", DARK, 4, r=0.1)
        p.box(x0 - w / 2 + 0.15, -0.05, x0 + w / 2 - 0.15, -0.2, WOOD2)
        things(p, x0, -0.05, -h / 2 + 0.1)
        edge = x0 + sgn * w / 2
        p.poly([(edge, h / 2), (edge + sgn * s, h / 2 + 0.05), (edge + sgn * s, -h / 2 - 0.05), (edge, -h / 2)],
               WOOD2, DARK, 4)
        save(name + "_open", p)


def filters_and_sugar(p, x, shelf, floor):
    p.rect(x - 0.8, shelf + 0.4, 1.0, 0.8, "#f3e3c3", DARK, 3)     # a box of coffee filters
    p.poly([(x - 1.1, shelf + 0.6), (x - 0.5, shelf + 0.6), (x - 0.7, shelf + 0.2), (x - 0.9, shelf + 0.2)], LIGHT, DARK, 2)
    p.rect(x + 0.6, shelf + 0.35, 0.7, 0.7, "#e8f1f5", DARK, 3, r=0.1)   # a jar of sugar lumps
    for dx, dy in ((-0.12, 0.2), (0.12, 0.2), (0, 0.42)):
        p.rect(x + 0.6 + dx, shelf + dy, 0.2, 0.2, LIGHT, DARK, 2)
    p.rect(x, floor + 0.2, 1.6, 0.4, RED2, DARK, 3, r=0.06)        # a folded tea towel
    p.line(x - 0.7, floor + 0.28, x + 0.7, floor + 0.28, LIGHT, 3)


def soap_and_sponge(p, x, shelf, floor):
    p.rect(x - 0.6, floor + 0.35, 0.45, 0.7, LEAF, DARK, 3, r=0.1)  # washing-up liquid, a note taped on
    p.rect(x - 0.6, floor + 0.76, 0.18, 0.14, LEAF2, DARK, 2)
    p.rect(x - 0.6, floor + 0.32, 0.36, 0.3, LIGHT, DARK, 2)
    p.rect(x + 0.5, floor + 0.15, 0.9, 0.3, GOLD, DARK, 3, r=0.06)  # a sponge
    p.rect(x + 0.5, floor + 0.25, 0.9, 0.1, LEAF2, None)
    p.rect(x, shelf + 0.3, 1.8, 0.6, "#cfe8f5", DARK, 3, r=0.1)    # a stack of clean plates
    p.line(x - 0.8, shelf + 0.45, x + 0.8, shelf + 0.45, DARK, 2)


def safe_open(p, cx, cy, s):
    w = max(2.0, LINE * s)
    p.rect(cx, cy, 8.4 * s, 6.6 * s, METAL2, DARK, w, r=0.3 * s)
    p.rect(cx + 0.4 * s, cy, 6.8 * s, 5.6 * s, "#3d4449", None, r=0.2 * s)
    p.poly([(cx - 3.8 * s, cy + 2.9 * s), (cx - 5.2 * s, cy + 3.3 * s), (cx - 5.2 * s, cy - 3.3 * s),
            (cx - 3.8 * s, cy - 2.9 * s)], METAL, DARK, w)
    # its floor, bare: the scene shows what still lies there
    p.box(cx - 3.0 * s, cy - 1.4 * s, cx + 3.8 * s, cy - 2.8 * s, "#2f3539", None)


def mug(p, cx, cy, h, body, steam=False, colour=None, arrows=False, coffee=False):
    """A mug of height h, centred at (cx, cy), handle to the right."""
    w = h * 0.8
    lw = max(2.0, 6 * h)
    st = colour or DARK
    p.path("M%.1f %.1f c %.1f 0 %.1f %.1f 0 %.1f" % (p.X(cx + w / 2 - 0.02), p.Y(cy + h * 0.25), p.S(h * 0.42),
                                                    p.S(h * 0.42), p.S(h * 0.5), p.S(h * 0.5)), None, st, lw)
    p.rect(cx, cy, w, h, body if not colour else None, st, lw, r=h * 0.12)
    if coffee:
        p.ellipse(cx, cy + h / 2 - h * 0.02, w / 2 - 0.03, h * 0.08, "#6f4630", None)
    if steam:
        for k in (-1, 0, 1):
            x = cx + k * w * 0.28
            p.path("M%.1f %.1f q %.1f %.1f 0 %.1f q %.1f %.1f 0 %.1f" % (
                p.X(x), p.Y(cy + h / 2 + 0.05), p.S(h * 0.12), -p.S(h * 0.15), -p.S(h * 0.3), -p.S(h * 0.12),
                -p.S(h * 0.15), -p.S(h * 0.3)), None, st if colour else METAL, max(2.0, 4 * h))


# --- the items: each on a 100 x 100 square, reused at every size -----------------------------

def small_key(p, tag):
    """A small key whose tag carries the colour and the mark of its keyhole."""
    art.key(p, 0, 0, 0.42, angle=30, col2=LIGHT, tag=(BEAN[tag], d.CUES[tag]))


def printed_page(p, w, h, outline):
    """The printed page, w x h around (0, 0): the door's digits in its wheels' colours, each
    with its wheel's mark under it, in the page's order. The same page wherever it lies; only
    its shape differs."""
    p.rect(0, 0, w, h, LIGHT, DARK, outline)
    size = min(w / 3.3, h / 3.0)        # a digit's height, as the icon has it
    gap = size * 0.95                   # a clear space between digits, each 0.62 of its height wide
    if h > w:
        p.rect(0, h * 0.35, w * 0.66, h * 0.05, METAL2, None)
    for k, c in enumerate(d.PAGE_WHEELS):
        x = (k - 1) * gap
        glyph(p, d.DOOR_CODE[d.DOOR_WHEELS.index(c)], x, size * 0.3, size, INK[c], max(1.5, size * 18))
        art.cue(p, d.CUES[c], x, -size * 0.75, size * 0.2)


def mug_arrow(p, cx, cy, size, right):
    """One turn on the hot mug: a short shaft and a solid head, with a clear gap to the next,
    so each reads on its own at the size of an item slot."""
    sgn = 1 if right else -1
    p.line(cx - sgn * size / 2, cy, cx, cy, RED, 3)
    p.poly([(cx - sgn * 0.01, cy + size * 0.34), (cx + sgn * size / 2, cy), (cx - sgn * 0.01, cy - size * 0.34)], RED, None)


def memo_base(p):
    p.rect(0, 0, 0.78, 0.86, "#fdf3a8", DARK, 3, r=0.02)
    p.rect(0, 0.36, 0.78, 0.14, "#f2e07a", None)


def items():
    def icon(name, draw):
        p = sprite_pic(1.0, 1.0)
        draw(p)
        save("icon_" + name, p)

    icon("skey_a", lambda p: small_key(p, "red"))
    icon("skey_b", lambda p: small_key(p, "teal"))
    colour_cues.group("Room12", "the small keys' tags", "a mark on each tag, as beside its keyhole", [
        colour_cues.state(c, colour_cues.layer("room12/icon_skey_%s.svg" % k, (100, 100)), crop=(8, 48, 26, 31))
        for k, c in (("a", "red"), ("b", "teal"))])

    def memo_a1(p):  # a crumpled ball of the same yellow paper
        p.poly([(-0.3, -0.2), (-0.36, 0.1), (-0.18, 0.32), (0.1, 0.36), (0.34, 0.18), (0.36, -0.12), (0.16, -0.34),
                (-0.12, -0.36)], "#fdf3a8", DARK, 3)
        for a, b in (((-0.2, 0.1), (0.05, -0.05)), ((0.05, -0.05), (0.2, 0.15)), ((-0.05, -0.25), (0.05, -0.05)),
                     ((0.1, 0.3), (0.2, 0.15))):
            p.line(a[0], a[1], b[0], b[1], "#d8c66a", 3)
    icon("memo_a1", memo_a1)

    def memo_reading(p, ink, lw, fill):
        """What Mr Ota drew: his last day's sheet over three blanks (month, then the day's two
        digits), his cake over one (its hour); the caption gives his words."""
        blanks = (d.LAST_MONTH, *divmod(d.LAST_DAY, 10)) if d.LAST_DAY >= 10 else (d.LAST_MONTH, d.LAST_DAY)
        calendar_sheet(p, -0.2, 0.09, 0.24, 0.2, lw * 0.6, ink, fill, month=False)
        cake(p, -0.2, -0.22, 0.2, ink, fill, lw * 0.6)
        for row, (y, n) in enumerate(((0.04, len(blanks)), (-0.26, 1))):
            for k in range(n):
                x = 0.0 + 0.1 * k
                p.line(x, y, x + 0.07, y, ink, lw)
        p.line(-0.05, 0.09, -0.03, 0.09, ink, lw)   # a dash: this sheet gives these
        p.line(-0.05, -0.22, -0.03, -0.22, ink, lw)

    def memo_a2(p):
        memo_base(p)
        memo_reading(p, PENCIL, 2.5, False)
        for k in range(9):  # the pencil scribble over his hand
            y = 0.13 - 0.045 * k
            p.line(-0.34, y, 0.34, y - 0.03, PENCIL, 5)
    icon("memo_a2", memo_a2)

    def memo_a3(p):
        memo_base(p)
        memo_reading(p, DARK, 2, True)
    icon("memo_a3", memo_a3)

    def paper_a(p):
        p.poly([(-0.3, -0.4), (-0.3, 0.4), (0.18, 0.4), (0.3, 0.28), (0.3, -0.4)], LIGHT, DARK, 3)
        p.poly([(0.18, 0.4), (0.18, 0.28), (0.3, 0.28)], WALL2, DARK, 2)
    icon("paper_a", paper_a)

    icon("paper_b", lambda p: printed_page(p, 0.66, 0.86, 3))

    def remocon(p):
        p.group("rotate(-20 50 50)", lambda: (
            p.rect(0, 0, 0.3, 0.8, "#f2f4f5", DARK, 3, r=0.06),
            p.circle(0, 0.27, 0.06, RED),
            p.rect(0, 0.06, 0.16, 0.12, SKY, None),
            [p.circle(x, y, 0.035, METAL2) for x in (-0.07, 0.07) for y in (-0.1, -0.22)]))
    icon("remocon", remocon)

    def eraser(p):
        p.group("rotate(-25 50 50)", lambda: (
            p.rect(0, 0, 0.7, 0.34, "#f5b7c0", DARK, 3, r=0.05),
            p.rect(0.12, 0, 0.3, 0.34, TEAL, DARK, 3)))
    icon("eraser", eraser)

    def memo_b1(p):  # the front: a screen, and the curly arrow that says "turn me over"
        p.rect(0, 0, 0.8, 0.66, "#cfe8f5", DARK, 3, r=0.02)
        p.rect(-0.12, 0.05, 0.34, 0.24, SCREEN, DARK, 2)
        p.rect(-0.12, -0.12, 0.12, 0.06, DARK, None)
        p.path("M%.1f %.1f a 14 14 0 1 1 -2 20" % (p.X(0.2), p.Y(-0.02)), None, RED, 4)
        p.poly([(0.16, -0.26), (0.24, -0.2), (0.14, -0.16)], RED, None)
    icon("memo_b1", memo_b1)

    def memo_b2(p):
        p.rect(0, 0, 0.8, 0.66, "#cfe8f5", DARK, 3, r=0.02)
        glyph_row(p, d.TERMINAL_CODE, 0, 0, 0.28, 0.26, DARK, 4)   # letters apart, not touching
    icon("memo_b2", memo_b2)

    icon("cup1", lambda p: mug(p, -0.06, -0.04, 0.56, LIGHT))

    def cup2(p):
        # small enough that the steam stays within the square
        cx, cy, h = -0.07, -0.19, 0.55
        mug(p, cx, cy, h, LIGHT, steam=True, coffee=True)
        for k, t in enumerate(d.SAFE_TURNS):  # rows of three on the mug, read left to right, top first
            row, col = divmod(k, 3)
            # well inside the mug's sides, clear of where its handle joins
            mug_arrow(p, cx - 0.13 + col * 0.13, cy + 0.13 - row * 0.135, 0.085, t == "R")
    icon("cup2", cup2)


def main():
    bg_main(); bg_desk(); bg_kitchen(); bg_cabinets(); bg_door_panel(); bg_exit(); bg_aircon_mark()
    bg_pc(); bg_coffee(); bg_coffee_panel(); bg_kinko(); bg_kinko_inside(); bg_cabinet_c_panel()
    bg_cabinet_c_inside()
    bg_drawer("bg_drawer_a", RED, RED2)
    bg_drawer("bg_drawer_b", TEAL, TEAL2)
    sprites()
    items()


def card():
    """The inside of this room's card on the room-select screen: the office's desk under its
    calendar, its lit terminal and printer, and the coffee machine of its counter, as the room
    draws them."""
    # the terminal's three letter boxes, each at A as the room starts
    keys = "".join(f'<rect x="{x}" y="104" width="14" height="16" rx="2" fill="{SCREEN2}" stroke="{GLOW}" stroke-width="2"/>'
                   f'<path d="M{x + 3} 117 L{x + 7} 107 L{x + 11} 117 M{x + 4.5} 113.5 L{x + 9.5} 113.5" fill="none" '
                   f'stroke="{GLOW}" stroke-width="1.6"/>'
                   for x in (118, 138, 158))
    beans = "".join(f'<circle cx="{x}" cy="126" r="4" fill="{c}"/>' for x, c in ((334, RED), (345, TEAL), (356, GOLD)))
    return art.card_room(OFFICE_WALL, CARPET, (
        f'<rect x="24" y="24" width="364" height="14" fill="{CEILING}"/>'
        f'<rect x="90" y="27" width="70" height="7" fill="{CEILING_LIT}"/>'
        f'<rect x="250" y="27" width="70" height="7" fill="{CEILING_LIT}"/>'
        f'<rect x="24" y="190" width="364" height="4" fill="{SKIRTING}"/>'
        # the wall calendar, Mr Ota's last day ringed
        f'<rect x="200" y="62" width="44" height="32" fill="{LIGHT}" stroke="{DARK}" stroke-width="2"/>'
        f'<rect x="200" y="62" width="44" height="8" fill="{RED}"/>'
        f'<circle cx="230" cy="84" r="4.5" fill="none" stroke="{RED}" stroke-width="2"/>'
        # the desk, its terminal lit and locked, its printer
        f'<rect x="40" y="170" width="200" height="14" fill="{WOOD2}" stroke="{DARK}" stroke-width="3"/>'
        f'<rect x="52" y="184" width="10" height="40" fill="{WOOD}"/>'
        f'<rect x="218" y="184" width="10" height="40" fill="{WOOD}"/>'
        f'<rect x="104" y="88" width="82" height="56" rx="5" fill="{DARK}"/>'
        f'<rect x="109" y="93" width="72" height="46" fill="{SCREEN}"/>' + keys +
        f'<rect x="139" y="144" width="12" height="18" fill="{METAL2}"/>'
        f'<rect x="126" y="160" width="38" height="10" fill="{METAL}"/>'
        f'<polygon points="200,142 204,130 222,130 226,142" fill="{METAL2}" stroke="{DARK}" stroke-width="2"/>'
        f'<rect x="192" y="142" width="42" height="28" rx="4" fill="{LIGHT}" stroke="{DARK}" stroke-width="3"/>'
        # the counter and its coffee machine: grey, a red tank, the three beans' buttons
        f'<rect x="270" y="160" width="118" height="64" fill="{WOOD}" stroke="{DARK}" stroke-width="3"/>'
        f'<rect x="266" y="154" width="122" height="8" fill="{LIGHT}" stroke="{DARK}" stroke-width="2"/>'
        f'<rect x="290" y="80" width="76" height="74" rx="6" fill="{METAL2}" stroke="{DARK}" stroke-width="3"/>'
        f'<rect x="296" y="84" width="60" height="12" rx="4" fill="{RED2}"/>'
        f'<rect x="326" y="106" width="36" height="26" rx="3" fill="{DARK}"/>' + beans +
        f'<rect x="300" y="120" width="28" height="26" rx="3" fill="{METAL}" stroke="#4a4152" stroke-width="3"/>'))

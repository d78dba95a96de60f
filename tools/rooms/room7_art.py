#!/usr/bin/env python3
"""Draws Room 7's pictures into assets/art/room7/ with the art kit. The clues are drawn from
the room's description (rooms/room7.py): the unrolled hand scroll's signs are the box's
order, and the card in the box draws the flower panels as the hanging scroll's frames
take them. Each thing is drawn once in its close view's coordinates, through a Pen that
places it at any point and scale, so the main view's small copies are the same drawing."""
import math

from kit import art, colour_cues
from kit.art import *  # noqa: F401,F403 - the palette and the picture helpers
from rooms import room7 as d
from rooms import room7_layout as L

TATAMI, TATAMI2 = "#cfc68a", "#b5ac6e"
PLASTER, PLASTER2 = "#eadfc8", "#d9c9a8"
SILK, SILK2 = "#5e8a7e", "#47705f"
PAPER = "#f6efdf"
LACQUER, LACQUER2 = "#4a2a2c", "#351d20"
TANSU, TANSU2, IRON = "#6b4330", "#7d5139", "#2e282c"   # the chest's dark wood and its iron
INDIGO = "#3f5a8a"
NICHE_DARK = "#3b3040"
ROPE, ROPE2 = "#ecd79c", "#b8955a"
FLOWER_COLOUR = {3: (RED, RED2), 4: (GOLD, GOLD2), 5: ("#5b8fd6", "#416fb0"), 6: ("#ec8fb0", "#cf6f93")}
# The vase's plum: paler than any panel's flower, so it is not taken for one of them.
PLUM = "#f7dde4"


def save(name, pic):
    art.save("room7", name, pic)


class Pen:
    """Draws on `p` in a close view's coordinates, placed at (cx, cy) and scaled by s."""

    def __init__(self, p, cx=0.0, cy=0.0, s=1.0, lw=1.0):
        self.p, self.cx, self.cy, self.s, self.lw = p, cx, cy, s, lw

    def at(self, x, y):
        return self.cx + self.s * x, self.cy + self.s * y

    def w(self, width):
        return max(1.5 * self.lw, width * self.lw * min(1.0, self.s * 1.2))

    def rect(self, x, y, w, h, fill, stroke=None, width=LINE, r=0, opacity=None):
        X, Y = self.at(x, y)
        self.p.rect(X, Y, w * self.s, h * self.s, fill, stroke, self.w(width), r * self.s, opacity)

    def box(self, x0, y0, x1, y1, fill, stroke=None, width=LINE, r=0, opacity=None):
        self.rect((x0 + x1) / 2, (y0 + y1) / 2, abs(x1 - x0), abs(y1 - y0), fill, stroke, width, r, opacity)

    def circle(self, x, y, r, fill, stroke=None, width=LINE, opacity=None):
        X, Y = self.at(x, y)
        self.p.circle(X, Y, r * self.s, fill, stroke, self.w(width), opacity)

    def ellipse(self, x, y, rx, ry, fill, stroke=None, width=LINE, opacity=None):
        X, Y = self.at(x, y)
        self.p.ellipse(X, Y, rx * self.s, ry * self.s, fill, stroke, self.w(width), opacity)

    def poly(self, pts, fill, stroke=None, width=LINE, opacity=None, closed=True):
        self.p.poly([self.at(x, y) for x, y in pts], fill, stroke, self.w(width), opacity, closed)

    def line(self, x0, y0, x1, y1, stroke, width=LINE, opacity=None):
        X0, Y0 = self.at(x0, y0)
        X1, Y1 = self.at(x1, y1)
        self.p.line(X0, Y0, X1, Y1, stroke, self.w(width), opacity)


def view():
    return Pic(17.78, 10, view=True)


def sprite(rect, pen_of=None):
    """A sprite picture for a thing standing at `rect` of its close view, with a Pen in that
    view's coordinates."""
    (x, y), (w, h) = rect
    p = sprite_pic(w, h)
    return p, Pen(p, -x, -y)


# --- the things of the room, each in its close view's coordinates -----------------------------

def flower(pen, x, y, r, n, outline=True, upper=False, ink=False, colours=None):
    """A flower of n petals round a gold heart; `upper`: only the petals above its heart,
    as it shows over a rim; `ink`: brushed in ink on paper, no colour, so that only its
    petals tell it; `colours` (fill, edge): a flower that is none of the panels'."""
    col, col2 = (PAPER, DARK) if ink else colours or FLOWER_COLOUR[n]
    for k in range(n):
        a = 2 * math.pi * k / n + math.pi / 2
        if upper and math.sin(a) < 0.1:
            continue
        px, py = x + r * 0.52 * math.cos(a), y + r * 0.52 * math.sin(a)
        pts = []
        for m in range(16):
            t = 2 * math.pi * m / 16
            # a petal: an ellipse along its own axis
            ex, ey = r * 0.5 * math.cos(t), r * 0.3 * math.sin(t)
            pts.append((px + ex * math.cos(a) - ey * math.sin(a), py + ex * math.sin(a) + ey * math.cos(a)))
        pen.poly(pts, col, DARK if outline else col2, 4 if outline else 2)
    if not upper:
        pen.circle(x, y, r * (0.14 if ink else 0.24), DARK if ink else GOLD, DARK if outline else None, 3)


def peek_top(pen, x, rim, scale, n):
    """The top of a flower panel standing in the open box and showing over its rim at `rim`."""
    w, h = L.PEEK_SIZE
    w, h = w * scale, (h - 0.1) * scale
    pen.box(x - w / 2, rim, x + w / 2, rim + h, LIGHT, DARK, 4)
    flower(pen, x, rim + 0.02 * scale, 0.4 * scale, n, upper=True)


def card_row(pen, x, y, s, sign_name):
    """A row of the card in the box: a sign, a pointer, and the flower its frame takes,
    brushed in ink, its petals to count; `s` its scale."""
    pen.circle(x - 0.8 * s, y, 0.5 * s, GOLD, DARK, 3)
    sign(pen, sign_name, x - 0.8 * s, y, 0.36 * s)
    pen.poly([(x - 0.12 * s, y + 0.12 * s), (x + 0.1 * s, y), (x - 0.12 * s, y - 0.12 * s)], DARK)
    if sign_name == d.VASE_SIGN:
        card_vase(pen, x + 0.8 * s, y, 0.55 * s)
    else:
        flower(pen, x + 0.8 * s, y, 0.55 * s, d.flower_of(sign_name), ink=True)


def card_vase(pen, x, y, r):
    """The alcove's vase, brushed in ink on the card where a flower would be: its branch bare
    of petals, so they are counted on the vase itself."""
    pen.poly([(x - 0.25 * r, y - 0.95 * r), (x - 0.45 * r, y - 0.5 * r), (x - 0.25 * r, y - 0.1 * r),
              (x + 0.25 * r, y - 0.1 * r), (x + 0.45 * r, y - 0.5 * r), (x + 0.25 * r, y - 0.95 * r)], PAPER, DARK, 3)
    pen.poly([(x, y - 0.1 * r), (x - 0.55 * r, y + 0.85 * r)], None, DARK, 3, closed=False)
    pen.poly([(x, y - 0.1 * r), (x + 0.5 * r, y + 0.95 * r)], None, DARK, 3, closed=False)
    for bx, by in ((-0.55, 0.85), (0.5, 0.95), (-0.25, 0.4)):
        pen.circle(x + bx * r, y + by * r, 0.09 * r, DARK)


def card_top(pen, x, rim, scale):
    """The top of the card standing in the open box, over its rim at `rim`: its first row
    as the card itself shows it."""
    (_, _), (cw, _) = L.CARD
    w, h = cw * scale, L.CARD_PEEK * scale
    pen.box(x - w / 2, rim, x + w / 2, rim + h, PAPER, DARK, 4)
    card_row(pen, x, rim + h - 0.62 * scale, scale * 0.85, d.BOX_BUTTONS[0])


def empty_frame(pen, x, y, size):
    """A frame of the hanging scroll, waiting for a panel: a wooden edge round a shadowed
    recess, the same in all four, so that only the card says which panel goes where."""
    pen.rect(x, y, size * 1.16, size * 1.16, WOOD3, DARK, LINE, r=0.06)
    pen.rect(x, y, size, size, "#cbbd9f", None, r=0.04)
    pen.box(x - size / 2, y + size / 2, x + size / 2, y + size / 2 - size * 0.12, "#b3a484")
    pen.box(x - size / 2, y + size / 2, x - size / 2 + size * 0.12, y - size / 2, "#b3a484")


def frame_sign(pen, x, y, sign_name):
    """The sign a frame of the hanging scroll is marked with, on the paper beside it: a gold
    disc as the box's buttons have, so that the two read as one set."""
    pen.circle(x, y, L.SIGN_R, GOLD, DARK, 3)
    sign(pen, sign_name, x, y, L.SIGN_R * 0.72)


def panel_tile(pen, x, y, size, n):
    """A flower panel: a cream tile with its flower."""
    pen.rect(x, y, size, size, LIGHT, DARK, LINE, r=size * 0.12)
    pen.rect(x, y, size * 0.84, size * 0.84, None, PLASTER2, 3, r=size * 0.08)
    flower(pen, x, y, size * 0.36, n)


def sign(pen, kind, x, y, r, col=None):
    """One of the box's signs, r its radius."""
    if kind == "sun":
        for k in range(8):
            a = 2 * math.pi * k / 8
            pen.line(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a),
                     x + r * 0.95 * math.cos(a), y + r * 0.95 * math.sin(a), col or RED, 7)
        pen.circle(x, y, r * 0.5, col or RED, DARK, 3)
    elif kind == "moon":
        outer = [(x + r * 0.8 * math.cos(t), y + r * 0.8 * math.sin(t))
                 for t in [math.pi / 2 + math.pi * k / 20 for k in range(21)]]
        inner = [(x + r * 0.28 + r * 0.62 * math.cos(t), y + r * 0.62 * math.sin(t) * 1.05)
                 for t in [3 * math.pi / 2 - math.pi * k / 20 for k in range(21)]]
        pen.poly(outer + inner, col or GOLD, DARK, 3)
    elif kind == "mountain":
        pen.poly([(x - r * 0.95, y - r * 0.6), (x - r * 0.2, y + r * 0.75), (x + r * 0.2, y + r * 0.2),
                  (x + r * 0.45, y + r * 0.5), (x + r * 0.95, y - r * 0.6)], col or LEAF, DARK, 3)
        pen.poly([(x - r * 0.42, y + r * 0.35), (x - r * 0.2, y + r * 0.75), (x + 0.02 * r, y + r * 0.45),
                  (x - r * 0.1, y + r * 0.32), (x - r * 0.25, y + r * 0.42)], LIGHT)
    else:  # wave
        for row, dy in enumerate((0.3, -0.2)):
            pts = [(x - r * 0.9 + r * 1.8 * k / 24, y + r * dy + r * 0.22 * math.sin(k / 24 * 4 * math.pi))
                   for k in range(25)]
            pen.poly(pts, None, col or INDIGO, 9 if row == 0 else 7, closed=False)


def button_face(pen, x, y, sign_name):
    """One of the box's buttons, not pressed: a gold rim round its sign."""
    pen.circle(x, y, 0.92, GOLD2, DARK, LINE)
    pen.circle(x, y - 0.03, 0.72, LIGHT, DARK, 4)
    sign(pen, sign_name, x, y - 0.03, 0.55)


def scroll_down(pen, frames=True, cover=True):
    """The hanging scroll let down in the alcove (tokonoma view): rod, silk, paper, four
    frames at the places, roller. With `cover`, it paints the alcove's wall behind it first,
    so the rolled scroll that the room's view draws beneath it does not show round its edges."""
    if cover:
        cover_wall(pen)
    pen.poly([(-0.5, 3.55), (0, 3.85), (0.5, 3.55)], None, DARK, 4)
    pen.rect(0, 3.55, 3.3, 0.2, WOOD3, DARK, 4, r=0.08)
    pen.rect(0, 0.75, 3.0, 5.3, SILK, DARK, 4)
    pen.rect(0, 0.75, 2.3, 4.9, PAPER, None)
    pen.box(-1.5, 3.05, 1.5, 3.2, SILK2)
    pen.box(-1.5, -1.5, 1.5, -1.65, SILK2)
    # a pine branch brushed on the paper, behind the frames
    pen.line(-1.0, -1.2, 0.9, 3.2, "#9a9484", 5, opacity=0.6)
    if frames:
        for y in L.SMALL_Y:
            empty_frame(pen, 0, y, L.SMALL_SIZE)
    for y, s in zip(L.SMALL_Y, d.FRAME_SIGNS):
        frame_sign(pen, L.SIGN_X, y, s)
    pen.rect(0, -2.0, 3.3, 0.28, WOOD3, DARK, 4, r=0.1)
    for sx in (-1.75, 1.75):
        pen.rect(sx, -2.0, 0.28, 0.4, GOLD, DARK, 3, r=0.08)


def scroll_swung(pen, key, cover=True):
    """The scroll swung aside on its left edge, and the niche behind it; the key in it or not.
    With `cover`, it paints the alcove's wall where the scroll hung, so the scroll let down and
    its panels, drawn beneath it in the alcove and the room, do not show through."""
    if cover:
        cover_wall(pen)
    (nx, ny), (nw, nh) = L.NICHE
    pen.rect(nx, ny, nw + 0.3, nh + 0.3, WOOD3, DARK, 4, r=0.05)
    pen.rect(nx, ny, nw, nh, NICHE_DARK, None)
    pen.poly([(nx - nw / 2, ny - nh / 2), (nx + nw / 2, ny - nh / 2), (nx + nw / 2 - 0.2, ny - nh / 2 + 0.3),
              (nx - nw / 2 + 0.2, ny - nh / 2 + 0.3)], "#4a4152")
    if key:
        art.key(pen, nx + 0.09, ny - 0.27, 0.9, angle=-20, width=4)
    # the scroll, turned on its left edge towards the viewer: its face narrowed, its free
    # edge nearer and so taller, the panels still in their frames
    def face(u, v):
        t = (u + 1.5) / 3.0
        return -1.72 + 1.0 * t, 0.75 + (v - 0.75) * (1 + 0.05 * t)

    def quad(u0, v0, u1, v1):
        return [face(u0, v0), face(u1, v0), face(u1, v1), face(u0, v1)]
    pen.poly(quad(-1.5, 3.32, 1.5, -1.95), SILK, DARK, 4)
    pen.poly(quad(-1.15, 3.1, 1.15, -1.7), PAPER, None)
    for y, n, s in zip(L.SMALL_Y, d.FLOWER_ANSWER, d.FRAME_SIGNS):
        h = L.SMALL_SIZE / 2
        pen.poly(quad(-h * 1.16, y + h * 1.16, h * 1.16, y - h * 1.16), WOOD3, DARK, 3)
        pen.poly(quad(-h, y + h, h, y - h), LIGHT, DARK, 2)
        cx, cy = face(0, y)
        flower(pen, cx, cy, h * 0.3, n)
        sx, sy = face(L.SIGN_X, y)
        pen.ellipse(sx, sy, L.SIGN_R * 0.45, L.SIGN_R * 0.62, GOLD, DARK, 2)
        sign(pen, s, sx, sy, L.SIGN_R * 0.42)
    # its cord still on the hook, pulled aside with it: the scroll hangs, swung, not fallen.
    # The hook is drawn here too where the wall is not, so the cord always ends on it.
    if not cover:
        hook(pen)
    for u in (-1.4, 1.4):
        pen.line(0, 3.75, *face(u, 3.5), DARK, 4)
    pen.poly(quad(-1.65, 3.5, 1.65, 3.32), WOOD3, DARK, 4)
    pen.poly(quad(-1.65, -1.86, 1.65, -2.14), WOOD3, DARK, 4)


def cover_wall(pen):
    """The alcove's wall where the scroll hangs, and the hook it hangs from."""
    (sx, sy), (sw, sh) = L.SCROLL
    pen.rect(sx, sy, sw, sh, PLASTER2)
    hook(pen)


def hook(pen):
    """The hook the hanging scroll's cord hangs on, under the alcove's lintel."""
    pen.line(0, 3.95, 0, 3.7, DARK, 6)


def scroll_rolled(pen):
    """The hanging scroll rolled up under its rod, hanging from the hook."""
    pen.poly([(-0.5, 3.55), (0, 3.85), (0.5, 3.55)], None, DARK, 4)
    pen.rect(0, 3.55, 3.3, 0.2, WOOD3, DARK, 4, r=0.08)
    pen.rect(0, 3.0, 3.0, 0.75, SILK, DARK, LINE, r=0.3)
    pen.rect(0, 2.92, 2.9, 0.2, SILK2, None, r=0.1)
    for sx in (-1.6, 1.6):
        pen.rect(sx, 3.0, 0.3, 0.5, GOLD, DARK, 3, r=0.08)
    pen.line(0.9, 2.62, 0.9, 2.4, RED, 6)
    pen.line(0.9, 2.4, 0.75, 2.32, RED, 6)


def display_table(pen):
    """The low lacquered display table in the alcove (table view)."""
    t = L.TABLE_TOP
    pen.rect(0, t - 0.15, 11.0, 0.34, LACQUER, DARK, LINE, r=0.08)
    for sx in (-4.9, 4.9):
        pen.poly([(sx - 0.35, t - 0.3), (sx + 0.35, t - 0.3), (sx + 0.25, t - 1.4), (sx - 0.25, t - 1.4)],
                 LACQUER2, DARK, 4)
    pen.box(-4.6, t - 0.55, 4.6, t - 0.75, LACQUER2)


def box_body(pen, lid_open=False):
    """The box on the table (table view), its four buttons small on the front."""
    (bx, by), (bw, bh) = L.BOX
    body_top = by + bh / 2 - 0.55
    body_bottom = L.TABLE_TOP
    pen.box(-3.3, body_bottom, 3.3, body_top, WOOD, DARK, LINE, r=0.1)
    pen.box(-3.3, body_top - 0.25, 3.3, body_top - 0.4, GOLD2)
    for k, x in enumerate(L.BUTTON_X):
        sx = x * 0.55
        pen.circle(sx, (body_top + body_bottom) / 2 - 0.15, 0.38, GOLD, DARK, 4)
        sign(pen, d.BOX_BUTTONS[k], sx, (body_top + body_bottom) / 2 - 0.15, 0.25)
    if lid_open:
        pen.poly([(-3.3, body_top), (3.3, body_top), (3.0, body_top + 0.55), (-3.0, body_top + 0.55)],
                 "#3b2a22", DARK, 4)
        pen.poly([(-3.4, body_top + 0.5), (3.4, body_top + 0.5), (3.1, body_top + 1.55), (-3.1, body_top + 1.55)],
                 WOOD2, DARK, LINE)
        card_top(pen, 0, body_top, L.TABLE_PEEK_SCALE * 0.75)
    else:
        pen.box(-3.5, body_top, 3.5, body_top + 0.55, WOOD2, DARK, LINE, r=0.1)


def rope_bands(pen):
    """The rope that binds the box, knotted on its lid."""
    (bx, by), (bw, bh) = L.BOX
    top = by + bh / 2
    for x in (-1.4, 1.4):
        pen.box(x - 0.2, L.TABLE_TOP, x + 0.2, top - 0.05, ROPE, DARK, 4)
        for k in range(int((top - L.TABLE_TOP) / 0.3)):
            yy = L.TABLE_TOP + 0.15 + 0.3 * k
            pen.line(x - 0.18, yy, x + 0.18, yy + 0.14, ROPE2, 4)
    y = (top + L.TABLE_TOP) / 2 + 0.35
    pen.box(-3.45, y - 0.2, 3.45, y + 0.2, ROPE, DARK, 4)
    for k in range(22):
        xx = -3.3 + 0.3 * k
        pen.line(xx, y - 0.18, xx + 0.14, y + 0.18, ROPE2, 4)
    pen.ellipse(0, top - 0.3, 0.42, 0.26, ROPE, DARK, 4)
    pen.poly([(-0.2, top - 0.2), (-0.7, top - 0.9), (-0.45, top - 0.95), (0, top - 0.3)], ROPE, DARK, 4)
    pen.poly([(0.2, top - 0.2), (0.75, top - 0.85), (0.5, top - 0.95), (0, top - 0.3)], ROPE, DARK, 4)
    pen.box(-1.4 - 0.14, top - 0.6, 1.4 + 0.14, top - 0.32, ROPE, DARK, 4)


def shelves(pen, upper="closed", lower="closed", ring=True):
    """The shelves beside the alcove (shelf view): the upper cupboard, the two staggered
    open shelves, the low cupboard."""
    pen.box(-4.4, -2.45, 4.4, 3.55, WOOD3)
    pen.box(-4.2, -0.75, 4.2, 1.95, PLASTER2)
    # the staggered boards and the little post between them
    pen.box(-4.2, L.SHELF_A_HIGH, 0.45, L.SHELF_A_HIGH - 0.2, WOOD2, DARK, 4)
    pen.box(-0.45, L.SHELF_A_LOW, 4.2, L.SHELF_A_LOW - 0.2, WOOD2, DARK, 4)
    pen.box(0.05, L.SHELF_A_LOW, 0.35, L.SHELF_A_HIGH - 0.2, WOOD, DARK, 3)
    if upper == "closed":
        cupboard_doors(pen, *L.SHELF_C, ring=ring)
    if lower == "closed":
        low_doors(pen, *L.SHELF_B)


def cupboard_doors(pen, pos, size, ring=True, shift=0.0):
    (x, y), (w, h) = pos, size
    pen.rect(x, y, w, h, WOOD, DARK, LINE)
    for k, sx in enumerate((-w / 4, w / 4)):
        pen.rect(x + sx + shift * (1 if k else -1), y, w / 2 - 0.25, h - 0.25, PAPER, DARK, 3)
        pen.rect(x + sx, y, w / 2 - 0.6, h - 0.6, None, "#e2d6bd", 3)
    pen.circle(x + w * 0.05, y, 0.12 * h, METAL2, DARK, 3)
    if ring:
        pen.circle(x + w * 0.05, y - 0.2 * h, 0.1 * h, None, METAL2, 4)


def low_doors(pen, pos, size, rattle=False):
    (x, y), (w, h) = pos, size
    dx = 0.08 if rattle else 0
    pen.rect(x, y, w, h, WOOD, DARK, LINE)
    for sx in (-w / 4, w / 4):
        pen.rect(x + sx + dx, y, w / 2 - 0.22, h - 0.22, WOOD2, DARK, 3)
        pen.rect(x + sx + dx, y, w / 2 - 0.7, h - 0.65, None, WOOD, 4)
    pen.rect(x + dx, y, 0.5, 0.7, GOLD, DARK, 3, r=0.06)
    pen.circle(x + dx, y + 0.1, 0.08, DARK)
    pen.poly([(x + dx - 0.05, y + 0.08), (x + dx + 0.05, y + 0.08), (x + dx + 0.08, y - 0.18),
              (x + dx - 0.08, y - 0.18)], DARK)
    if rattle:
        for k in (-1, 1):
            pen.line(x + k * (w / 2 + 0.2), y + 0.4, x + k * (w / 2 + 0.5), y + 0.6, DARK, 5)
            pen.line(x + k * (w / 2 + 0.2), y - 0.1, x + k * (w / 2 + 0.6), y - 0.1, DARK, 5)


def open_cupboard(pen, pos, size, rope=True):
    """A cupboard with its sliding doors opened: on their two tracks the right-hand door has
    slid over the left-hand one, so both stand on the left and the right half is open, dark
    inside."""
    (x, y), (w, h) = pos, size
    pen.rect(x, y, w, h, WOOD, DARK, LINE)
    pen.rect(x, y, w - 0.3, h - 0.3, "#2f2530", None)
    pen.box(x - w / 2 + 0.15, y - h / 2 + 0.15, x + w / 2 - 0.15, y - h / 2 + 0.35, WOOD3)
    slid = 0.03 * w   # the front door stands a little right of the one behind it
    for dx in (0, slid):
        pen.rect(x - w / 4 + dx, y, w / 2 - 0.25, h - 0.25, PAPER, DARK, 3)
    pen.rect(x - w / 4 + slid, y, w / 2 - 0.6, h - 0.6, None, "#e2d6bd", 3)
    if rope:
        # the knob went left with the right-hand door, near its leading edge, the ring still on
        # it and the rope tied to the ring
        rx = x - w / 2 + 0.125 + slid + 0.05 * w
        ry, rr = y - 0.236 * h, 0.139 * h   # as the shut cupboard's close view hangs it
        pen.circle(rx, y, 0.12 * h, METAL2, DARK, 3)
        pen.circle(rx, ry, rr, None, DARK, 4.4 * h)
        pen.circle(rx, ry, rr, None, METAL, 2.8 * h)
        # knotted round the ring's foot, one end hauled taut down to the left, the way the
        # door went, the other a short loose tail
        kx, ky = rx, ry - rr
        taut = [(kx, ky), (x - w / 2 + 0.08 * h, y - h / 2 + 0.04 * h)]
        tail = [(kx, ky), (kx + 0.05 * h, ky - 0.12 * h), (kx + 0.02 * h, ky - 0.24 * h)]
        for pts in (taut, tail):
            pen.poly(pts, None, DARK, 4.4 * h, closed=False)
            pen.poly(pts, None, ROPE, 3.2 * h, closed=False)
        pen.ellipse(kx, ky, 0.06 * h, 0.045 * h, ROPE, DARK, 1.2 * h)


def makimono_rolled(pen, x, y, length, thick, angle=0):
    """A hand scroll rolled and tied, lying along `angle` degrees."""
    a = math.radians(angle)

    def T(u, v):
        return (x + u * math.cos(a) - v * math.sin(a), y + u * math.sin(a) + v * math.cos(a))
    hl, ht = length / 2, thick / 2
    pen.poly([T(-hl, -ht), T(hl, -ht), T(hl, ht), T(-hl, ht)], "#c8b27a", DARK, 4)
    pen.poly([T(-hl + 0.05 * length, -ht * 0.7), T(hl - 0.05 * length, -ht * 0.7),
              T(hl - 0.05 * length, -ht * 0.3), T(-hl + 0.05 * length, -ht * 0.3)], "#a88f58")
    for u in (-hl - thick * 0.12, hl + thick * 0.12):
        X, Y = T(u, 0)
        pen.circle(X, Y, ht * 0.75, WOOD3, DARK, 3)
    # a thin silk thread round its middle, its ends short: nothing to tie anything with
    pen.poly([T(-0.012 * length, -ht - 0.01), T(0.012 * length, -ht - 0.01), T(0.012 * length, ht + 0.01),
              T(-0.012 * length, ht + 0.01)], RED, None)
    pen.poly([T(0.0, -ht), T(0.04 * length, -ht - thick * 0.3)], None, RED, 2, closed=False)


def unrolled_scroll(pen, x, y, w, h, signs=True):
    """The hand scroll unrolled: rollers at both ends, and the box's four signs painted where
    a landscape has them, the mountain and the waves below, the moon and the sun above, in no
    row to copy: the verse beside them gives their order."""
    pen.rect(x, y, w, h, PAPER, DARK, 3)
    pen.rect(x, y, w * 0.92, h * 0.8, None, "#e2d6bd", 2)
    for sx in (-1, 1):
        pen.rect(x + sx * (w / 2 + h * 0.05), y, h * 0.16, h * 1.15, WOOD3, DARK, 3, r=h * 0.04)
    if signs:
        # a landscape, not a row: the mountain rises in the middle, the sea runs along its
        # foot, the sun stands high over the sea and the moon low over the far hills
        pen.line(x - w * 0.42, y - h * 0.12, x + w * 0.42, y - h * 0.12, "#c9bb9a", 3)
        sign(pen, "mountain", x - w * 0.04, y + h * 0.02, h * 0.36)
        sign(pen, "wave", x + w * 0.24, y - h * 0.27, h * 0.2)
        sign(pen, "sun", x + w * 0.3, y + h * 0.25, h * 0.17)
        sign(pen, "moon", x - w * 0.33, y + h * 0.08, h * 0.15)


def room_wall(p, floor_y=-2.6, beam=3.35, lw=1.0):
    pen = Pen(p, lw=lw)
    pen.box(-9, 5.1, 9, floor_y, PLASTER)
    pen.box(-9, 5.1, 9, beam + 0.45, "#d8c9ad")
    pen.box(-9, beam + 0.2, 9, beam - 0.15, WOOD2)      # the beam (nageshi)
    pen.box(-9, floor_y, 9, -5.1, TATAMI)
    for k in range(-3, 4):                               # tatami borders
        pen.line(k * 3.2, floor_y, k * 4.2, -5.1, TATAMI2, 5)
    pen.line(-9, floor_y - 1.2, 9, floor_y - 1.2, "#4f5b3a", 8)
    pen.box(-9, floor_y + 0.12, 9, floor_y - 0.05, WOOD3)
    for x in (-8.6, 8.6):                                # pillars at the corners
        pen.box(x - 0.3, 5.1, x + 0.3, floor_y, WOOD, None)
    return pen


# --- backgrounds -------------------------------------------------------------------------

def bg_main():
    p = view()
    main_wall(p)
    save("bg_main", p)


def main_wall(p, lw=1.0, whole=False):
    """The alcove wall as the player first meets it, on `p` with lines `lw` thick; `whole`
    draws what the view shows as sprites too (the rope round the box, which goes when it is
    cut; the hand scroll, taken; the vase, which wiggles at a tap)."""
    pen = room_wall(p, lw=lw)
    # the alcove: its recess, pillar, lintel and raised floor
    pen.box(-6.9, 3.2, 0.3, -2.25, PLASTER2)
    pen.box(-6.9, 3.45, 0.55, 3.15, WOOD3)
    pen.box(0.3, 3.2, 0.65, -2.6, WOOD)
    pen.box(-6.9, -2.25, 0.3, -2.6, WOOD2, DARK, 4)
    scroll_rolled(Pen(p, *L.MAIN_SCROLL, lw=lw))
    table = Pen(p, *L.MAIN_TABLE, lw=lw)
    display_table(table)
    box_body(table)
    if whole:
        rope_bands(table)
        vase(Pen(p, lw=lw))
    shelves(Pen(p, *L.MAIN_SHELF, lw=lw))
    makimono = Pen(p, lw=lw)
    if whole:
        makimono_rolled(makimono, *L.placed(L.MAIN_SHELF, *L.MAKIMONO)[0], 2.3 * L.MAIN_SHELF[2], 0.5 * L.MAIN_SHELF[2],
                        angle=-4)


def bg_tokonoma():
    p = view()
    pen = Pen(p)
    alcove_walls(pen)
    alcove_floor(pen, -3.3)
    # the hook the scroll hangs from
    pen.line(0, 3.95, 0, 3.85, DARK, 6)
    save("bg_tokonoma", p)


def alcove_walls(pen, pillar=6.2):
    """The alcove's back wall, its lintel above and its pillar at the right."""
    pen.box(-9, 5.1, 9, -5.1, PLASTER2)
    pen.box(-9, 5.1, 9, 4.2, WOOD3)
    pen.box(-9, 4.25, 9, 3.95, WOOD)
    pen.box(pillar, 5.1, pillar + 0.8, -5.1, WOOD, DARK, 4)


def alcove_floor(pen, top=-3.4):
    """The alcove's raised floor, where the bar begins, so that its pillar stands on it
    instead of running on under the bar."""
    pen.box(-9, top, 9, -5.1, WOOD2)
    pen.box(-9, top, 9, top - 0.15, WOOD3)


def bg_kakeziku():
    p = view()
    pen = Pen(p)
    alcove_walls(pen)
    alcove_floor(pen)
    big = Pen(p, *L.BIG)
    scroll_down(big, frames=False, cover=False)
    for y in L.PLACE_Y:
        empty_frame(pen, 0, y, L.PANEL[0])
    save("bg_kakeziku", p)


def bg_kakeziku_open():
    p = view()
    pen = Pen(p)
    alcove_walls(pen)
    alcove_floor(pen)
    save("bg_kakeziku_open", p)


def bg_table():
    p = view()
    pen = Pen(p)
    pen.box(-9, 5.1, 9, -5.1, PLASTER2)
    pen.box(-9, -2.7, 9, -5.1, WOOD2)
    pen.box(-9, -2.7, 9, -2.85, WOOD3)
    pen.box(6.6, 5.1, 7.4, -2.7, WOOD, DARK, 4)
    display_table(pen)
    box_body(pen)
    save("bg_table", p)


def bg_ubox():
    p = view()
    pen = Pen(p)
    pen.box(-9, 5.1, 9, -5.1, PLASTER2)
    pen.box(-9, -2.6, 9, -5.1, LACQUER)
    pen.box(-5.6, -2.5, 5.6, 2.1, WOOD, DARK, 6, r=0.15)
    pen.box(-5.8, 2.0, 5.8, 2.8, WOOD2, DARK, 6, r=0.15)
    pen.box(-5.6, 1.5, 5.6, 1.25, GOLD2)
    pen.box(-5.6, -2.0, 5.6, -2.2, GOLD2)
    for x in L.BUTTON_X:
        pen.circle(x, L.BUTTON_Y, 0.98, WOOD3)
    for x in L.MARK_X:
        pen.circle(x, L.MARK_Y, 0.22, "#4a3628", DARK, 4)
    save("bg_ubox", p)


def bg_ubox_open():
    p = view()
    pen = Pen(p)
    pen.box(-9, 5.1, 9, -5.1, WOOD3)
    pen.rect(0, 0.15, 15.4, 7.0, WOOD, DARK, 6, r=0.2)   # its front edge above the bar
    pen.rect(0, 0.05, 14.2, 6.1, RED2, None, r=0.15)
    pen.rect(0, -0.05, 13.6, 5.5, "#c2454a", None, r=0.15)
    # the card: each of the box's signs with the flower its frame on the scroll takes, listed
    # as the buttons run, so it gives the pairs and leaves the frames' order to the scroll;
    # its flowers are ink, so a panel is matched by counting petals, not by its colour
    (cx, cy), (cw, ch) = L.CARD
    pen.rect(cx, cy, cw, ch, PAPER, DARK, LINE, r=0.1)
    pen.rect(cx, cy, cw - 0.3, ch - 0.3, None, "#e2d6bd", 3)
    for y, s in zip(L.CARD_ROW_Y, d.BOX_BUTTONS):
        card_row(pen, cx, y, 1.0, s)
    save("bg_ubox_open", p)


def bg_shelf():
    p = view()
    pen = Pen(p)
    pen.box(-9, 5.1, 9, -5.1, PLASTER)
    pen.box(-9, -2.45, 9, -5.1, TATAMI)
    pen.box(-9, -2.45, 9, -2.6, WOOD3)
    pen.box(-5.0, 5.1, -4.4, -2.45, WOOD)
    pen.box(4.4, 5.1, 5.0, -2.45, WOOD)
    shelves(pen)
    save("bg_shelf", p)


def bg_shelf_b():
    p = view()
    pen = Pen(p)
    pen.box(-9, 5.1, 9, -5.1, WOOD3)
    pen.rect(0, 0.1, 15.6, 7.0, "#2f2530", DARK, 6)   # its lower edge above the bar
    pen.box(-7.8, -2.2, 7.8, -3.3, WOOD2, DARK, 4)
    save("bg_shelf_b", p)


def bg_shelf_c_l():
    p = view()
    pen = Pen(p)
    pen.box(-9, 5.1, 9, -5.1, PLASTER)
    (x, y), (w, h) = L.CUPBOARD_HIGH
    # below it, the shelves as the shelf view shows them: the unit's frame, its plaster back,
    # the high board under the left half and the post at its end
    s = L.HIGH_SCALE
    bottom = y - h / 2
    top_of = lambda v: bottom - (L.SHELF_C[0][1] - L.SHELF_C[1][1] / 2 - v) * s
    pen.box(-4.4 * s, y + h / 2, 4.4 * s, -5.1, WOOD3)
    for sx in (-1, 1):
        pen.box(sx * 4.4 * s, 5.1, sx * 5.0 * s, -5.1, WOOD)
    pen.box(-4.2 * s, bottom, 4.2 * s, -5.1, PLASTER2)
    pen.box(-4.2 * s, top_of(L.SHELF_A_HIGH), 0.45 * s, top_of(L.SHELF_A_HIGH - 0.2), WOOD2, DARK, 4)
    pen.box(0.05 * s, top_of(L.SHELF_A_HIGH - 0.2), 0.35 * s, -5.1, WOOD, DARK, 3)
    # where the bar begins, the lower shelf's board across the unit and the mats beyond it, so
    # that no post runs on under the bar
    pen.box(-9, -3.4, 9, -5.1, TATAMI)
    pen.box(-5.0 * s, -3.25, 5.0 * s, -5.1, WOOD3)
    pen.box(-4.2 * s, -3.25, 4.2 * s, -3.5, WOOD2, DARK, 4)
    cupboard_doors(pen, *L.CUPBOARD_HIGH, ring=False)
    save("bg_shelf_c_l", p)


def bg_shelf_c():
    p = view()
    pen = Pen(p)
    pen.box(-9, 5.1, 9, -5.1, "#2f2530")
    pen.box(-6.0, -1.45, 9.2, -2.1, WOOD2, DARK, 4)   # the shelf, on from behind the doors
    pen.box(-6.0, 3.6, 9.2, 3.3, WOOD3)
    save("bg_shelf_c", p)


def bg_door():
    p = view()
    pen = room_wall(p)
    (x, y), (w, h) = L.DOOR
    pen.box(x - w / 2 - 0.3, y + h / 2 + 0.25, x + w / 2 + 0.3, -2.6, WOOD3)
    door_leaf(pen, x, y, w, h)
    # a tansu chest, dark wood bound with black iron at its corners; its drawers open at a tap
    pen.box(2.4, -2.6, 6.6, 0.6, TANSU, DARK, 4)
    for cx, cy in ((2.4, 0.6), (6.6, 0.6), (2.4, -2.6), (6.6, -2.6)):
        sx, sy = (1 if cx < 4.5 else -1), (-1 if cy > 0 else 1)
        pen.poly([(cx, cy), (cx + sx * 0.45, cy), (cx, cy + sy * 0.45)], IRON, DARK, 3)
    for (x, y), (w, h) in L.DRAWERS:
        pen.rect(x, y, w, h, TANSU2, DARK, 3, r=0.03)
        drawer_pull(pen, x, y)
    save("bg_door", p)


def drawer_pull(pen, x, y, s=1.0):
    """A tansu drawer's pull: a black iron arch on a round plate."""
    pen.circle(x, y + 0.04 * s, 0.2 * s, IRON, DARK, 3)
    pen.poly([(x - 0.3 * s, y + 0.05 * s), (x - 0.22 * s, y - 0.17 * s), (x + 0.22 * s, y - 0.17 * s),
              (x + 0.3 * s, y + 0.05 * s)], None, "#1f1a1e", 6, closed=False)


def garden(pen, x, y, w, h):
    """The doorway open: sky, a garden's grass and stepping stones, the sun, and the door
    slid back against the frame."""
    bottom = y - h / 2
    pen.rect(x, y, w, h, "#fff6d8")
    pen.poly([(x - w / 2, bottom), (x + w / 2, bottom), (x + w / 2, y - h / 6), (x - w / 2, y - h / 4)], "#cfe5b4")
    # stepping stones, smaller as they go off over the grass, and a shrub at its edge
    for dx, up, r in ((0.15, 0.06, 0.14), (-0.05, 0.14, 0.1), (0.1, 0.2, 0.07)):
        pen.ellipse(x + dx * w, bottom + up * h, r * w, r * w * 0.33, STONE, DARK, 3)
    for dx, up, r in ((0.36, 0.3, 0.1), (0.28, 0.33, 0.08)):
        pen.circle(x + dx * w, bottom + up * h, r * w, "#8fb874", DARK, 3)
    pen.circle(x + 0.25 * w, y + h / 2 - 0.16 * h, 0.06 * w, "#ffe08a")
    pen.poly([(x - 0.35 * w, y + 0.32 * h), (x - 0.1 * w, y + 0.36 * h), (x + 0.1 * w, y + 0.3 * h)],
             None, "#9ab0c0", 4, closed=False)
    # the door slid back into the wall, the edge of it still showing, its pull in reach
    pen.box(x - w / 2, y + h / 2, x - w / 2 + 0.12 * w, bottom, WOOD, DARK, 4)
    for k in range(1, 10):
        yy = bottom + 0.8 * h * k / 10
        pen.line(x - w / 2, yy, x - w / 2 + 0.12 * w, yy, WOOD3, 3)
    pen.box(x - w / 2, y + h / 2, x - w / 2 + 0.12 * w, y + h / 2 - 0.2 * h, PAPER, DARK, 3)


def door_leaf(pen, x, y, w, h):
    """The room's wooden sliding door: a frame round a board laid with fine cross battens,
    a paper light across its top, and by its leading edge a round sunk pull with the lock
    plate under it."""
    pen.rect(x, y, w, h, WOOD, DARK, LINE)
    inner_w, top, bottom = w - 0.5, y + h / 2 - 0.25, y - h / 2 + 0.3
    light = top - h * 0.2
    pen.box(x - inner_w / 2, top, x + inner_w / 2, light, PAPER, DARK, 3)
    for k in range(1, 4):
        pen.line(x - inner_w / 2 + inner_w * k / 4, top, x - inner_w / 2 + inner_w * k / 4, light, WOOD2, 4)
    pen.line(x - inner_w / 2, (top + light) / 2, x + inner_w / 2, (top + light) / 2, WOOD2, 4)
    pen.box(x - inner_w / 2, light - 0.12, x + inner_w / 2, bottom, WOOD2, DARK, 3)
    for k in range(1, 12):
        yy = bottom + (light - 0.12 - bottom) * k / 12
        pen.line(x - inner_w / 2, yy, x + inner_w / 2, yy, WOOD3, 3)
    kx, ky = L.keyhole((x, y), (w, h))
    # the sunk pull, lacquered black in a brass rim
    pen.circle(kx, ky + h * 0.11, w * 0.075, GOLD2, DARK, 3)
    pen.circle(kx, ky + h * 0.11, w * 0.05, "#241c22")
    # the lock plate, with a keyhole like the cupboard's, so the key reads as belonging here
    pen.rect(kx, ky, w * 0.1, h * 0.1, GOLD, DARK, 3, r=0.04)
    pen.circle(kx, ky + h * 0.015, w * 0.022, DARK)
    pen.poly([(kx - w * 0.012, ky + h * 0.012), (kx + w * 0.012, ky + h * 0.012), (kx + w * 0.02, ky - h * 0.035),
              (kx - w * 0.02, ky - h * 0.035)], DARK)


def bg_doorclose():
    p = view()
    pen = Pen(p)
    # the door wall as the room shows it round the door, nearer: the frame, the beam, the mats
    pen.box(-9, 5.1, 9, -5.1, PLASTER)
    pen.box(-9, L.DOOR_FLOOR, 9, -5.1, TATAMI)
    pen.line(-9, L.DOOR_FLOOR - 0.05, 9, L.DOOR_FLOOR - 0.05, WOOD3, 8)
    (x, y), (w, h) = L.DOOR_CLOSE
    s = L.DOOR_SCALE
    beam = y + h / 2 + (3.35 - L.DOOR[0][1] - L.DOOR[1][1] / 2) * s
    pen.box(-9, beam + 0.2 * s, 9, beam - 0.15 * s, WOOD2)
    pen.box(x - w / 2 - 0.3 * s, y + h / 2 + 0.25 * s, x + w / 2 + 0.3 * s, L.DOOR_FLOOR, WOOD3)
    save("bg_doorclose", p)


def bg_window():
    p = view()
    pen = room_wall(p)
    # the paper window and its lattice
    pen.box(-5.6, 3.1, 3.4, -0.4, WOOD, DARK, 4)
    pen.box(-5.35, 2.85, 3.15, -0.15, "#fbf5e6")
    for k in range(1, 6):
        x = -5.35 + 8.5 * k / 6
        pen.line(x, 2.85, x, -0.15, WOOD2, 6)
    for k in range(1, 4):
        yy = -0.15 + 3.0 * k / 4
        pen.line(-5.35, yy, 3.15, yy, WOOD2, 6)
    # the writing desk: its top seen a little from above
    pen.poly([(0.35, -0.7), (4.45, -0.7), (4.6, -1.0), (0.2, -1.0)], WOOD2, DARK, 4)
    pen.box(0.2, -1.0, 4.6, -1.3, WOOD, DARK, 4)
    for x in (0.5, 4.3):
        pen.box(x - 0.12, -1.3, x + 0.12, -2.6, WOOD3, DARK, 3)

    save("bg_window", p)


def bg_left():
    p = view()
    pen = room_wall(p)
    # a folding screen of four gold leaves: a crane over waves
    for k in range(4):
        x0 = -6.4 + k * 2.6
        pen.box(x0, 2.6, x0 + 2.6, -2.4, GOLD, DARK, 4)
        pen.box(x0 + 0.15, 2.45, x0 + 2.45, -2.25, "#efc662")
    for k in range(5):
        pts = [(-6.2 + 10 * j / 30, -1.2 - 0.3 * k * 0.5 + 0.18 * math.sin(j / 30 * 6 * math.pi)) for j in range(31)]
        pen.poly(pts, None, SEA2, 6, closed=False)
    crane(pen)
    save("bg_left", p)


def crane(pen):
    """The screen's crane in flight, heading right: both wings raised with black tips, the
    black neck stretched out to a red-capped head, the legs trailing behind."""
    # the far wing, a shade darker, behind the body
    pen.poly([(1.0, 1.45), (0.9, 1.9), (0.55, 2.3), (0.1, 2.45), (0.3, 2.2), (0.05, 2.15), (0.35, 1.95),
              (0.15, 1.85), (0.5, 1.7), (0.7, 1.4)], PAPER, DARK, 3)
    pen.poly([(0.55, 2.3), (0.1, 2.45), (0.3, 2.2), (0.05, 2.15), (0.35, 1.95), (0.15, 1.85), (0.45, 1.78),
              (0.62, 2.1)], DARK)
    # the legs, trailing
    for dy in (0.0, -0.09):
        pen.line(0.35, 1.05 + dy, -0.85, 0.86 + dy, DARK, 4)
    # the body, the black tail feathers at its back
    pen.poly([(0.1, 1.25), (0.25, 1.38), (-0.35, 1.2), (-0.15, 1.12), (-0.4, 1.0), (0.3, 1.05)], DARK)
    pen.poly([(0.15, 1.25), (0.55, 1.45), (1.2, 1.5), (1.7, 1.38), (1.9, 1.22), (1.6, 1.03), (1.0, 0.96),
              (0.4, 1.04)], LIGHT, DARK, 4)
    # the neck, black, to the head with its red cap and its long grey bill
    pen.poly([(1.62, 1.4), (2.1, 1.62), (2.52, 1.78), (2.6, 1.66), (2.17, 1.47), (1.86, 1.24)], DARK)
    pen.poly([(2.72, 1.8), (3.12, 1.7), (2.74, 1.68)], METAL2, DARK, 2)
    pen.circle(2.62, 1.74, 0.12, LIGHT, DARK, 3)
    pen.circle(2.63, 1.83, 0.055, RED)
    pen.circle(2.66, 1.75, 0.022, DARK)
    # the near wing over the body, raised high, its flight feathers black at the tip
    near = [(1.25, 1.42), (1.05, 1.95), (0.6, 2.3), (-0.1, 2.42), (-0.8, 2.34), (-0.45, 2.18), (-0.75, 2.08),
            (-0.35, 1.95), (-0.6, 1.82), (-0.1, 1.72), (0.35, 1.5), (0.7, 1.38)]
    pen.poly(near, LIGHT, DARK, 4)
    pen.poly([(-0.1, 2.42), (-0.8, 2.34), (-0.45, 2.18), (-0.75, 2.08), (-0.35, 1.95), (-0.6, 1.82),
              (-0.1, 1.72), (0.05, 2.05)], DARK)
    for k in range(3):
        pen.line(0.95 - 0.3 * k, 1.5 + 0.08 * k, 0.6 - 0.3 * k, 2.05 + 0.05 * k, "#e2d6bd", 3)


# --- furniture that wiggles at a tap: each a sprite at its place ------------------------------

def vase(pen):
    """A vase with a blossoming branch, beside the display table."""
    pen.poly([(-6.0, -2.25), (-6.3, -1.5), (-6.0, -0.9), (-5.5, -0.9), (-5.2, -1.5), (-5.5, -2.25)], INDIGO, DARK, 4)
    pen.poly([(-5.75, -0.9), (-6.4, 0.6), (-6.2, 0.65), (-5.7, -0.5), (-5.2, 0.9), (-5.0, 0.8)], None, WOOD3, 5)
    # plum blossoms, their petals to be counted: the card in the box draws this vase for a sign
    for bx, by in ((-6.3, 0.6), (-5.15, 0.8), (-5.9, 0.1)):
        flower(pen, bx, by, 0.36, d.flower_of(d.VASE_SIGN), colours=(PLUM, DARK))


def bonsai(pen):
    """A little pine in an indigo pot on a stand, clear of the arrow to the left."""
    dx = L.BONSAI[0][0] + 6.6
    pen.box(dx - 7.4, -2.6, dx - 5.8, -1.7, WOOD3, DARK, 3)
    pen.rect(dx - 6.6, -1.45, 1.4, 0.5, INDIGO, DARK, 4, r=0.1)
    pen.poly([(dx - 6.6, -1.2), (dx - 6.9, -0.5), (dx - 6.2, 0.1)], None, WOOD3, 7, closed=False)
    for bx, by, r in ((-6.9, -0.2, 0.55), (-6.1, 0.3, 0.6), (-7.3, 0.2, 0.4)):
        pen.ellipse(dx + bx, by, r, r * 0.55, LEAF2, DARK, 3)


def lantern(pen):
    """A paper lantern on the floor by the screen."""
    pen.box(5.4, -2.6, 6.8, -2.4, WOOD3, DARK, 3)
    pen.box(5.5, -2.4, 6.7, 0.2, "#fff3c4", DARK, 4)
    pen.line(6.1, -2.4, 6.1, 0.2, WOOD2, 4)
    pen.box(5.4, 0.2, 6.8, 0.4, WOOD3, DARK, 3)


def furniture_sprites():
    for name, rect, draw in (("vase", L.VASE, vase), ("bonsai", L.BONSAI, bonsai), ("lantern", L.LANTERN, lantern)):
        p, pen = sprite(rect)
        draw(pen)
        save(name, p)


# --- sprites ---------------------------------------------------------------------------------

def scroll_sprites():
    p, pen = sprite(L.SCROLL)
    scroll_down(pen)
    save("tokonoma_scroll", p)
    for name, key, cover in (("tokonoma_swung_key", True, True), ("tokonoma_swung", False, True),
                             ("kakeziku_swung", False, False)):
        p, pen = sprite(L.SCROLL)
        scroll_swung(pen, key, cover)
        save(name, p)
    p, pen = sprite(L.ROLLED)
    scroll_rolled(pen)
    save("scroll_rolled", p)
    for n in d.FLOWERS:
        p = sprite_pic(*L.PANEL)
        panel_tile(Pen(p), 0, 0, L.PANEL[0] * 0.98, n)
        save("panel_flower%d" % n, p)
    # The flowers' colours only echo their petals, which the card counts.
    colour_cues.group("Room7", "the flower panels", "the number of petals, which the card shows", [
        colour_cues.state("%d petals" % n, colour_cues.layer("room7/panel_flower%d.svg" % n, (125, 125)))
        for n in d.FLOWERS])


def table_sprites():
    p, pen = sprite(L.BOX)
    rope_bands(pen)
    save("rope_bound", p)
    p, pen = sprite(L.BOX_OPEN)
    (x, y), (w, h) = L.BOX_OPEN
    # the alcove's wall where the shut lid stood, so that its ends do not show beside the raised one
    pen.box(-w / 2, y + h / 2, w / 2, L.BOX[0][1] + L.BOX[1][1] / 2 - 0.6, PLASTER2)
    box_body(pen, lid_open=True)
    save("table_ubox_open", p)
    # The rope comes away whole, to be carried off: all it leaves on the stand are the two
    # snipped ends of its knot, small, so that they are not read as the rope itself.
    p, pen = sprite(L.ROPE_CUT)
    (x, y), _ = L.ROPE_CUT
    for x0, tilt in ((-0.9, 1), (0.6, -1)):
        pen.line(x0, y + 0.05, x0 + 0.4, y + 0.05 + 0.08 * tilt, DARK, 16)
        pen.line(x0, y + 0.05, x0 + 0.4, y + 0.05 + 0.08 * tilt, ROPE, 9)
        for k in (-1, 0, 1):
            pen.line(x0 + 0.4, y + 0.05 + 0.08 * tilt, x0 + 0.52, y + 0.05 + 0.08 * tilt + 0.06 * k, ROPE2, 3)
    save("rope_cut", p)


def ubox_sprites():
    for sign_name in d.BOX_BUTTONS:
        for pressed in (False, True):
            p = sprite_pic(*L.BUTTON_SIZE)
            pen = Pen(p)
            if not pressed:
                button_face(pen, 0, 0, sign_name)
            else:
                # pushed in: a lit rim round a face sunk into shadow, the sign smaller and lower
                pen.circle(0, 0, 0.97, GOLD, DARK, LINE)
                pen.circle(0, 0, 0.8, None, "#fff1b0", 6)
                pen.circle(0, -0.1, 0.62, "#a8987c", DARK, 6)
                pen.poly([(-0.6, -0.02), (-0.42, 0.3), (0, 0.46), (0.42, 0.3), (0.6, -0.02), (0.4, 0.2), (0, 0.33),
                          (-0.4, 0.2)], "#5a4a3c", None, opacity=0.6)
                sign(pen, sign_name, 0, -0.16, 0.42)
            save("button_%s%s" % (sign_name, "_down" if pressed else ""), p)
    # a mark lit: one for each button pressed since the row last went dark
    p = sprite_pic(*L.MARK_SIZE)
    pen = Pen(p)
    pen.circle(0, 0, 0.33, "#fff1b0", None, opacity=0.6)
    pen.circle(0, 0, 0.22, GOLD, DARK, 4)
    save("box_mark_lit", p)
    # the box open: the wall where the shut lid was, the red lining, the lid raised, and the
    # front as it stood, its four buttons with their signs (the buttons themselves are gone)
    p, pen = sprite(L.UBOX_OPEN)
    (x, y), (w, h) = L.UBOX_OPEN
    pen.box(-w / 2, y + h / 2, w / 2, 2.1, PLASTER2)
    pen.box(-5.6, 1.85, 5.6, 2.1, WOOD)
    for sx in (-1, 1):
        pen.box(sx * 5.64, 1.85, sx * w / 2, 2.2, PLASTER2)
    for sx in (-5.6, 5.6):
        pen.line(sx, 1.85, sx, 2.1, DARK, 6)
    pen.poly([(-5.5, 2.1), (5.5, 2.1), (4.9, 2.7), (-4.9, 2.7)], RED2, DARK, 5)   # the lining inside
    pen.poly([(-5.8, 2.6), (5.8, 2.6), (5.2, 3.45), (-5.2, 3.45)], WOOD2, DARK, 6)  # the lid, raised
    card_top(pen, 0, L.BOX_RIM, 0.75)
    for x, sign_name in zip(L.BUTTON_X, d.BOX_BUTTONS):
        button_face(pen, x, L.BUTTON_Y, sign_name)
    save("ubox_open", p)
    for item in L.PEEK_X:
        p = sprite_pic(*L.PEEK_SIZE)
        peek_top(Pen(p), 0, -L.PEEK_SIZE[1] / 2 + 0.05, 1.0, int(item[-1]))
        save("peek_" + item, p)


def shelf_sprites():
    p, pen = sprite(L.SHELF_B)
    low_doors(pen, *L.SHELF_B)
    save("shelf_b_closed", p)
    p, pen = sprite(L.SHELF_B)
    low_doors(pen, *L.SHELF_B, rattle=True)
    save("shelf_b_rattle", p)
    p, pen = sprite(L.SHELF_B)
    (x, y), (w, h) = L.SHELF_B
    pen.rect(x, y, w, h, WOOD, DARK, LINE)
    pen.rect(x, y, w - 0.3, h - 0.3, "#2f2530", None)
    for sx in (-1, 1):
        pen.poly([(x + sx * (w / 2 - 0.1), y + h / 2 - 0.1), (x + sx * (w / 2 - 0.9), y + h / 2 + 0.0),
                  (x + sx * (w / 2 - 0.9), y - h / 2 + 0.0), (x + sx * (w / 2 - 0.1), y - h / 2 + 0.1)],
                 WOOD2, DARK, 4)
    save("shelf_b_open", p)
    p, pen = sprite(L.SHELF_C)
    open_cupboard(pen, *L.SHELF_C)
    save("shelf_c_open_wide", p)
    p, pen = sprite(L.CUPBOARD_HIGH)
    open_cupboard(pen, *L.CUPBOARD_HIGH)
    save("shelf_c_l_open", p)
    p, pen = sprite(L.RING)
    (x, y), _ = L.RING
    pen.circle(x, y, 0.5, None, DARK, 16)
    pen.circle(x, y, 0.5, None, METAL, 10)
    save("ring", p)
    # inside the upper cupboard: its doors pushed aside, the rope hanging from the ring
    p = view()
    pen = Pen(p)
    # both doors slid to the left, one over the other, as every view of the cupboard has them
    for dx in (0, 0.45):
        pen.box(-8.9 + dx, 4.2, -5.4 + dx, -2.6, PAPER, DARK, 5)
    pen.box(-8.15, 3.9, -5.25, -2.3, None, "#e2d6bd", 4)
    pen.box(-9, 4.4, 9, 4.2, WOOD, DARK, 3)
    pen.box(-9, -2.6, 9, -2.8, WOOD, DARK, 3)
    save("shelf_c_doors", p)
    p, pen = sprite(L.MAKIMONO)
    makimono_rolled(pen, *L.MAKIMONO[0], 2.3, 0.5, angle=-4)
    save("makimono_lying", p)


def drawer_towels(pen, x, y):
    """Folded hand towels, indigo and white, as the top drawer holds them."""
    for dx, col in ((-1.0, INDIGO), (0.0, PAPER), (1.0, INDIGO)):
        pen.rect(x + dx, y, 0.85, 0.28, col, DARK, 3, r=0.04)
        pen.line(x + dx - 0.35, y, x + dx + 0.35, y, DARK, 2, opacity=0.4)


def drawer_letter(pen, x, y):
    """A folded letter in the old master's hand, a brushed flower on its fold."""
    pen.rect(x - 0.3, y, 1.7, 0.3, PAPER, DARK, 3)
    for k in range(3):
        pen.line(x - 1.0, y + 0.08 - 0.07 * k, x + 0.1, y + 0.08 - 0.07 * k, DARK, 2, opacity=0.5)
    flower(pen, x + 0.3, y, 0.13, 5, ink=True)


def drawer_paper(pen, x, y):
    """Spare paper for the shoji, in a roll and a few sheets."""
    pen.rect(x - 0.5, y, 1.6, 0.28, PAPER, DARK, 3)
    pen.rect(x + 1.05, y, 0.9, 0.26, "#efe6d0", DARK, 3, r=0.12)


def window_sprites():
    # the small key lying flat on the mat, slid out from under the bonsai's pot
    p, pen = sprite(L.SKEY_LYING)
    (x, y), _ = L.SKEY_LYING
    pen.ellipse(x + 0.05, y - 0.1, 0.5, 0.06, DARK, opacity=0.25)
    art.key(pen, x, y, 0.62, angle=4, col=METAL, col2=METAL2, width=4)
    save("skey_lying", p)


def door_sprites():
    for k, inside in enumerate((drawer_towels, drawer_letter, drawer_paper)):
        # pulled out towards the viewer and seen from above: what it holds in its own slot,
        # the front lower and a little wider below it
        p, pen = sprite(L.drawer_inside(k))
        (ix, iy), (iw, ih) = L.drawer_inside(k)
        pen.rect(ix, iy, iw, ih, "#3a2c2a", DARK, 4)
        inside(pen, ix, iy)
        save("drawer%d_inside" % (k + 1), p)
        p, pen = sprite(L.drawer_front(k))
        (fx, fy), (fw, fh) = L.drawer_front(k)
        pen.rect(fx, fy, fw, fh, TANSU2, DARK, 4, r=0.03)
        drawer_pull(pen, fx, fy + 0.02)
        save("drawer%d_front" % (k + 1), p)
    # opened, the same garden as the close view shows through the doorway
    p, pen = sprite(L.DOOR)
    (x, y), (w, h) = L.DOOR
    garden(pen, x, y, w, h)
    save("door_open", p)
    # slid wide: the same, and its light over the mats
    p, pen = sprite(L.DOOR_WIDE)
    bottom = y - h / 2
    pen.poly([(x - w / 2, bottom), (x + w / 2, bottom), (x + w / 2 + 1.1, -5.0), (x - w / 2 - 1.0, -5.0)],
             "#fff3c4", None, opacity=0.55)
    garden(pen, x, y, w, h)
    save("door_wide", p)
    p, pen = sprite(L.DOOR_KEY)
    (kx, ky), _ = L.DOOR_KEY
    art.key(pen, kx - 0.375, ky, 0.55, angle=0, width=4)
    save("door_key", p)
    p, pen = sprite(L.DOOR_CLOSE)
    door_leaf(pen, *L.DOOR_CLOSE[0], *L.DOOR_CLOSE[1])
    save("door_close", p)
    p, pen = sprite(L.DOOR_CLOSE)
    garden(pen, *L.DOOR_CLOSE[0], *L.DOOR_CLOSE[1])
    save("door_close_open", p)


# --- items: icons (also their close-ups and most pick-ups) -------------------------------------

def item_drawings():
    def icon(name, draw):
        p = sprite_pic(1.0, 1.0)
        draw(Pen(p, lw=0.3))
        save("icon_" + name, p)

    icon("makimono1", lambda pen: makimono_rolled(pen, 0, 0, 0.7, 0.2, angle=30))
    icon("makimono2", lambda pen: unrolled_scroll(pen, 0, 0, 0.78, 0.3))
    icon("skey", lambda pen: art.key(pen, 0, 0, 0.62, col=METAL, col2=METAL2, width=4))
    icon("key", lambda pen: art.key(pen, 0, 0, 0.64, width=4))

    def scissors(pen):
        pen.poly([(-0.05, 0.02), (0.42, 0.3), (0.44, 0.26), (0.02, -0.04)], METAL, DARK, 3)
        pen.poly([(-0.05, -0.02), (0.42, -0.3), (0.44, -0.26), (0.02, 0.04)], METAL2, DARK, 3)
        for y in (0.16, -0.16):
            pen.ellipse(-0.26, y, 0.14, 0.09, None, RED, 30)
        pen.circle(0.0, 0.0, 0.035, DARK)
    icon("scissors", scissors)

    def rope(pen):
        # a hank of rope: tall loops side by side, bound round the middle, an end hanging free
        # (not rings with a handle, which would read as the magnifier)
        for x in (-0.2, -0.08, 0.04, 0.16):
            pen.ellipse(x, 0.04, 0.13, 0.36, None, ROPE2, 34)
            pen.ellipse(x, 0.04, 0.13, 0.36, None, ROPE, 20)
        pen.rect(-0.02, 0.04, 0.5, 0.12, ROPE2, DARK, 3, r=0.03)
        for k in range(3):
            pen.line(-0.2 + 0.15 * k, 0.1, -0.14 + 0.15 * k, -0.02, DARK, 3, opacity=0.5)
        pen.poly([(0.22, 0.0), (0.34, -0.16), (0.3, -0.3), (0.4, -0.42)], None, ROPE2, 34, closed=False)
        pen.poly([(0.22, 0.0), (0.34, -0.16), (0.3, -0.3), (0.4, -0.42)], None, ROPE, 20, closed=False)
    icon("rope", rope)
    for n in d.FLOWERS:
        icon("flower%d" % n, lambda pen, n=n: panel_tile(pen, 0, 0, 0.78, n))

    # the unrolled hand scroll, large: the order of the box's buttons
    p = sprite_pic(1.0, 1.0)
    unrolled_scroll(Pen(p, lw=0.22), 0, 0, 0.82, 0.4)
    save("closeup_makimono2", p)


def main():
    bg_main(); bg_tokonoma(); bg_kakeziku(); bg_kakeziku_open(); bg_table(); bg_ubox(); bg_ubox_open()
    bg_shelf(); bg_shelf_b(); bg_shelf_c_l(); bg_shelf_c(); bg_door(); bg_doorclose(); bg_window(); bg_left()
    scroll_sprites(); table_sprites(); ubox_sprites(); shelf_sprites(); door_sprites(); window_sprites(); furniture_sprites()
    item_drawings()


def card():
    """The inside of this room's card on the room-select screen: the alcove wall as the player
    first meets it (the rolled scroll, the bound box, the shelves with the hand scroll), drawn
    by the same functions as the room, the width of the card."""
    p = Pic(412, 300)
    p.view = True
    k = 364 / 17.78
    p.X = lambda x: 206 + x * k
    p.Y = lambda y: 146 - y * k
    p.S = lambda size: size * k
    main_wall(p, lw=k / 100, whole=True)
    return art.card_room("#d8c9ad", TATAMI, "".join(p.parts))

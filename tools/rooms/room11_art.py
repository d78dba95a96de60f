#!/usr/bin/env python3
"""Draws Room 11's pictures into assets/art/room11/ with the art kit. The clues are drawn from
the room's description (rooms/room11.py): the poster's meters, the card's dots, the memo's
shapes and the island's statues are the answers the locks test."""
import math

from kit import art, colour_cues
from kit.art import *  # noqa: F401,F403 - the palette and the picture helpers
from rooms import room11 as d


def save(name, pic):
    art.save("room11", name, pic)


# --- pieces drawn in several views ---------------------------------------------------------

# The room's own look: a seaside cottage facing the island, sea-foam walls over white
# painted boards, a pale driftwood floor, blue-grey trim.
SEAFOAM, SEAFOAM2 = "#d3e4e1", "#bcd3cf"        # the wall, and the wall in shadow (a recess)
BOARDS, BOARDS2 = "#f1eee6", "#d6d1c4"          # the painted wainscot and its joints
DRIFTWOOD, DRIFTWOOD2 = "#cdb08a", "#b39571"    # the floor and its boards
TRIM = "#6f98a0"                                # chair rail and skirting


def room_walls(p, floor_y=-2.6):
    p.box(-9, 5.1, 9, floor_y, SEAFOAM)
    p.box(-9, -0.9, 9, floor_y, BOARDS)               # wainscot
    for k in range(-9, 10):
        p.line(k + 0.5, -0.9, k + 0.5, floor_y, BOARDS2, 3)
    p.box(-9, -0.82, 9, -0.98, TRIM)                  # chair rail
    p.box(-9, floor_y, 9, -5.1, DRIFTWOOD)
    for k in range(-9, 10, 3):                          # floorboards
        p.line(k, floor_y, k - 1.5, -5.1, DRIFTWOOD2, 4)
    p.box(-9, floor_y + 0.18, 9, floor_y - 0.02, TRIM)  # skirting


# The power lamp, between the speaker and the first channel, clear of the channels' pips.
RADIO_LAMP = (-1.55, 2.55)


def radio_drawing(p, cx, cy, s, meters=(0, 0, 0), tuned=False):
    """The radio as it stands on cabinet a. In the radio's own view it is s = 1 at (0, 0.3):
    body 12 x 6, three channels at x = -0.2, 2.3, 4.8 with four meter bars each. Tuned, its
    channel buttons stay pressed in and lit, and its power lamp glows, as in its own view."""
    def T(x, y):
        return cx + s * x, cy + s * (y - 0.3)
    w = max(2.0, 6 * s)
    bx, by = T(0, 0.3)
    p.rect(bx, by + s * 3.55, 4.6 * s, 0.6 * s, None, DARK, w * 1.6, r=0.3 * s)    # handle
    p.rect(bx, by, 12 * s, 6 * s, TEAL, DARK, w, r=0.6 * s)
    p.rect(bx, by - 2.6 * s, 12 * s, 0.8 * s, TEAL2, None, r=0.3 * s)
    # speaker
    gx, gy = T(-3.9, 0.8)
    p.rect(gx, gy, 3.6 * s, 3.8 * s, LIGHT, DARK, w, r=0.4 * s)
    for k in range(6):
        yy = gy + (1.5 - 0.6 * k) * s
        p.line(gx - 1.4 * s, yy, gx + 1.4 * s, yy, METAL2, max(1.5, 12 * s))
    # the power lamp, dark until the radio is tuned
    lx, ly = T(*RADIO_LAMP)
    # small and flush when off, so it reads as a lamp and not as a knob to turn
    if tuned:
        p.circle(lx, ly, 0.28 * s, GREEN, DARK, w)
    else:
        p.circle(lx, ly, 0.16 * s, TEAL2, None)
    # memo slot under the speaker
    sx, sy = T(-3.9, -2.0)
    p.rect(sx, sy, 2.6 * s, 0.28 * s, DARK)
    # channels
    for k, x in enumerate((-0.2, 2.3, 4.8)):
        mx, my = T(x, 0.7)
        p.rect(mx, my, 1.7 * s, 2.5 * s, DARK, None, r=0.2 * s)
        for m in range(4):
            bx2, by2 = T(x, -0.05 + 0.5 * m)
            lit = m < meters[k]
            p.rect(bx2, by2, 1.3 * s, 0.36 * s, GOLD if lit else "#4a4152", None, r=0.08 * s)
        # the channel's sign above its meter, the thing the door's poster counts
        radio_sign(p, d.RADIO_SIGNS[k], *T(x, 2.3), 0.9 * s, LIGHT)
        if s < 0.9:  # the buttons are sprites in the radio's own view
            radio_button(p, *T(x, -1.25), s, "set" if tuned else "up")


def radio_sign(p, kind, cx, cy, size, fill, outline=None):
    """A gull, a boat or a fish, `size` wide, centred on (cx, cy): a radio channel's sign,
    and the things on the door's poster."""
    u = size / 2
    w = max(1.0, p.S(size) * 0.07)
    if kind == "gull":
        p.poly([(cx - u, cy + 0.05 * u), (cx - 0.5 * u, cy + 0.45 * u), (cx, cy - 0.1 * u),
                (cx + 0.5 * u, cy + 0.45 * u), (cx + u, cy + 0.05 * u)], None, outline or fill, w * 1.8, closed=False)
    elif kind == "boat":
        p.poly([(cx - u, cy - 0.2 * u), (cx + u, cy - 0.2 * u), (cx + 0.65 * u, cy - 0.7 * u),
                (cx - 0.65 * u, cy - 0.7 * u)], fill, outline, w)
        p.poly([(cx - 0.1 * u, cy - 0.1 * u), (cx - 0.1 * u, cy + 0.85 * u), (cx + 0.6 * u, cy - 0.1 * u)],
               fill, outline, w)
    else:
        p.ellipse(cx - 0.15 * u, cy, 0.6 * u, 0.38 * u, fill, outline, w)
        p.poly([(cx + 0.35 * u, cy), (cx + u, cy + 0.42 * u), (cx + u, cy - 0.42 * u)], fill, outline, w)
        p.circle(cx - 0.45 * u, cy + 0.08 * u, 0.08 * u, outline or DARK)


def moai_figure(p, cx, cy, h, body=STONE, shade=STONE2, hat=None, outline=True, crown=False):
    """A moai head of height h, bottom-centred at (cx, cy)."""
    w = h * 0.62
    lw = max(2.0, LINE * h / 1.6) if outline else None
    st = DARK if outline else None
    top = cy + h
    pts = [(cx - w * 0.42, cy), (cx - w * 0.5, cy + h * 0.55), (cx - w * 0.4, top - h * 0.02),
           (cx + w * 0.4, top - h * 0.02), (cx + w * 0.5, cy + h * 0.55), (cx + w * 0.42, cy)]
    p.poly(pts, body, st, lw or LINE)
    # brow, eyes, long nose, mouth
    p.box(cx - w * 0.36, top - h * 0.28, cx + w * 0.36, top - h * 0.36, shade)
    p.box(cx - w * 0.08, top - h * 0.34, cx + w * 0.08, cy + h * 0.36, shade)
    p.poly([(cx - w * 0.14, cy + h * 0.36), (cx + w * 0.14, cy + h * 0.36), (cx + w * 0.08, cy + h * 0.42),
            (cx - w * 0.08, cy + h * 0.42)], shade)
    p.box(cx - w * 0.22, cy + h * 0.24, cx + w * 0.22, cy + h * 0.2, shade)
    p.box(cx - w * 0.36, top - h * 0.38, cx - w * 0.16, top - h * 0.46, DARK)
    p.box(cx + w * 0.16, top - h * 0.38, cx + w * 0.36, top - h * 0.46, DARK)
    if hat:
        if crown:
            p.poly([(cx - w * 0.42, top - h * 0.02), (cx - w * 0.42, top + h * 0.16), (cx - w * 0.21, top + h * 0.06),
                    (cx, top + h * 0.2), (cx + w * 0.21, top + h * 0.06), (cx + w * 0.42, top + h * 0.16),
                    (cx + w * 0.42, top - h * 0.02)], hat, st, lw or LINE)
        else:
            p.rect(cx, top + h * 0.06, w * 0.7, h * 0.16, hat, st, lw or LINE, r=h * 0.05 if not p.view else 0)


# The three moai of box a and the island statues share their look, and more than colour
# tells them apart: the red one wears a hat, the teal one none, the gold one a hat and crown.
MOAI_LOOK = {"red": (RED, RED2, GOLD, False), "teal": (TEAL, TEAL2, None, False), "gold": (GOLD, GOLD2, RED, True)}
MOAI_CUE = "the headdress: a hat (red), none (teal), a hat and crown (gold)"


def moai_coloured(p, colour, cx, cy, h, outline=True):
    body, shade, hat, crown = MOAI_LOOK[colour]
    moai_figure(p, cx, cy, h, body, shade, hat, outline, crown)


def shapes_row(p, shapes, cx, cy, size, gap):
    """The memo's row of shapes (and the gems' look): triangle red, circle teal, square gold."""
    n = len(shapes)
    for k, s in enumerate(shapes):
        x = cx + (k - (n - 1) / 2) * gap
        shape(p, s, x, cy, size)


def shape(p, s, x, y, size, lit=False, pressed=False, width=LINE):
    col = {"triangle": RED, "circle": TEAL, "square": GOLD}[s]
    if pressed:
        col = {"triangle": RED2, "circle": TEAL2, "square": GOLD2}[s]
    r = size / 2
    if s == "triangle":
        p.poly([(x, y + r), (x + r * 1.05, y - r * 0.8), (x - r * 1.05, y - r * 0.8)], col, DARK, width)
    elif s == "circle":
        p.circle(x, y, r * 0.92, col, DARK, width)
    else:
        p.rect(x, y, r * 1.6, r * 1.6, col, DARK, width)


# --- backgrounds -------------------------------------------------------------------------

def bg_main():
    p = Pic(17.78, 10, view=True)
    room_walls(p)
    # door frame and the dark doorway the door opens onto
    p.box(-5.5, 2.75, -1.7, -2.6, WOOD3)
    p.box(-5.25, 2.6, -1.95, -2.6, "#3b3040")
    # switch box, its cover screwed on (main_switch shows it open): its close-up at a fifth
    p.rect(-0.4, 0.9, 1.68, 1.2, METAL, DARK, 4, r=0.06)
    p.rect(-0.4, 0.9, 1.32, 0.86, None, METAL2, 2, r=0.03)
    for dx, dy in ((-0.66, 0.43), (0.66, 0.43), (-0.66, -0.43), (0.66, -0.43)):
        p.circle(-0.4 + dx, 0.9 + dy, 0.05, LIGHT, DARK, 1.5)
    wiring_plate(p, -0.4, 0.9, 0.2)
    # the wall clock and the small frame are keepsakes, pictures of their own
    # cabinet a: body with an open shelf on the left and drawers on the right
    p.box(1.5, -0.37, 6.9, -2.6, WOOD2, DARK, 4)
    p.box(1.4, -0.25, 7.0, -0.4, WOOD, DARK, 4)
    p.box(1.8, -0.7, 4.0, -2.35, WOOD3)
    for y in (-1.0, -1.8):
        p.rect(5.45, y, 2.5, 0.62, WOOD2, WOOD3, 4)
        p.rect(5.45, y, 0.5, 0.1, GOLD)
    # box a in the shelf, at 0.13 of its size in its own view (front 10 x 6.4 at 0, 0.1)
    box_a_front(p, 2.9, -1.9, 0.13, small=True)
    radio_drawing(p, 4.2, 0.35, 0.24)
    vase_drawing(p, 6.3, -0.25 + 1.35 * 0.4, 0.4)  # standing on the cabinet, as in its close-up
    # rug
    p.ellipse(-0.6, -4.0, 5.0, 0.7, RED2, None, opacity=0.55)
    save("bg_main", p)


def box_a_front(p, cx, cy, s, small=False, buttons="sockets"):
    """Box a: a carved stone box, front 10 x 6.4 with a moai-shaped hollow at (0, 1.35) and
    a row of three round sockets at y = -1.35 (its own view coordinates, centre 0, 0.1)."""
    def T(x, y):
        return cx + s * x, cy + s * (y - 0.1)
    w = max(2.0, 6 * s)
    x, y = T(0, 0.1)
    p.rect(x, y, 10 * s, 6.4 * s, STONE, DARK, w, r=0.3 * s)
    tx, ty = T(0, 3.05)
    p.rect(tx, ty, 10.6 * s, 0.5 * s, STONE2, DARK, w, r=0.2 * s)
    # carved bands
    for yy in (2.55, -2.55):
        bx, by = T(0, yy)
        p.rect(bx, by, 9.2 * s, 0.16 * s, STONE2)
    hx, hy = T(0, 1.35)
    hollow_shape(p, hx, hy, s)
    if buttons == "sockets":
        for bx0 in (-2.6, 0, 2.6):
            bx, by = T(bx0, -1.35)
            p.circle(bx, by, 0.62 * s, STONE2, DARK if not small else None, w)


def moai_in_hollow(p, cx, cy, s):
    """The moai figure, drawn as its icon is, standing in the hollow centred at (cx, cy) of
    a box a at scale s: a dark margin of the hollow shows all round it."""
    moai_figure(p, cx, cy - 1.28 * s, 2.4 * s)


def hollow_shape(p, cx, cy, s, fill="#5d564e"):
    """The moai-shaped hollow, 2.0 x 2.8 at scale 1."""
    pts = [(-0.7, -1.4), (-0.85, 0.2), (-0.72, 1.35), (0.72, 1.35), (0.85, 0.2), (0.7, -1.4)]
    p.poly([(cx + s * x, cy + s * y) for x, y in pts], fill, DARK, max(2.0, 5 * s))


def bg_door():
    p = Pic(17.78, 10, view=True)
    room_walls(p, floor_y=-3.35)
    p.box(-3.6, 5.1, 3.6, -3.35, WOOD3)
    p.box(-3.2, 5.1, 3.2, -3.35, "#3b3040")
    save("bg_door", p)


def bg_radio():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -2.9, SEAFOAM)
    p.box(-9, -2.9, 9, -5.1, WOOD2)        # top of cabinet a
    p.box(-9, -2.9, 9, -3.1, WOOD)
    radio_drawing(p, 0, 0.3, 1.0)
    # the sockets the channel buttons sit in
    for x in (-0.2, 2.3, 4.8):
        p.rect(x, -1.3, 1.6, 1.0, TEAL2, DARK, 4, r=0.2)
    save("bg_radio", p)


def bg_switch():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, SEAFOAM)
    p.rect(0, 0.45, 8.4, 6.0, METAL, DARK, 6, r=0.3)
    p.rect(0, 0.45, 7.4, 5.1, "#4a4152", None, r=0.15)
    save("bg_switch", p)


def bg_cabinet_a():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, SEAFOAM)
    p.box(-9, -3.2, 9, -5.1, DRIFTWOOD)
    # cabinet body, top at y = 0.5
    p.box(-7.2, 0.5, 7.2, -3.6, WOOD2, DARK, 6)
    p.box(-7.5, 0.75, 7.5, 0.4, WOOD, DARK, 6)
    p.box(-6.5, 0.0, -0.0, -3.0, WOOD3)                # open shelf
    p.box(-6.5, -2.6, -0.0, -3.0, WOOD)
    for y in (-0.65, -2.0):
        p.rect(3.6, y, 5.6, 1.15, WOOD2, WOOD3, 6, r=0.1)
        p.rect(3.6, y, 1.0, 0.18, GOLD)
    radio_drawing(p, 0.6, 2.0, 0.5)
    save("bg_cabinet_a", p)


# The row of marks on box a's lid, one for each press of the statues' order: dark until the
# buttons' count lights them (sprites of their own).
MOAI_MARK_X = [0.6 * (k - (len(d.MOAI_ORDER) - 1) / 2) for k in range(len(d.MOAI_ORDER))]
MOAI_MARK_Y = 3.05


def moai_mark(p, cx, cy, lit, s=1.0):
    p.circle(cx, cy, 0.15 * s, GOLD if lit else "#5d564e", DARK, max(1.0, 3 * s))


BOX_A_SMALL = 0.34  # box a's scale in cabinet a's view

# the lid's height in the small box's sprite, where box_a_front puts it
BOX_A_LID_Y = -0.03 + BOX_A_SMALL * (MOAI_MARK_Y - 0.1)


def bg_box_a(with_moai=False):
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, WOOD3)
    p.box(-9, -3.0, 9, -5.1, WOOD)
    box_a_front(p, 0, 0.1, 1.0, buttons="sockets" if not with_moai else None)
    if with_moai:
        moai_in_hollow(p, 0, 1.35, 1.0)
        for x in MOAI_MARK_X:
            moai_mark(p, x, MOAI_MARK_Y, lit=False)
    save("bg_moai" if with_moai else "bg_box_a", p)


def bg_left():
    p = Pic(17.78, 10, view=True)
    room_walls(p)
    # bookshelf, shelves at y = 1.4, 0.0, -1.5: every book stands inside the case, below its
    # top, where the globe stands
    p.box(1.0, 2.8, 5.4, -2.6, WOOD, DARK, 5)
    p.box(1.3, 2.55, 5.1, -2.45, WOOD3)
    cols = [RED, TEAL, GOLD, LIGHT, RED2, TEAL2, GOLD2, METAL]
    for base, widths in ((1.4, [0.35, 0.3, 0.4, 0.3, 0.35, 0.45, 0.3, 0.35]), (-1.5, [0.4, 0.35, 0.3, 0.45, 0.35, 0.3, 0.4])):
        x = 1.4
        for k, wdt in enumerate(widths):
            p.box(x, base, x + wdt, base + 0.7 + 0.15 * ((k * 7) % 3), cols[k % len(cols)], DARK, 3)
            x += wdt + 0.04
    for y in (1.4, 0.0, -1.5):
        p.box(1.3, y, 5.1, y - 0.18, WOOD2)
    # a few books on the middle shelf, leaving room for the handle
    p.box(4.3, 0.0, 4.65, 1.1, TEAL, DARK, 3)
    p.box(4.7, 0.0, 5.0, 0.95, GOLD, DARK, 3)
    # the globe on top and the leaning book are keepsakes, pictures of their own
    # window-less wall: a framed map
    p.rect(-3.2, 3.5, 2.2, 0.5, None)
    save("bg_left", p)


def bg_cabinet_b():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, WOOD3)
    p.box(-8.0, 5.1, 8.0, -5.1, "#5a3a28")
    for y in (2.2, -2.75):
        p.box(-8.0, y, 8.0, y - 0.3, WOOD2, DARK, 4)
    # box b (closed); its lamps and buttons are sprites
    p.rect(-0.6, -0.55, 7.4, 4.1, WOOD2, DARK, 6, r=0.25)
    p.rect(-0.6, 1.3, 7.8, 0.5, WOOD, DARK, 5, r=0.15)
    for x in (-3.0, -0.6, 1.8):
        p.circle(x, 0.25, 0.85, DARK)
    save("bg_cabinet_b", p)


def bg_window():
    p = Pic(17.78, 10, view=True)
    room_walls(p)
    # the view outside: sky, sea, the island with its statues too small to make out
    p.box(-3.5, 3.0, 3.5, -1.5, SKY)
    p.box(-3.5, 0.0, 3.5, -1.5, SEA)
    p.box(-3.5, -0.7, 3.5, -1.5, SEA2)
    p.ellipse(1.6, 0.0, 1.3, 0.3, LEAF2)  # inside its pane, clear of the upright bar
    for k in range(5):
        p.rect(0.9 + 0.35 * k, 0.22, 0.1, 0.2, DARK, opacity=0.5)
    p.circle(-2.2, 2.2, 0.45, "#fff3c4")
    # frame and cross bars
    p.rect(0, 0.75, 7.2, 4.6, None, LIGHT, 28)
    p.line(0, 3.0, 0, -1.5, LIGHT, 16)
    p.line(-3.5, 0.75, 3.5, 0.75, LIGHT, 16)
    p.box(-3.9, -1.55, 3.9, -1.85, LIGHT, DARK, 4)
    # curtains
    for sgn in (-1, 1):
        x0 = sgn * 3.9
        p.poly([(x0, 3.5), (x0 + sgn * 1.5, 3.5), (x0 + sgn * 1.2, -2.0), (x0 + sgn * 0.2, -2.0)], RED, None)
        p.line(x0 + sgn * 0.7, 3.5, x0 + sgn * 0.6, -2.0, RED2, 8)
    p.box(-6.0, 3.65, 6.0, 3.45, WOOD)
    save("bg_window", p)


def bg_scope():
    p = Pic(17.78, 10, view=True)
    # the dim room round the eyepiece: lighter than the back button's dark disc, so the
    # button reads as the one it is in every other view
    p.box(-9, 5.1, 9, -5.1, "#6b6070")
    # inside the scope's circle
    r = 4.15
    p.circle(0, 0.35, r, SKY)
    # sea as a polygon clipped to the circle by hand
    def chord(y):
        dy = y - 0.35
        return math.sqrt(max(0.0, r * r - dy * dy))
    def band(y0, y1, col):
        ys = [y0 + (y1 - y0) * k / 12 for k in range(13)]
        pts = [(-chord(y), y) for y in ys] + [(chord(y), y) for y in reversed(ys)]
        p.poly(pts, col)
    band(-3.8, -0.6, SEA)
    band(-3.8, -2.4, SEA2)
    # the island
    p.ellipse(0, -0.7, 3.9, 0.55, LEAF2)
    p.ellipse(0, -0.55, 3.6, 0.4, LEAF)
    # five statues, left to right, with their order as pips on the stones in front
    for k, colour in enumerate(d.MOAI_ORDER):
        x = -2.8 + 1.4 * k
        moai_coloured(p, colour, x, -0.55, 1.7)
        p.rect(x, -1.1, 1.2, 0.32, STONE, DARK, 3, r=0.08)
        for n in range(k + 1):
            p.circle(x - 0.1 * k + 0.2 * n, -1.1, 0.055, DARK)
    p.circle(0, 0.35, r, None, "#111", 30)
    p.circle(0, 0.35, r + 0.2, None, METAL2, 16)
    save("bg_scope", p)
    first = {c: d.MOAI_ORDER.index(c) for c in MOAI_LOOK}
    colour_cues.group("Room11", "the island's statues", MOAI_CUE, [
        colour_cues.state(c, colour_cues.layer("room11/bg_scope.svg", (1778, 1000)),
                          crop=colour_cues.view_crop(-2.8 + 1.4 * k, 0.45, 1.2, 2.2)) for c, k in first.items()])


def bg_picture():
    p = Pic(17.78, 10, view=True)
    room_walls(p)
    # the picture: a gold frame, a sunny hill, its three gems small on the frame
    p.rect(0, 1.1, 5.0, 3.6, GOLD, DARK, 5)
    painting_canvas(p, 0, 1.1, 0.48)
    gem_plate(p, 0, -0.55, 0.42)
    # sofa, its back low enough to leave the gem plate clear above it
    p.rect(-3.6, -1.5, 5.4, 1.0, TEAL2, DARK, 4, r=0.3)
    p.rect(-3.6, -2.05, 6.2, 0.9, TEAL, DARK, 4, r=0.3)
    p.rect(-6.45, -1.75, 0.7, 1.5, TEAL, DARK, 4, r=0.3)
    p.rect(-0.75, -1.75, 0.7, 1.5, TEAL, DARK, 4, r=0.3)
    p.box(-6.2, -2.5, -6.0, -2.6, DARK)
    p.box(-1.2, -2.5, -1.0, -2.6, DARK)
    # plant pot; the screwdriver bit stands in its soil at (5.55, -0.35)
    for k, (dx, h) in enumerate(((-0.9, 1.6), (-0.3, 2.4), (0.5, 2.1), (1.0, 1.3))):
        p.poly([(5.6, -0.9), (5.6 + dx - 0.35, -0.9 + h * 0.6), (5.6 + dx, -0.9 + h),
                (5.6 + dx + 0.35, -0.9 + h * 0.6)], LEAF if k % 2 else LEAF2)
    p.poly([(4.6, -0.85), (6.6, -0.85), (6.3, -2.6), (4.9, -2.6)], "#c0643f", DARK, 5)
    p.rect(5.6, -0.85, 2.2, 0.35, "#a8542f", DARK, 5)
    p.ellipse(5.6, -0.72, 0.9, 0.12, "#5b3b26")
    # standing lamp; its shade, the cushion and the radiator are keepsakes, pictures of their own
    p.line(-7.1, -2.6, -7.1, 2.0, DARK, 8)
    save("bg_picture", p)


GEM_ROW = (("triangle", -2.6), ("circle", 0), ("square", 2.6))


def gem_plate(p, cx, cy, s):
    """The plate under the picture with its three gems, 8.2 x 1.3 at s = 1, drawn as the gem
    buttons of its close-up are."""
    p.rect(cx, cy, 8.2 * s, 1.3 * s, WOOD2, DARK, max(2.0, 6 * s), r=0.2 * s)
    for sh, x in GEM_ROW:
        p.circle(cx + x * s, cy, 0.58 * s, GOLD2, DARK, max(1.5, LINE * s))
        shape(p, sh, cx + x * s, cy - 0.02 * s, 0.72 * s, width=max(1.5, LINE * s))


def painting_canvas(p, cx, cy, s, to=None):
    """The picture inside its frame: 9.2 x 5.4 at scale 1, centred (cx, cy); `to` maps its
    points elsewhere instead (the picture swung open, seen aslant)."""
    def T(x, y):
        return to(x, y) if to else (cx + s * x, cy + s * y)
    p.poly([T(-4.2, -2.3), T(4.2, -2.3), T(4.2, 2.3), T(-4.2, 2.3)], SKY)
    p.poly([T(2.4 + 0.8 * math.cos(a * math.pi / 12), 1.0 + 0.8 * math.sin(a * math.pi / 12)) for a in range(24)],
           GOLD)
    p.poly([T(-4.2, -2.3), T(-4.2, -0.6), T(-2.0, 0.6), T(0.4, -0.6), T(0.4, -2.3)], LEAF)
    p.poly([T(-1.5, -2.3), T(1.2, 0.1), T(4.2, -1.0), T(4.2, -2.3)], LEAF2)
    p.poly([T(-4.2, -2.3), T(4.2, -2.3), T(4.2, -1.9), T(-4.2, -1.7)], TEAL)


def bg_painting():
    p = Pic(17.78, 10, view=True)
    p.box(-9, 5.1, 9, -5.1, SEAFOAM)
    p.rect(0, 1.0, 9.2, 5.4, GOLD, DARK, 8)
    p.rect(0, 1.0, 8.7, 4.9, GOLD2, None)
    painting_canvas(p, 0, 1.0, 1.0)
    # the brass plate with the three gem sockets
    p.rect(0, -1.8, 8.2, 1.3, WOOD2, DARK, 6, r=0.2)
    for x in (-2.6, 0, 2.6):
        p.circle(x, -1.8, 0.55, WOOD3)
    save("bg_painting", p)


# The picture swung open, as each view draws it: its frame (centre and size) and the gem
# plate's height and scale below it, so the close-up and the wall show one drawing.
PAINTING_OPEN = ((0, 1.0, 9.2, 5.4), -1.8, 1.0)
PICTURE_OPEN = ((0, 1.1, 5.0, 3.6), -0.55, 0.42)


def opened_hollow(frame, plate_y, plate_s):
    """The dark hollow the picture hid, (cx, cy, w, h): inside the frame's lip, its floor
    above the gem plate, so the plate never covers it."""
    cx, cy, w, h = frame
    lip = h / 16
    top, bottom = cy + h / 2 - lip, plate_y + 0.65 * plate_s + lip
    return cx, (top + bottom) / 2, w * 10 / 11, top - bottom


def picture_opened(p, frame, plate_y, plate_s, dy=0.0):
    """The picture swung open on its hinges at the left, drawn `dy` lower than its view
    places it: the recess it hid, the hollow in it, the gem plate below and the picture
    turned out over the hollow's left side, in front of the plate as a leaf swung towards
    the player stands."""
    cx, cy, w, h = frame
    cy -= dy
    p.rect(cx, cy, w, h, SEAFOAM2, DARK, max(2.0, 0.55 * w), r=0.02 * w)
    hx, hy, iw, ih = opened_hollow(frame, plate_y, plate_s)
    hy -= dy
    p.rect(hx, hy, iw, ih, "#3b3040")
    bottom, top = hy - ih / 2, hy - ih / 2 + ih * 0.18
    p.poly([(hx - iw / 2, bottom), (hx + iw / 2, bottom), (hx + iw * 0.42, top), (hx - iw * 0.42, top)], "#4a4152")
    gem_plate(p, cx, plate_y - dy, plate_s)
    # The picture turned out on its hinges at the left, its free edge nearer and so a little
    # taller, the sunny hill still on it: the same picture, opened, not a cupboard door. It
    # hangs from the recess's top and stops short of the gem plate, so that no button below
    # is covered or cut by it.
    hinge, reach, grow = cx - w / 2, 0.38 * w, 1.03
    top, bottom = cy + h / 2, plate_y - dy + 0.8 * plate_s
    mid, half = (top + bottom) / 2, (top - bottom) / 2

    def leaf(u, v):  # u from the hinge (0) to the free edge (1), v from the bottom (-1) to the top
        return hinge + u * reach, mid + v * half * (1 + u * (grow - 1))

    lw = max(2.0, 0.55 * w)
    p.poly([leaf(1, 1), leaf(1.06, 0.97), leaf(1.06, -0.97), leaf(1, -1)], GOLD2, DARK, lw)
    p.poly([leaf(0, 1), leaf(1, 1), leaf(1, -1), leaf(0, -1)], GOLD, DARK, lw)
    painting_canvas(p, 0, 0, 0, to=lambda x, y: leaf(0.06 + (x + 4.2) / 8.4 * 0.88, y / 2.3 * 0.84))


# --- world sprites -------------------------------------------------------------------------

def seaside_beyond(p, w, h):
    """What the open door shows, w x h centred: the sunny day outside, the sky, the sea with
    the island on it and the sand of the beach under the step."""
    x0, x1, top, bottom = -w / 2, w / 2, h / 2, -h / 2
    p.rect(0, 0, w, h, SKY)
    p.circle(x1 - 0.28 * w, top - 0.2 * h, 0.09 * w, GOLD)
    horizon = bottom + 0.42 * h
    p.box(x0, horizon, x1, bottom + 0.2 * h, SEA)
    p.box(x0, bottom + 0.28 * h, x1, bottom + 0.2 * h, SEA2)
    p.poly([(x0 + 0.25 * w, horizon), (x0 + 0.4 * w, horizon + 0.07 * h), (x0 + 0.58 * w, horizon)], LEAF2)
    p.poly([(x0, bottom + 0.2 * h), (x1, bottom + 0.24 * h), (x1, bottom), (x0, bottom)], "#eedcae")


def door_pictures():
    for name, state in (("door_closed", "closed"), ("door_opening", "opening"), ("door_open", "open")):
        p = sprite_pic(3.3, 5.2)
        if state == "closed":
            door_leaf(p, 0, 0, 3.3, 5.2, small=True)
        else:
            seaside_beyond(p, 3.3, 5.2)
            if state == "opening":
                # ajar: the leaf turning on its hinges at the left, the light round its edge
                p.poly([(-1.65, 2.65), (0.4, 2.2), (0.4, -2.2), (-1.65, -2.65)], WOOD2, DARK, 4)
                p.circle(0.1, -0.1, 0.12, GOLD, DARK, 3)
            else:
                # swung wide against the wall inside: only its edge-on leaf shows at the hinge
                p.poly([(-1.65, 2.65), (-1.15, 2.45), (-1.15, -2.45), (-1.65, -2.65)], WOOD2, DARK, 4)
                p.circle(-1.35, -0.1, 0.08, GOLD, DARK, 2)
        save(name, p)
    p = sprite_pic(6.2, 7.4)
    door_leaf(p, 0, 0, 6.2, 7.4)
    save("door_close", p)


def door_leaf(p, cx, cy, w, h, small=False):
    s = w / 6.2
    p.rect(cx, cy, w, h, WOOD2, DARK, LINE if not small else 4)
    for yy in (1.9, -2.0):
        p.rect(cx, cy + yy * s, 4.8 * s, 2.6 * s, None, WOOD, max(3, 10 * s), r=0.1 * s)
    # the poster: the seaside, with as many gulls, boats and fish as the radio's channels
    # want bars, and a music note to say what it is about
    px, py = cx - 0.3 * s, cy + 1.5 * s
    pw, ph = 4.0 * s, 3.2 * s
    p.rect(px, py, pw, ph, LIGHT, DARK, max(2, 5 * s))
    sea_top = py + 0.05 * s
    p.box(px - pw / 2 + 0.15 * s, py + ph / 2 - 0.15 * s, px + pw / 2 - 0.15 * s, sea_top, SKY)
    p.box(px - pw / 2 + 0.15 * s, sea_top, px + pw / 2 - 0.15 * s, py - ph / 2 + 0.15 * s, SEA)
    p.circle(px - 1.6 * s, py + 1.35 * s, 0.12 * s, RED)
    p.circle(px + 1.6 * s, py + 1.35 * s, 0.12 * s, RED)
    rows = {"gull": (py + 0.9 * s, LIGHT, 0.55), "boat": (sea_top + 0.2 * s, RED, 0.6), "fish": (py - 0.95 * s, GOLD, 0.55)}
    for kind, n in zip(d.RADIO_SIGNS, d.RADIO_TUNING):
        y, col, size = rows[kind]
        for k in range(n):
            x = px + (k - (n - 1) / 2) * 0.85 * s + (0.25 * s if kind == "gull" else 0)
            radio_sign(p, kind, x, y, size * s, col, DARK)
    # a music note
    nx, ny = px - 1.35 * s, py + 0.85 * s
    p.circle(nx, ny, 0.16 * s, DARK)
    p.line(nx + 0.14 * s, ny, nx + 0.14 * s, ny + 0.55 * s, DARK, max(2, 6 * s))
    p.line(nx + 0.14 * s, ny + 0.55 * s, nx + 0.45 * s, ny + 0.4 * s, DARK, max(2, 6 * s))
    # handle and keyhole
    hx, hy = cx + 2.35 * s, cy - 0.5 * s
    p.rect(hx, hy - 0.1 * s, 0.6 * s, 1.5 * s, GOLD, DARK, max(2, 5 * s), r=0.2 * s)
    p.rect(hx - 0.3 * s, hy + 0.35 * s, 0.9 * s, 0.28 * s, GOLD2, DARK, max(2, 5 * s), r=0.1 * s)
    p.circle(hx, hy - 0.35 * s, 0.12 * s, DARK)
    p.poly([(hx - 0.07 * s, hy - 0.4 * s), (hx + 0.07 * s, hy - 0.4 * s), (hx + 0.1 * s, hy - 0.65 * s),
            (hx - 0.1 * s, hy - 0.65 * s)], DARK)


def vase_drawing(p, cx, cy, s):
    """The vase of dry grass on cabinet a, 1.6 x 2.8 at s = 1, its foot 1.35 s below (cx, cy)."""
    def T(pts):
        return [(cx + s * x, cy + s * y) for x, y in pts]
    p.poly(T([(-0.4, -1.35), (-0.7, -0.5), (-0.4, 0.1), (0.4, 0.1), (0.7, -0.5), (0.4, -1.35)]), GOLD, DARK,
           max(1.5, 5 * s))
    p.poly(T([(0.0, 0.1), (-0.4, 1.1), (-0.1, 1.2), (0.1, 0.3), (0.5, 1.3), (0.7, 1.1)]), LEAF, DARK, max(1.5, 4 * s))


def keepsake_sprites():
    """The room's furniture that answers a tap with a line, each a picture of its own so it
    can wiggle. Drawn where they stood in the backgrounds, around the sprite's centre."""
    def keep(name, w, h, draw):
        p = sprite_pic(w, h)
        draw(p)
        save(name, p)

    def clock(p):
        p.circle(0, 0, 0.55, LIGHT, DARK, 4)
        p.line(0, 0, 0, 0.35, DARK, 5)
        p.line(0, 0, 0.25, -0.1, DARK, 5)
    keep("clock", 1.25, 1.25, clock)

    def frame(p):  # the island on a sunny day
        p.rect(0, 0, 1.6, 1.2, SKY, WOOD, 6)
        p.box(-0.74, -0.15, 0.74, -0.54, SEA)
        p.ellipse(0.0, -0.15, 0.66, 0.12, LEAF2)
        for k in range(5):
            p.rect(-0.44 + 0.22 * k, 0.03, 0.1, 0.24, DARK, r=0.03)
    keep("frame_small", 1.7, 1.3, frame)

    def globe(p):  # small enough to keep below the banner's strip
        p.box(-0.1, -0.42, 0.1, -0.47, DARK)
        p.circle(0, 0.04, 0.4, SEA, DARK, 4)
        p.poly([(-0.24, 0.16), (0.08, 0.32), (0.24, 0.0), (0.0, -0.16)], LEAF)
    keep("globe", 0.9, 0.95, globe)

    keep("book_leaning", 0.9, 1.05, lambda p: p.poly(
        [(-0.38, -0.48), (-0.08, -0.48), (0.37, 0.37), (0.07, 0.47)], RED, DARK, 3))

    keep("lamp_shade", 1.5, 1.2, lambda p: p.poly(
        [(-0.7, -0.55), (0.7, -0.55), (0.4, 0.55), (-0.4, 0.55)], GOLD, DARK, 4))

    def cushion(p):
        p.rect(0, 0, 1.4, 0.9, GOLD, DARK, 4, r=0.25)
        p.circle(0, 0, 0.08, GOLD2, DARK, 2)  # a button, tufted: nothing sewn inside
    keep("cushion", 1.5, 1.0, cushion)

    def radiator(p):
        p.rect(0, 0, 4.4, 0.65, METAL, None, r=0.1)
        for k in range(9):
            p.line(-1.9 + 0.47 * k, 0.25, -1.9 + 0.47 * k, -0.25, METAL2, 6)
    keep("radiator", 4.5, 0.8, radiator)

    keep("vase", 1.6, 2.8, lambda p: vase_drawing(p, 0, 0, 1.0))

    keep("shelf_things", 2.0, 1.3, lambda p: shelf_things_drawing(p, 0, 0, 1.0))


def small_sprites():
    # the switch box seen from the main view, cover off; then with the switch on and the hatch open
    for name, on, fitted in (("main_switch", False, False), ("main_switch_fitted", False, True),
                             ("main_switch_on", True, True)):
        p = sprite_pic(1.8, 1.3)
        switch_box_small(p, 0, 0, on, fitted)
        save(name, p)
    # the moai standing in box a, small
    p = sprite_pic(0.68, 0.95)
    moai_in_hollow(p, 0, 0, 0.34)  # at box a's size in cabinet a's view
    save("moai_small", p)
    # the memo slip out of the radio
    p = sprite_pic(2.2, 1.3)
    p.poly([(-1.0, 0.6), (1.0, 0.6), (1.0, -0.45), (0.7, -0.6), (-1.0, -0.6)], LIGHT, DARK, LINE)
    for k in range(3):
        p.line(-0.7, 0.3 - 0.3 * k, 0.6, 0.3 - 0.3 * k, METAL, 6)
    save("memo_slip", p)


def box_a_sprites():
    for name, lit in (("box_a_small", False), ("box_a_small_lit", True)):
        p = sprite_pic(3.4, 2.3)
        box_a_front(p, 0, -0.03, BOX_A_SMALL, small=True, buttons="sockets")
        if lit:
            for x in (-2.6, 0, 2.6):
                col = {-2.6: RED, 0: TEAL, 2.6: GOLD}[x]
                p.circle(x * BOX_A_SMALL, (-1.35 - 0.1) * BOX_A_SMALL - 0.03, 0.2, col, DARK, 3)
            # the lid's marks, dark until the order is entered, as the close-up shows them
            for x in MOAI_MARK_X:
                moai_mark(p, BOX_A_SMALL * x, BOX_A_LID_Y, False, BOX_A_SMALL)
        save(name, p)
    # the lid's marks all lit, over the small box once it has opened
    p = sprite_pic(2.0, 0.2)
    for x in MOAI_MARK_X:
        moai_mark(p, BOX_A_SMALL * x, 0, True, BOX_A_SMALL)
    save("box_a_small_marks_lit", p)
    # the hollow, and its flash when tapped without the moai
    p = sprite_pic(2.0, 2.8)
    hollow_shape(p, 0, 0, 1.0)
    save("hollow", p)
    p = sprite_pic(2.3, 3.2)
    pts = [(-0.85, -1.55), (-1.0, 0.2), (-0.87, 1.5), (0.87, 1.5), (1.0, 0.2), (0.85, -1.55)]
    p.poly(pts, "#fff3c4", GOLD, 14, opacity=0.85)
    save("hollow_flash", p)
    # the three moai buttons, up and pressed
    for colour in ("red", "teal", "gold"):
        for pressed in (False, True):
            p = sprite_pic(1.7, 1.7)
            p.circle(0, 0, 0.8, STONE2 if not pressed else "#5d564e", DARK, LINE)
            body, shade, hat, crown = MOAI_LOOK[colour]
            if pressed:
                body, shade = shade, DARK
            moai_figure(p, 0, -0.62 if not pressed else -0.66, 1.05, body, shade, hat, True, crown)
            save("moai_button_%s%s" % (colour, "_down" if pressed else ""), p)
    colour_cues.group("Room11", "box a's moai buttons", MOAI_CUE, [
        colour_cues.state(c, colour_cues.layer("room11/moai_button_%s.svg" % c, (170, 170))) for c in MOAI_LOOK])
    # box a's drawer, open, with the key glinting inside
    p = sprite_pic(9.0, 2.9)
    p.poly([(-4.4, 1.3), (4.4, 1.3), (4.5, -1.35), (-4.5, -1.35)], STONE, DARK, LINE)
    p.rect(0, 0.35, 8.0, 1.3, "#5d564e", None, r=0.1)
    p.rect(0, 0.25, 7.4, 0.9, RED, None, r=0.1)
    p.rect(0, -0.75, 1.6, 0.3, STONE2, DARK, 4, r=0.1)
    save("box_a_drawer", p)  # the key in it is a pick-up of its own
    p = sprite_pic(0.4, 0.4)
    moai_mark(p, 0, 0, lit=True)
    save("moai_mark", p)


def radio_sprites():
    p = sprite_pic(1.3, 0.36)
    p.rect(0, 0, 1.3, 0.36, GOLD, None, r=0.08)
    p.rect(0, 0.06, 1.1, 0.1, "#fff3c4", None, r=0.04)
    save("radio_mark", p)
    for name, state in (("radio_button", "up"), ("radio_button_down", "down"), ("radio_button_set", "set")):
        p = sprite_pic(1.5, 1.0)
        radio_button(p, 0, 0, 1.0, state)
        save(name, p)


def radio_button(p, cx, cy, s, state):
    """A channel button of the radio, 1.5 x 1.0 at s = 1: "up", "down" while pressed, or
    "set": pressed in for good, its strip lit, once the radio is tuned."""
    w = max(1.5, LINE * s)
    dy = 0.0 if state == "up" else -0.05
    p.rect(cx, cy - 0.08 * s, 1.4 * s, 0.8 * s, RED2 if state == "up" else DARK, None, r=0.2 * s)
    p.rect(cx, cy + (0.05 + dy) * s, 1.4 * s, 0.75 * s, RED if state == "up" else RED2, DARK, w, r=0.2 * s)
    strip = {"up": "#f08a86", "down": RED, "set": "#fff3c4"}[state]
    p.rect(cx, cy + (0.2 + dy) * s, 0.9 * s, 0.12 * s, strip, None, r=0.05 * s)


def switch_face(p, cx, cy, s, on, fitted=False):
    """The bare switch, the switch with its knob fitted and still at OFF, or with its knob
    turned on: 2.4 across at s = 1."""
    w = max(2.0, LINE * s)
    p.circle(cx, cy - 0.1 * s, 1.05 * s, METAL, DARK, w)
    # OFF / ON ticks
    p.line(cx - 0.85 * s, cy + 0.65 * s, cx - 0.6 * s, cy + 0.45 * s, LIGHT, max(1.5, 8 * s))
    p.line(cx + 0.85 * s, cy + 0.65 * s, cx + 0.6 * s, cy + 0.45 * s, LIGHT, max(1.5, 8 * s))
    p.circle(cx + 0.95 * s, cy + 0.98 * s, 0.17 * s, GREEN if on else "#5b5560", DARK, max(1.0, 4 * s))
    p.circle(cx - 0.95 * s, cy + 0.98 * s, 0.17 * s, "#5b5560" if on else RED, DARK, max(1.0, 4 * s))
    if on or fitted:  # the knob as it is in the bar, turned to ON or still at OFF
        knob_drawing(p, cx, cy - 0.1 * s, 2.2 * s, turn=48 if on else -48)
    else:
        p.rect(cx, cy - 0.1 * s, 0.36 * s, 0.36 * s, METAL2, DARK, max(1.0, 4 * s))


def knob_drawing(p, cx, cy, s, turn=0):
    """The switch knob seen from the front, 0.76 s across: a grip of ridges round a metal cap,
    with the white mark that shows which way it points, `turn` degrees clockwise from up."""
    ridges = [(0.38 if k % 2 == 0 else 0.32) * s for k in range(24)]
    pts = [(cx + r * math.cos(2 * math.pi * k / 24), cy + r * math.sin(2 * math.pi * k / 24))
           for k, r in enumerate(ridges)]
    p.poly(pts, "#4a4152", DARK, max(1.0, 4 * s))
    p.circle(cx, cy, 0.22 * s, METAL, DARK, max(1.0, 4 * s))
    p.circle(cx, cy, 0.13 * s, METAL2, None)
    a = math.radians(turn)
    p.line(cx + 0.06 * s * math.sin(a), cy + 0.06 * s * math.cos(a), cx + 0.3 * s * math.sin(a),
           cy + 0.3 * s * math.cos(a), LIGHT, max(1.5, 9 * s))


def hatch(p, cx, cy, s, opened):
    """The hatch beside the switch, 2.8 x 3.6 at s = 1: shut, or swung open on the card with
    the lamp colours (the small key in it is a pick-up of its own)."""
    w = max(2.0, LINE * s)
    if not opened:
        p.rect(cx, cy, 2.6 * s, 3.4 * s, METAL2, DARK, w, r=0.12 * s)
        p.rect(cx, cy, 2.1 * s, 2.9 * s, None, METAL, max(1.5, 8 * s), r=0.1 * s)
        p.rect(cx + 0.85 * s, cy, 0.3 * s, 0.8 * s, DARK, None, r=0.1 * s)
        return
    p.rect(cx + 0.1 * s, cy, 2.4 * s, 3.3 * s, "#231c29", DARK, w, r=0.1 * s)
    # the card with the three lamp colours
    p.rect(cx + 0.1 * s, cy + 0.85 * s, 2.0 * s, 0.95 * s, LIGHT, DARK, max(1.0, 4 * s), r=0.08 * s)
    for k, colour in enumerate(d.LAMP_ANSWER):
        x = cx + (-0.5 + 0.6 * k) * s
        p.circle(x, cy + 0.85 * s, 0.23 * s, colour.hex(), DARK, max(1.0, 4 * s))
        if s > 0.5:  # too small to read from across the room
            art.cue(p, d.LAMP_CUES[colour], x, cy + 0.85 * s, 0.14 * s)
    # the door swung open to the left
    p.poly([(cx - 1.25 * s, cy + 1.7 * s), (cx - 1.4 * s, cy + 1.45 * s), (cx - 1.4 * s, cy - 1.45 * s),
            (cx - 1.25 * s, cy - 1.7 * s)], METAL2, DARK, max(1.0, 4 * s))


def switch_box_small(p, cx, cy, on, fitted=False):
    """The switch box from across the room, cover off: its close-up (8.4 x 6.0) at a fifth."""
    s = 0.2
    p.rect(cx, cy, 8.4 * s, 6.0 * s, METAL, DARK, 4, r=0.3 * s)
    p.rect(cx, cy, 7.4 * s, 5.1 * s, "#4a4152", None, r=0.15 * s)
    switch_face(p, cx - 1.9 * s, cy + 0.05 * s, s, on, fitted)
    hatch(p, cx + 2.0 * s, cy - 0.05 * s, s, on)


def wiring_plate(p, cx, cy, s):
    """The plate on the switch box's cover: what the box holds, a switch wired to the little
    hatch beside it (nothing that powers the rest of the room)."""
    w = max(1.0, 5 * s)
    p.rect(cx, cy, 3.4 * s, 1.6 * s, GOLD2, DARK, w, r=0.15 * s)
    p.line(cx - 0.6 * s, cy, cx + 0.6 * s, cy, DARK, w)
    # the switch as a wiring diagram draws one, two contacts and a lever between them, so
    # that the plate reads as a plan of the box and not as a switch that has its knob
    sx = cx - 1.0 * s
    p.circle(sx - 0.4 * s, cy, 0.09 * s, DARK)
    p.circle(sx + 0.4 * s, cy, 0.09 * s, DARK)
    p.line(sx - 0.4 * s, cy, sx + 0.3 * s, cy + 0.4 * s, DARK, w)
    p.rect(cx + 0.95 * s, cy, 0.6 * s, 0.9 * s, LIGHT, DARK, w, r=0.05 * s)
    p.circle(cx + 0.78 * s, cy, 0.06 * s, DARK)


def switch_sprites():
    # cover with four screws
    p = sprite_pic(7.6, 5.3)
    p.rect(0, 0, 7.4, 5.1, METAL, DARK, LINE, r=0.2)
    p.rect(0, 0, 6.6, 4.3, None, METAL2, 8, r=0.15)
    for dx, dy in ((-3.3, 2.15), (3.3, 2.15), (-3.3, -2.15), (3.3, -2.15)):
        p.circle(dx, dy, 0.25, LIGHT, DARK, 4)
        p.line(dx - 0.16, dy - 0.16, dx + 0.16, dy + 0.16, DARK, 6)
    wiring_plate(p, 0, 0, 1.0)
    save("switch_cover", p)
    for name, on, fitted in (("switch_bare", False, False), ("switch_fitted", False, True), ("switch_on", True, True)):
        p = sprite_pic(2.4, 2.4)
        switch_face(p, 0, 0, 1.0, on, fitted)
        save(name, p)
    for name, opened in (("hatch_closed", False), ("hatch_open", True)):
        p = sprite_pic(2.8, 3.6)
        hatch(p, 0, 0, 1.0, opened)
        save(name, p)
    colour_cues.group("Room11", "the card's dots", "a mark on each dot", [
        colour_cues.state(d.LAMP_NAMES[c][0], colour_cues.layer("room11/hatch_open.svg", (280, 360)),
                          crop=((-0.5 + 0.6 * k - 0.27 + 1.4) * 100, (1.8 - 0.85 - 0.27) * 100, 54, 54))
        for k, c in enumerate(d.LAMP_ANSWER)])


def cabinet_b_sprites():
    p = sprite_pic(4.2, 5.4)
    p.rect(0, 0, 4.0, 5.3, WOOD, DARK, LINE)
    p.rect(-0.97, -0.05, 1.8, 4.8, WOOD2, DARK, 4)
    p.rect(0.97, -0.05, 1.8, 4.8, WOOD2, DARK, 4)
    p.rect(0, 0.1, 0.5, 0.9, GOLD, DARK, 4, r=0.1)
    p.circle(0, 0.25, 0.09, DARK)
    p.poly([(-0.05, 0.22), (0.05, 0.22), (0.08, -0.05), (-0.08, -0.05)], DARK)
    save("cabinet_b_closed", p)
    p = sprite_pic(4.2, 5.4)
    p.rect(0, 0, 4.0, 5.3, WOOD, DARK, LINE)
    p.rect(0, -0.05, 3.6, 4.8, "#5a3a28")
    p.box(-1.8, 0.9, 1.8, 0.75, WOOD2)
    p.box(-1.8, -1.2, 1.8, -1.35, WOOD2)
    p.rect(-0.25, -0.55, 2.4, 1.1, WOOD2, DARK, 3, r=0.08)   # box b, small
    for k in range(3):
        p.circle(-0.95 + 0.7 * k, -0.45, 0.17, LIGHT, DARK, 2)
    # what its close-up shows: the fuses and the tin on the top shelf, the scope lying on the
    # bottom one, at about a quarter of their size there
    shelf_things_drawing(p, -1.3, 0.9 + 0.6 * 0.25, 0.25)
    scope_drawing(p, 1.22, -1.2 + 0.13 * 0.7, 0.7)
    save("cabinet_b_open", p)
    # its two doors swung open towards the room, beside it (a picture of their own, so the
    # open cabinet's tap area stays the cabinet's)
    p = sprite_pic(6.6, 5.6)
    for sgn in (-1, 1):
        hinge, edge = 2.0 * sgn, 3.2 * sgn
        p.poly([(hinge, 2.65), (edge, 2.78), (edge, -2.78), (hinge, -2.65)], WOOD2, DARK, 4)
        p.poly([(hinge + 0.2 * sgn, 2.3), (edge - 0.2 * sgn, 2.38), (edge - 0.2 * sgn, -2.38),
                (hinge + 0.2 * sgn, -2.3)], None, WOOD, 4)
    p.rect(3.05, 0.1, 0.14, 0.8, GOLD, DARK, 3, r=0.05)      # the lock's plate on the right door
    save("cabinet_b_doors", p)


def lamp_sprites():
    p = sprite_pic(1.5, 1.5)
    p.circle(0, 0, 0.68, "#ffffff", DARK, LINE)
    # its glass's shading keeps to the rim, clear of the mark a lit lamp shows in its middle
    arc = [(0.55 * math.cos(math.radians(a)), 0.55 * math.sin(math.radians(a))) for a in range(-80, 11, 10)]
    p.poly(arc, None, "#e2e2e2", 8, closed=False)
    save("lamp", p)
    # the marks over a lit lamp, one a colour (ShowWith shows each while its lamp has its tint)
    names = ("white", "cyan", "pink", "yellow", "green", "blue")
    states = []
    for colour, name in zip(d.LAMP_CYCLE, names):
        layers = [colour_cues.layer("room11/lamp.svg", (150, 150), colour)]
        if d.LAMP_CUES[colour]:
            m = sprite_pic(1.5, 1.5)
            art.cue(m, d.LAMP_CUES[colour], 0, 0, 0.36)
            save("lamp_mark_" + d.LAMP_CUES[colour], m)
            layers.append(colour_cues.layer("room11/lamp_mark_%s.svg" % d.LAMP_CUES[colour], (150, 150)))
        states.append(colour_cues.state(name, *layers))
    colour_cues.group("Room11", "box b's lamps", "a mark over each lit lamp; none when white", states)
    for name, col in (("lamp_button", METAL), ("lamp_button_down", METAL2)):
        p = sprite_pic(1.5, 0.9)
        p.rect(0, -0.05, 1.3, 0.7, DARK, None, r=0.3)
        p.rect(0, 0.05 if name == "lamp_button" else -0.02, 1.3, 0.62, col, DARK, LINE, r=0.3)
        save(name, p)
    p = sprite_pic(7.6, 4.2)
    p.rect(0, -0.25, 7.4, 3.6, WOOD2, DARK, LINE, r=0.25)
    p.rect(0, 0.1, 6.6, 2.6, "#3b2a22", None, r=0.15)
    p.rect(0, -0.05, 6.2, 2.1, TEAL, None, r=0.15)
    p.poly([(-3.8, 1.6), (3.8, 1.6), (3.4, 2.05), (-3.4, 2.05)], WOOD, DARK, LINE)
    save("box_b_open", p)  # the moai lying in it is a pick-up of its own
    p = sprite_pic(2.6, 0.8)
    scope_drawing(p, 0.05, -0.05, 2.7)  # resting on the shelf at the sprite's foot
    save("scope_lying", p)


def gem_sprites():
    for s in ("triangle", "circle", "square"):
        for pressed in (False, True):
            p = sprite_pic(1.25, 1.25)
            p.circle(0, 0, 0.58, GOLD2 if not pressed else WOOD3, DARK, LINE)
            shape(p, s, 0, -0.02 if not pressed else -0.06, 0.72, pressed=pressed)
            save("gem_%s%s" % (s, "_down" if pressed else ""), p)
    p = sprite_pic(10.4, 6.4)
    # the picture hinged open to the left, the hole behind it in the wall
    picture_opened(p, *PAINTING_OPEN, dy=0.6)
    save("painting_open", p)


# --- items: icons (also their close-ups and, most of them, their pick-ups) --------------------

def scope_drawing(p, cx, cy, s, turn=0):
    """The telescope, 0.85 s long and 0.26 s high at its eyepiece, turned `turn` degrees
    (clockwise on screen); its middle is a little left of (cx, cy), as the eyepiece end is
    the wider one."""
    def draw():
        p.rect(cx - 0.165 * s, cy, 0.34 * s, 0.2 * s, GOLD, DARK, max(1.0, 4 * s), r=0.03 * s)
        p.rect(cx + 0.115 * s, cy, 0.3 * s, 0.16 * s, GOLD2, DARK, max(1.0, 4 * s), r=0.03 * s)
        p.rect(cx + 0.335 * s, cy, 0.2 * s, 0.12 * s, GOLD, DARK, max(1.0, 4 * s), r=0.03 * s)
        p.rect(cx - 0.365 * s, cy, 0.1 * s, 0.26 * s, DARK, DARK, max(1.0, 3 * s), r=0.03 * s)
    if turn:
        p.group("rotate(%g %.1f %.1f)" % (turn, p.X(cx), p.Y(cy)), draw)
    else:
        draw()


def shelf_things_drawing(p, cx, cy, s):
    """Cabinet b's top shelf: a box of spare fuses and a tin of matches pushed to the back,
    1.9 x 1.2 at s = 1, in the shelf's shade and half behind its front lip 0.6 s below
    (cx, cy): part of the shelf, not things lying out to take."""
    w = max(1.0, 3 * s)
    p.box(cx - 0.8 * s, cy - 0.5 * s, cx + 0.1 * s, cy + 0.25 * s, "#9c8f78", DARK, w)
    p.poly([(cx - 0.55 * s, cy + 0.1 * s), (cx - 0.3 * s, cy - 0.12 * s), (cx - 0.42 * s, cy - 0.12 * s),
            (cx - 0.22 * s, cy - 0.32 * s)], None, "#8a6a2a", max(1.0, 3 * s))
    p.box(cx + 0.25 * s, cy - 0.5 * s, cx + 0.75 * s, cy + 0.05 * s, "#7a3a32", DARK, w)
    p.box(cx - 0.95 * s, cy - 0.6 * s, cx + 0.95 * s, cy - 0.3 * s, WOOD2, DARK, w)


def item_drawings():
    """Each item drawn on a 100 x 100 square, reused at every size."""
    def icon(name, draw):
        p = sprite_pic(1.0, 1.0)
        draw(p)
        save("icon_" + name, p)

    icon("skey", lambda p: art.key(p, 0, 0, 0.62, col=METAL, col2=METAL2))
    icon("key", lambda p: art.key(p, 0, 0, 0.64))

    icon("knob", lambda p: knob_drawing(p, 0, 0, 1.0))

    def handle(p, x0=0.0):
        """A screwdriver's grip along x: ridged red plastic, a dark collar and a metal ferrule
        whose front face is at x0 + 0.33."""
        def draw():
            p.rect(x0 - 0.1, 0, 0.52, 0.26, RED, DARK, 4, r=0.11)
            for y in (-0.065, 0.0, 0.065):
                p.line(x0 - 0.3, y, x0 + 0.08, y, RED2, 5)
            p.rect(x0 + 0.2, 0, 0.07, 0.2, DARK, None, r=0.02)
            p.rect(x0 + 0.285, 0, 0.1, 0.13, METAL, DARK, 3, r=0.02)
        p.group("rotate(-35 50 50)", draw)

    def shaft(p, x_from, x_to):
        """The bit's steel shaft from x_from to x_to, its flat blade at x_to."""
        def draw():
            p.rect((x_from + x_to) / 2 - 0.02, 0, x_to - x_from - 0.04, 0.06, METAL, DARK, 3)
            p.poly([(x_to - 0.05, 0.04), (x_to, 0.025), (x_to, -0.025), (x_to - 0.05, -0.04)], METAL2, DARK, 2)
        p.group("rotate(-35 50 50)", draw)

    def driver1(p):
        handle(p, 0.05)
        # the empty socket the bit fits in
        p.group("rotate(-35 50 50)", lambda: p.rect(0.385, 0, 0.02, 0.06, DARK, None))
    icon("driver1", driver1)

    def driver2(p):
        shaft(p, -0.3, 0.4)
        # the hexagonal end that goes into the handle
        p.group("rotate(-35 50 50)", lambda: p.rect(-0.32, 0, 0.08, 0.09, METAL2, DARK, 3))
    icon("driver2", driver2)

    def driver(p):
        # shorter than the two parts laid end to end, so the joined tool keeps inside its square
        handle(p, -0.1)
        shaft(p, 0.23, 0.5)
    icon("driver", driver)

    def memo(p):
        p.poly([(-0.3, 0.38), (0.18, 0.38), (0.3, 0.26), (0.3, -0.38), (-0.3, -0.38)], LIGHT, DARK, 4)
        p.poly([(0.18, 0.38), (0.18, 0.26), (0.3, 0.26)], METAL, DARK, 3)
        for k in range(4):
            p.line(-0.2, 0.18 - 0.14 * k, 0.18, 0.18 - 0.14 * k, METAL, 4)
    icon("memo", memo)

    icon("scope", lambda p: scope_drawing(p, 0, 0, 1.0, turn=-25))
    icon("moai", lambda p: moai_figure(p, 0, -0.42, 0.84))

    # the memo large: the gems' order, each gem written as the number of its corners, read
    # left to right as the small arrows between them say, and a scrawl beneath
    p = sprite_pic(1.0, 1.0)
    p.poly([(-0.44, 0.3), (0.38, 0.3), (0.44, 0.24), (0.44, -0.3), (-0.44, -0.3)], LIGHT, DARK, 1.2)
    p.line(-0.36, 0.18, 0.36, 0.18, METAL, 1.0)
    for k, n in enumerate(d.MEMO_NUMBERS):
        digit(p, n, -0.35 + 0.14 * k, 0.0, 0.12, DARK, 1.4)
    for k in range(5):
        x = -0.28 + 0.14 * k
        p.poly([(x - 0.012, 0.018), (x + 0.012, 0.0), (x - 0.012, -0.018)], DARK)
    p.poly([(-0.3 + 0.04 * k, -0.18 + (0.012 if k % 2 else -0.012)) for k in range(16)], None, METAL, 1.0,
           closed=False)
    save("closeup_memo", p)


# --- UI -----------------------------------------------------------------------------------------

def main():
    bg_main(); bg_door(); bg_radio(); bg_switch(); bg_cabinet_a(); bg_box_a(); bg_box_a(True)
    bg_left(); bg_cabinet_b(); bg_window(); bg_scope()
    bg_picture(); bg_painting()
    door_pictures(); keepsake_sprites(); small_sprites(); box_a_sprites(); radio_sprites(); switch_sprites()
    cabinet_b_sprites(); lamp_sprites(); gem_sprites(); item_drawings(); solved_states()


# --- what the room views show once a place is solved ------------------------------------------

def solved_states():
    # the radio, tuned, as seen from cabinet a and from the main wall
    for view, scale in (("cabinet_a", 0.5), ("main", 0.24)):
        p = sprite_pic(12.4 * scale, 7.3 * scale)
        radio_drawing(p, 0, -0.42 * scale, scale, meters=d.RADIO_TUNING, tuned=True)
        save("radio_lit_" + view, p)
    p = sprite_pic(0.7, 0.7)
    p.circle(0, 0, 0.3, GREEN, DARK, 5)
    p.circle(-0.08, 0.08, 0.08, LIGHT)
    save("radio_lamp_on", p)
    # the picture swung open, from across the room, the plate still below it
    p = sprite_pic(5.6, 4.3)
    picture_opened(p, *PICTURE_OPEN, dy=0.95)
    save("picture_open_small", p)
    # box b open, small, in the cabinet seen from the wall
    p = sprite_pic(2.4, 1.1)
    p.rect(0, -0.1, 2.3, 0.8, WOOD2, DARK, 3, r=0.06)
    p.rect(0, -0.05, 2.0, 0.55, TEAL, None, r=0.05)
    p.poly([(-1.15, 0.3), (1.15, 0.3), (1.0, 0.5), (-1.0, 0.5)], WOOD, DARK, 3)
    save("box_b_small_open", p)
    # the empty place on the shelf where the scope lay
    p = sprite_pic(0.8, 0.4)
    p.rect(0, 0, 0.8, 0.4, "#5a3a28")
    save("cabinet_shelf", p)
    # a drawer of cabinet a pulled out, empty: drawn inside its own slot, so it never covers
    # the drawer next to it
    p = sprite_pic(6.0, 1.3)
    p.rect(0, 0, 5.6, 1.15, "#3b2a22", None, r=0.1)
    p.poly([(-2.5, 0.5), (2.5, 0.5), (2.75, -0.05), (-2.75, -0.05)], WOOD3, DARK, 3)   # its bare floor
    p.box(-2.5, 0.5, 2.5, 0.36, WOOD)                                                  # its back
    p.rect(0, -0.3, 5.9, 0.6, WOOD2, DARK, LINE, r=0.1)
    p.rect(0, -0.3, 1.0, 0.18, GOLD)
    save("drawer_open", p)


def card():
    """The inside of this room's card on the room-select screen: the main wall as it is, the
    door with its seaside poster and, on cabinet a, the teal radio, box a's moai hollow below it."""
    radio = "".join(f'<rect x="{x}" y="114" width="14" height="20" rx="2" fill="{DARK}"/>'
                    f'<rect x="{x + 2}" y="124" width="10" height="4" fill="{GOLD}"/>'
                    f'<rect x="{x + 1}" y="138" width="12" height="7" rx="2" fill="{RED}"/>' for x in (272, 292, 312))
    return art.card_room(SEAFOAM, DRIFTWOOD, (
        # the door and its poster
        f'<rect x="70" y="74" width="84" height="120" fill="{WOOD3}"/>'
        f'<rect x="76" y="80" width="72" height="114" fill="{WOOD2}" stroke="{DARK}" stroke-width="3"/>'
        f'<rect x="84" y="90" width="44" height="34" fill="{LIGHT}" stroke="{DARK}" stroke-width="2"/>'
        f'<rect x="86" y="92" width="40" height="14" fill="{SKY}"/>'
        f'<rect x="86" y="106" width="40" height="16" fill="{SEA}"/>'
        f'<path d="M 94 106 L 112 106 L 109 110 L 97 110 Z M 103 105 L 103 97 L 109 105 Z" fill="{RED}"/>'
        f'<rect x="136" y="134" width="7" height="18" rx="2" fill="{GOLD}" stroke="{DARK}" stroke-width="2"/>'
        # the switch box and the clock
        f'<rect x="176" y="106" width="30" height="22" rx="2" fill="{METAL}" stroke="{DARK}" stroke-width="2"/>'
        f'<circle cx="212" cy="62" r="13" fill="{LIGHT}" stroke="{DARK}" stroke-width="3"/>'
        f'<path d="M 212 62 L 212 53 M 212 62 L 218 65" stroke="{DARK}" stroke-width="2.5"/>'
        # cabinet a, box a in its shelf, the radio on top
        f'<rect x="236" y="150" width="128" height="44" fill="{WOOD2}" stroke="{DARK}" stroke-width="3"/>'
        f'<rect x="232" y="146" width="136" height="7" fill="{WOOD}" stroke="{DARK}" stroke-width="2"/>'
        f'<rect x="244" y="158" width="52" height="32" fill="{WOOD3}"/>'
        f'<rect x="252" y="166" width="36" height="22" rx="2" fill="{STONE}" stroke="{DARK}" stroke-width="2"/>'
        f'<path d="M 266 170 L 274 170 L 275 182 L 265 182 Z" fill="#5d564e"/>'
        f'<rect x="306" y="160" width="50" height="11" fill="{WOOD2}" stroke="{WOOD3}" stroke-width="2"/>'
        f'<rect x="306" y="175" width="50" height="11" fill="{WOOD2}" stroke="{WOOD3}" stroke-width="2"/>'
        f'<rect x="244" y="106" width="96" height="40" rx="5" fill="{TEAL}" stroke="{DARK}" stroke-width="3"/>'
        f'<rect x="250" y="112" width="18" height="24" rx="2" fill="{LIGHT}"/>' + radio))

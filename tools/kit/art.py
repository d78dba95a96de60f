"""The art kit: one palette, SVG pictures drawn in scene units or picture units, and the
chrome pictures every room shares, drawn once under assets/art/ui/. The look is the one
docs/art-style.md describes: flat shapes, a dark outline on what can be tapped or picked up,
no <text>.

World pictures use 100 picture units per scene unit, so a background is 1778 x 1000 and
a sprite of 1.5 x 0.9 units is 150 x 90. Backgrounds are drawn in view coordinates (the
view's centre at 0, 0, y up) with the same numbers the scene places things at, so a sprite
shown over a background lands on the place drawn for it."""
import math
import os

from kit import colour_cues, paths

# Palette (docs/art-style.md)
WALL, WALL2 = "#e9dcc9", "#d8c3a5"
FLOOR, FLOOR2 = "#a47e5b", "#8f6b4b"
WOOD, WOOD2, WOOD3 = "#8c5a3c", "#b07a4f", "#6f4630"
METAL, METAL2 = "#9aa5ad", "#7d8890"
RED, RED2 = "#d9534f", "#b63f3c"
TEAL, TEAL2 = "#3aa6a0", "#2c8580"
GOLD, GOLD2 = "#e8b64c", "#c99a36"
DARK, LIGHT = "#2b2233", "#fbf7f0"
STONE, STONE2 = "#b9b2a6", "#948c80"
SKY, SEA, SEA2 = "#bfe3ee", "#5fa8c4", "#4a8fab"
LEAF, LEAF2 = "#6aa85a", "#4f8a44"
GREEN = "#99ff99"
LINE = 5  # outline width on tappable things

# The smallest sizes on a phone 390 points high, where the 1080-unit picture is 390 points:
# a text 34 units (12 points), a tap target 67 units (24 points) on its smaller side, and
# the game's own controls (arrows, slots, buttons, the home, hint and magnifier buttons)
# CONTROL units (44 points); in a world view (108 units to a scene unit) CONTROL_UNITS.
TEXT_MIN, TARGET_MIN, CONTROL = 34, 67, 124
CONTROL_UNITS = 1.15


class Pic:
    """An SVG picture of w x h picture units. With `view=True` coordinates are view
    coordinates in scene units (0, 0 at the centre, y up) for a 17.78 x 10 background."""

    def __init__(self, w, h, view=False):
        self.w, self.h, self.view = w, h, view
        self.parts = []

    # coordinate helpers for view pictures
    def X(self, x):
        return (x + 8.89) * 100 if self.view else x

    def Y(self, y):
        return (5 - y) * 100 if self.view else y

    def S(self, d):
        return d * 100 if self.view else d

    def _style(self, fill, stroke, width, opacity):
        s = ' fill="%s"' % (fill or "none")
        if stroke:
            s += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, width)
        if opacity is not None:
            s += ' opacity="%g"' % opacity
        return s

    def rect(self, cx, cy, w, h, fill, stroke=None, width=LINE, r=0, opacity=None):
        """A rectangle by its centre and size."""
        x, y = self.X(cx) - self.S(w) / 2, self.Y(cy) - self.S(h) / 2
        self.parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f"%s/>' % (
            x, y, self.S(w), self.S(h), self.S(r) if self.view else r, self._style(fill, stroke, width, opacity)))

    def box(self, x0, y0, x1, y1, fill, stroke=None, width=LINE, r=0, opacity=None):
        """A rectangle by two corners."""
        self.rect((x0 + x1) / 2, (y0 + y1) / 2, abs(x1 - x0), abs(y1 - y0), fill, stroke, width, r, opacity)

    def circle(self, cx, cy, r, fill, stroke=None, width=LINE, opacity=None):
        self.parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f"%s/>' % (
            self.X(cx), self.Y(cy), self.S(r), self._style(fill, stroke, width, opacity)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, width=LINE, opacity=None):
        self.parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f"%s/>' % (
            self.X(cx), self.Y(cy), self.S(rx), self.S(ry), self._style(fill, stroke, width, opacity)))

    def poly(self, pts, fill, stroke=None, width=LINE, opacity=None, closed=True):
        d = " ".join("%.1f,%.1f" % (self.X(x), self.Y(y)) for x, y in pts)
        tag = "polygon" if closed else "polyline"
        self.parts.append('<%s points="%s"%s/>' % (tag, d, self._style(fill, stroke, width, opacity)))

    def line(self, x0, y0, x1, y1, stroke, width=LINE, opacity=None):
        self.parts.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f"%s/>' % (
            self.X(x0), self.Y(y0), self.X(x1), self.Y(y1), self._style(None, stroke, width, opacity)))

    def path(self, d, fill, stroke=None, width=LINE, opacity=None):
        """A raw path in picture units (not view coordinates)."""
        self.parts.append('<path d="%s"%s/>' % (d, self._style(fill, stroke, width, opacity)))

    def group(self, transform, fn):
        self.parts.append('<g transform="%s">' % transform)
        fn()
        self.parts.append("</g>")

    def svg(self):
        W, H = (self.w * 100, self.h * 100) if self.view else (self.w, self.h)
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g" width="%g" height="%g">\n  %s\n</svg>\n'
                % (W, H, W, H, "\n  ".join(self.parts)))


ART = ("assets", "art")  # where pictures go, under the output root


def save(folder, name, pic):
    """Writes assets/art/<folder>/<name>.svg."""
    return paths.write_text(paths.out(*ART, folder, name + ".svg"), pic.svg())


def svg_file(path, w, h, body):
    """Writes a picture given as raw SVG, at assets/art/<path>."""
    return paths.write_text(paths.out(*ART, path),
                            '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g" width="%g" height="%g">\n%s\n</svg>\n'
                            % (w, h, w, h, body))


def sprite_pic(w, h):
    """A sprite of w x h scene units, drawn in view-like coordinates centred on the sprite."""
    p = Pic(w * 100, h * 100)
    p.view = True
    p.X = lambda x: (x + w / 2) * 100
    p.Y = lambda y: (h / 2 - y) * 100
    p.w, p.h = w, h
    return p



def card_room(wall, floor, things):
    """The inside of a room's card on the room-select screen (412 x 300 picture units, the
    inside from (24, 24) to (388, 268)): a wall down to y 194, the floor below it, and
    `things`, raw SVG on top. A room's art file returns it from its card()."""
    return (f'<rect x="24" y="24" width="364" height="170" fill="{wall}"/>'
            f'<rect x="24" y="194" width="364" height="74" fill="{floor}"/>' + things)


# Digits as strokes, for clues and dials (the renderer draws no <text>): each a list of
# polylines on a cell 1 wide and 1.6 high, y up from the baseline.
DIGIT_STROKES = {
    0: [[(0, 0.3), (0, 1.3), (0.2, 1.6), (0.8, 1.6), (1, 1.3), (1, 0.3), (0.8, 0), (0.2, 0), (0, 0.3)]],
    1: [[(0.2, 1.25), (0.55, 1.6), (0.55, 0)], [(0.2, 0), (0.9, 0)]],
    2: [[(0, 1.3), (0.2, 1.6), (0.8, 1.6), (1, 1.3), (1, 1.05), (0, 0), (1, 0)]],
    3: [[(0, 1.6), (1, 1.6), (0.45, 0.95), (0.8, 0.95), (1, 0.7), (1, 0.3), (0.8, 0), (0.2, 0), (0, 0.25)]],
    4: [[(0.75, 0), (0.75, 1.6), (0, 0.45), (1, 0.45)]],
    5: [[(1, 1.6), (0.1, 1.6), (0, 0.85), (0.75, 0.95), (1, 0.65), (1, 0.3), (0.8, 0), (0.2, 0), (0, 0.25)]],
    6: [[(0.9, 1.6), (0.3, 1.3), (0, 0.7), (0, 0.3), (0.2, 0), (0.8, 0), (1, 0.3), (1, 0.6), (0.8, 0.9),
         (0.2, 0.9), (0, 0.6)]],
    7: [[(0, 1.6), (1, 1.6), (0.35, 0)]],
    8: [[(0.5, 0.9), (0.15, 1.05), (0.1, 1.35), (0.3, 1.6), (0.7, 1.6), (0.9, 1.35), (0.85, 1.05), (0.5, 0.9),
         (0.05, 0.7), (0, 0.3), (0.2, 0), (0.8, 0), (1, 0.3), (0.95, 0.7), (0.5, 0.9)]],
    9: [[(0.1, 0), (0.7, 0.3), (1, 0.9), (1, 1.3), (0.8, 1.6), (0.2, 1.6), (0, 1.3), (0, 1.0), (0.2, 0.7),
         (0.8, 0.7), (1, 1.0)]],
}


def digit(p, n, cx, cy, h, colour=DARK, width=None):
    """Digit `n` drawn with strokes, `h` high and centred on (cx, cy), in the picture's
    coordinates (view units for view pictures and sprites)."""
    s = h / 1.6
    w = width or max(2.0, (p.S(h) if p.view else h) * 0.14)
    for stroke in DIGIT_STROKES[n]:
        p.poly([(cx + (x - 0.5) * s * 0.62, cy + (y - 0.8) * s) for x, y in stroke], None, colour, w, closed=False)


def chrome():
    """The pieces every room shows, drawn once: the bar and its slots, the close-up panel, its
    close button, the magnifier, the home button and the question it asks, and the arrow."""
    p = Pic(1920, 164)
    p.rect(960, 82, 1920, 164, DARK, None, opacity=0.82)
    p.rect(960, 4, 1920, 8, GOLD, None, opacity=0.9)
    save("ui", "bar", p)
    p = Pic(150, 150)
    p.rect(75, 75, 138, 138, LIGHT, GOLD, 8, r=18)
    p.rect(75, 75, 118, 118, None, "#e9dcc9", 4, r=12)
    save("ui", "slot", p)
    p = Pic(980, 700)
    p.rect(490, 350, 960, 680, LIGHT, DARK, 8, r=24)
    p.rect(490, 350, 900, 620, None, WALL2, 5, r=18)
    save("ui", "closeup_panel", p)
    p = Pic(100, 100)
    p.circle(50, 50, 44, RED, DARK, 6)
    p.line(33, 33, 67, 67, LIGHT, 10)
    p.line(67, 33, 33, 67, LIGHT, 10)
    save("ui", "button_close", p)
    p = Pic(132, 132)
    p.circle(66, 66, 60, TEAL, DARK, 6)
    p.circle(58, 58, 24, LIGHT, DARK, 8)
    p.line(75, 75, 96, 96, DARK, 14)
    save("ui", "button_look", p)
    p = Pic(120, 120)
    p.circle(60, 60, 54, DARK, LIGHT, 4, opacity=0.85)
    p.poly([(60, 28), (92, 58), (84, 58), (84, 88), (36, 88), (36, 58), (28, 58)], LIGHT, None)
    p.rect(60, 76, 16, 24, DARK, None)
    save("ui", "button_home", p)
    p = Pic(110, 110)
    p.circle(55, 55, 50, DARK, None, opacity=0.8)
    p.poly([(42, 28), (72, 55), (42, 82)], None, LIGHT, 12)
    save("ui", "arrow", p)
    # the hint button: a light bulb in a gold disc
    p = Pic(104, 104)
    p.circle(52, 52, 48, GOLD, DARK, 5)
    p.circle(52, 44, 20, LIGHT, DARK, 5)
    p.rect(52, 70, 18, 12, METAL, DARK, 4, r=3)
    p.line(46, 48, 52, 56, DARK, 3)
    p.line(58, 48, 52, 56, DARK, 3)
    save("ui", "button_hint", p)
    # the question before leaving a room: its panel and its two buttons, Stay and Leave
    p = Pic(920, 480)
    p.rect(464, 248, 900, 460, DARK, None, r=28, opacity=0.35)
    p.rect(456, 236, 900, 460, LIGHT, DARK, 6, r=28)
    p.rect(456, 236, 860, 420, None, WALL2, 4, r=22)
    save("ui", "leave_panel", p)
    for name, fill in (("button_stay", LIGHT), ("button_leave", RED)):
        p = Pic(360, CONTROL)
        p.rect(180, 66, 352, 112, DARK, None, r=56)
        p.rect(180, 59, 352, 110, fill, DARK, 6, r=55)
        save("ui", name, p)
    # the generic colour widget's panel, and the mark of each of its colours
    p = Pic(100, 100)
    p.rect(50, 50, 92, 92, "#ffffff", None, r=10)
    save("ui", "colour_panel", p)
    states = []
    for name, tint, shape in COLOUR_WIDGET_CUES:
        p = Pic(100, 100)
        cue(p, shape, 50, 50, 30)
        save("ui", "colour_mark_" + shape, p)
        states.append(colour_cues.state(name, colour_cues.layer("ui/colour_panel.svg", (100, 100), tint),
                                        colour_cues.layer("ui/colour_mark_%s.svg" % shape, (100, 100))))
    colour_cues.group("Any scene", "the colour widget (Panel_color)", "a mark over each colour", states)
    # the mark a used-up item carries in the bar: done, nothing more to do with it
    p = Pic(100, 100)
    p.circle(50, 50, 44, TEAL, DARK, 6)
    p.poly([(28, 52), (44, 67), (73, 35)], None, LIGHT, 11, closed=False)
    save("ui", "spent_mark", p)
    # the touch feedback's ring, drawn by the back end where a tap changed nothing
    p = Pic(100, 100)
    p.circle(50, 50, 42, LIGHT, None, opacity=0.3)
    p.circle(50, 50, 42, None, DARK, 12, opacity=0.6)
    p.circle(50, 50, 42, None, LIGHT, 6)
    save("ui", "ripple", p)


# --- second cues for colours -----------------------------------------------------------------
# A colour that tells one thing from another is drawn with a mark too, the same mark on the
# clue and on the lock, so that a player who does not see the colour still reads it. The
# marks are simple shapes, unlike one another in outline; a room's description names which
# colour takes which.
CUE_SHAPES = ("dot", "triangle", "square", "diamond", "cross", "bar", "ring", "star")


# The generic colour widget (Panel_color) steps a see-through panel along these tints, as the
# game's framework has them; a scene that places it shows each colour's mark over the panel
# with ShowWith's whileTint, from the pictures ui/colour_mark_<shape>.svg.
COLOUR_WIDGET_CUES = (("red", (1, 0, 0, 0.3), "square"), ("green", (0, 1, 0, 0.3), "cross"),
                      ("blue", (0, 0, 1, 0.3), "ring"), ("yellow", (1, 1, 0, 0.3), "bar"),
                      ("cyan", (0, 1, 1, 0.3), "diamond"), ("magenta", (1, 0, 1, 0.3), "star"))


def cue_ink(fill):
    """DARK on a light fill, LIGHT on a dark one, so the mark stands out of its colour."""
    r, g, b = (int(fill[k:k + 2], 16) / 255 for k in (1, 3, 5))
    return DARK if 0.2126 * r + 0.7152 * g + 0.0722 * b > 0.45 else LIGHT


def cue(p, shape, cx, cy, r, ink=DARK):
    """The mark `shape` about 2 r across, centred on (cx, cy), in the picture's coordinates."""
    w = max(2.0, (p.S(r) if p.view else r) * 0.38)  # stroke width in picture units
    up = 1 if p.view else -1  # view pictures have y up, plain ones y down
    if shape == "dot":
        p.circle(cx, cy, r * 0.62, ink)
    elif shape == "ring":
        p.circle(cx, cy, r * 0.72, None, ink, w)
    elif shape == "triangle":
        p.poly([(cx, cy + up * r * 0.95), (cx + r * 0.9, cy - up * r * 0.7), (cx - r * 0.9, cy - up * r * 0.7)], ink)
    elif shape == "square":
        p.rect(cx, cy, r * 1.3, r * 1.3, ink)
    elif shape == "diamond":
        p.poly([(cx, cy + r), (cx + r * 0.8, cy), (cx, cy - r), (cx - r * 0.8, cy)], ink)
    elif shape == "cross":
        p.line(cx - r * 0.75, cy - r * 0.75, cx + r * 0.75, cy + r * 0.75, ink, w)
        p.line(cx - r * 0.75, cy + r * 0.75, cx + r * 0.75, cy - r * 0.75, ink, w)
    elif shape == "bar":
        p.rect(cx, cy, r * 1.7, r * 0.55, ink)
    elif shape == "star":
        pts = []
        for k in range(10):
            a = math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            pts.append((cx + rr * math.cos(a), cy + up * rr * math.sin(a)))
        p.poly(pts, ink)
    else:
        raise ValueError("no cue shape %r (the shapes are %s)" % (shape, ", ".join(CUE_SHAPES)))


# --- the key -----------------------------------------------------------------------------------

def key(p, cx, cy, size, angle=-35, col=GOLD, col2=GOLD2, width=None, tag=None):
    """The game's key: a round bow, a shaft and two bits, about 1.4 `size` long, turned
    `angle` degrees (y up) and centred on (cx, cy) by what it draws, so that a key drawn at
    the middle of a slot or a close-up stands in its middle whatever its turn. `tag`, a
    (fill, cue shape) pair, hangs a marked tag off the bow, away from the shaft."""
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)

    def turn(x, y):
        return (size * (x * c - y * s), size * (x * s + y * c))
    shapes = [[(-0.2, 0.07), (0.75, 0.07), (0.75, -0.07), (-0.2, -0.07)],
              [(0.45, -0.07), (0.45, -0.25), (0.56, -0.25), (0.56, -0.07)],
              [(0.64, -0.07), (0.64, -0.2), (0.75, -0.2), (0.75, -0.07)]]
    shapes = [[turn(x, y) for x, y in shape] for shape in shapes]
    (bx, by), br = turn(-0.4, 0), 0.26 * size
    xs = [x for shape in shapes for x, _ in shape] + [bx - br, bx + br]
    ys = [y for shape in shapes for _, y in shape] + [by - br, by + br]
    if tag:
        tw, th = 0.44 * size, 0.56 * size
        reach = br + 0.5 * th + 0.06 * size
        tx, ty = bx - reach * c, by - reach * s
        xs += [tx - tw / 2, tx + tw / 2]
        ys += [ty - th / 2, ty + th / 2]
    ox, oy = cx - (min(xs) + max(xs)) / 2, cy - (min(ys) + max(ys)) / 2
    w = width or max(3, LINE * size)
    if tag:
        fill, shape = tag
        p.line(bx + ox, by + oy, tx + ox, ty + oy, DARK, w)
        p.rect(tx + ox, ty + oy, tw, th, fill, DARK, w, r=0.08 * size)
        cue(p, shape, tx + ox, ty + oy, 0.15 * size, cue_ink(fill))
    for shape in shapes:
        p.poly([(x + ox, y + oy) for x, y in shape], col, DARK, w)
    p.circle(bx + ox, by + oy, br, col, DARK, w)
    p.circle(bx + ox, by + oy, 0.1 * size, col2, DARK, w * 0.6)

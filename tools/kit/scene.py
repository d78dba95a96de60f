"""One object model for every scene the game ships, and the pieces every room is made of.

An Obj is a scene object. World objects are placed in their view's units (their `origin`
is the view's centre); UI objects in reference pixels (1920 x 1080, origin at the centre,
y up) relative to their parent. A field that names an object is written with the object
itself and becomes its path when the scene is written, so a path is never typed twice.

A Room lays views on the grid (a view at cell (i, j) is centred at (20 i, -10 j)), works out
the camera shift of each arrow from the views it joins, and builds the chrome every room has
(camera, arrows, inventory bar and slots, icons, close-up panel, home button) from the
room's description in one call."""
import json
from types import SimpleNamespace

from kit import paths, schema
from kit.art import CONTROL, CONTROL_UNITS, TEXT_MIN
from kit.description import closeups

# Draw order of world sprites: backgrounds, furniture shown over them, hotspots that change
# the look of a place, pressed pictures, arrows on top of everything.
BACK, THING, OVER, PRESSED, ARROW = 0, 10, 20, 30, 50

DARK = [0.169, 0.133, 0.2, 1]
LIGHT = [0.984, 0.969, 0.941, 1]
VIEW_SIZE = (17.78, 10)


class Obj:
    def __init__(self, name, pos=(0, 0), size=(1, 1), components=(), shown=True, rotation=0,
                 origin=None, children=()):
        assert "/" not in name, name
        self.name = name
        self.origin = origin  # world objects: the centre of their view
        self.local = tuple(pos) if pos is not None else (0, 0)
        self.size = tuple(size) if size is not None else (1, 1)
        self.components = list(components or [])
        self.shown = shown
        self.rotation = rotation or 0
        self.children = []
        self.parent = None
        self.add(*children)

    def add(self, *children):
        for c in children:
            assert all(c.name != o.name for o in self.children), "two %r under %s" % (c.name, self.path)
            c.parent = self
            self.children.append(c)
        return children[0] if len(children) == 1 else children

    def component(self, type_name):
        return next(c for c in self.components if c["type"] == type_name)

    @property
    def path(self):
        return self.name if self.parent is None else self.parent.path + "/" + self.name

    def world(self):
        """Absolute position of a world object."""
        if self.origin is not None:
            return (self.origin[0] + self.local[0], self.origin[1] + self.local[1])
        if self.parent is None:
            return self.local
        px, py = self.parent.world()
        return (px + self.local[0], py + self.local[1])

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def json(self):
        pos = self.local
        if self.origin is not None:
            wx, wy = self.world()
            if self.parent is not None:
                px, py = self.parent.world()
                pos = (wx - px, wy - py)
            else:
                pos = (wx, wy)
        d = {"name": self.name}
        if not self.shown:
            d["shown"] = False
        if tuple(pos) != (0, 0):
            d["position"] = [round(pos[0], 3), round(pos[1], 3)]
        if self.rotation:
            d["rotation"] = self.rotation
        if tuple(self.size) != (1, 1):
            d["size"] = [round(self.size[0], 3), round(self.size[1], 3)]
        if self.components:
            d["components"] = [{k: resolve(v) for k, v in c.items()} for c in self.components]
        if self.children:
            d["children"] = [c.json() for c in self.children]
        return d


def resolve(value):
    if isinstance(value, Obj):
        return value.path
    if isinstance(value, list):
        return [resolve(v) for v in value]
    return value


# --- UI pieces ----------------------------------------------------------------------------

def image(picture=None, taps=False, tint=None):
    c = {"type": "UIImage", "takesTaps": taps}
    if picture:
        c["picture"] = picture
    if tint:
        c["tint"] = tint
    return c


def text_component(t, size, color=DARK, align="center"):
    c = {"type": "Text", "text": t, "fontSize": size, "color": color}
    if align != "center":
        c["align"] = align
    return c


def label(name, t, size, box, color=DARK, pos=(0, 0), align="center", shown=False):
    return Obj(name, pos, box, [text_component(t, size, color, align)], shown=shown)


def se(sound="press.wav"):
    return {"type": "Sound_SE", "SE": sound}


# The back key (Esc, a phone's back button) presses the shown button of the highest order:
# the top panel's close button, else the way back out of a close view, else the home
# button, which asks before leaving.
BACK_HOME, BACK_STEP_OUT, BACK_CLOSEUP, BACK_HINT, BACK_LEAVE = 0, 5, 10, 20, 30


def back(order):
    return {"type": "BackButton", "order": order}


def backdrop(name="backdrop", alpha=0.6):
    """A shade over the whole screen that takes taps, so nothing under an open panel reacts."""
    return Obj(name, (0, 0), (1920, 1080), [image(taps=True, tint=[0.169, 0.133, 0.2, alpha])])


def camera(pos=(0, 0)):
    """The scene's camera; Camera_android fits the picture to 16:9 with bars on any screen."""
    return Obj("Main Camera", pos, components=[{"type": "Camera"}, {"type": "Camera_android"}])


text = text_component  # the menus' name for it


# --- writing --------------------------------------------------------------------------------

def dump(v, ind=0):
    """JSON with short things on one line and objects' children one a line."""
    pad = "  " * ind
    one = json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
    if not isinstance(v, (dict, list)) or len(one) + len(pad) <= 110 and not (isinstance(v, dict) and "children" in v):
        return one
    if isinstance(v, list):
        return "[\n" + ",\n".join(pad + "  " + dump(x, ind + 1) for x in v) + "\n" + pad + "]"
    return "{\n" + ",\n".join(pad + "  " + json.dumps(k) + ": " + dump(x, ind + 1) for k, x in v.items()) + "\n" + pad + "}"


SCENES = ("assets", "scenes")  # where scenes go, under the output root


def write_scene(name, objects, folder=None):
    """Checks every component against the game's types, then writes <folder>/<name>.json."""
    folder = folder or SCENES
    every_path = {o.path for root in objects for o in root.walk()}
    for root in objects:
        for o in root.walk():
            for c in o.components:
                schema.check_component(name, o.path, c)
                schema.check_paths(name, o.path, c, every_path)
    path = paths.out(*folder, name + ".json")
    paths.write_text(path, dump({"objects": [o.json() for o in objects]}) + "\n")
    return path


# --- rooms ------------------------------------------------------------------------------------

# Arrow places in a view, clear of the banner at the top and the inventory bar below.
# The way back out of a close view sits in the lower right corner, its inner edges at
# (7.35, -2.3), clear of what the rooms' close views have to tap.
ARROW_AT = {"left": ((-8.05, 0.3), 180), "right": ((8.05, 0.3), 0), "back": ((7.925, -2.875), -90)}
SLOT_PITCH = 165
CLOSEUP_AT, CLOSEUP_SIZE = (0, 90), (470, 470)  # the close-up picture, its caption below it


def reading_time(en):
    """How long a line stays up by itself: long enough to read it at a phone's arm's length,
    the next tap or a step to another view taking it down sooner."""
    return round(min(5.0, max(2.5, 1.2 + 0.05 * len(en))), 1)


class Room:
    """A room scene being built from its description `d`, a module or object with:
    NUMBER, VIEWS {name: (i, j)}, MAIN (the view the camera starts on), SLOT_COUNT, ITEMS
    (Item rows), and the room's sounds. Pictures are named without folder or ending."""

    def __init__(self, d, scenes=None):
        self.d = d
        self.scenes = scenes  # else SCENES, as it stands when the scene is written
        self.art_folder = "room%d" % d.NUMBER
        self.number = {it.name: it.number for it in d.ITEMS}
        self.camera = camera(self.centre(d.MAIN))
        self.views = {}
        for v in d.VIEWS:
            o = Obj("view_" + v, origin=self.centre(v))
            o.add(self.sprite(v, "bg", (0, 0), VIEW_SIZE, "bg_" + v, order=BACK))
            self.views[v] = o
        # Navigation arrows, one group per view, all under `move` so that the close-up panel
        # and the exit can hide them together.
        self.move = Obj("move")
        self.arrows = {v: self.move.add(Obj(v, origin=self.centre(v))) for v in d.VIEWS}
        self.ui = []
        self.languages = []  # (English, Japanese) text objects; Language2 shows one of each
        self.found = {}  # the "found" line of each item picked up, by item name
        # Objects that show while another does, so every view shows what has been solved.
        self.show_with_group = Obj("show_with")
        # Canvases laid over one view each (text is drawn on canvases only), and their rules.
        self.view_uis = []  # canvases pinned to one view each

    def centre(self, view):
        i, j = self.d.VIEWS[view]
        return (20.0 * i, -10.0 * j)

    def art(self, name):
        return name if "/" in name else "%s/%s.svg" % (self.art_folder, name)

    # world building blocks
    def sprite(self, view, name, pos, size, picture, order=THING, shown=True, extra=(), tint=None):
        c = {"type": "Sprite", "picture": self.art(picture), "sortingOrder": order}
        if tint:
            c["tint"] = tint
        return Obj(name, pos, size, [c, *extra], shown=shown, origin=self.centre(view))

    def hotspot(self, view, name, pos, size, picture=None, order=THING, shown=True, extra=(), tap=None):
        """A tappable place. Without a picture of its own it covers something the view's
        background already draws, so it is still visibly a thing. `tap` gives a thing drawn
        too small for a finger a larger tap area, (width, height) or with an offset
        (width, height, dx, dy), clear of its neighbours'."""
        collider = {"type": "BoxCollider2D"}
        if tap:
            collider["size"] = list(tap[:2])
            if len(tap) > 2:
                collider["offset"] = list(tap[2:])
        comps = [collider, *extra]
        if picture:
            comps.insert(0, {"type": "Sprite", "picture": self.art(picture), "sortingOrder": order})
        return Obj(name, pos, size, comps, shown=shown, origin=self.centre(view))

    def group(self, view, name, shown=True):
        return Obj(name, origin=self.centre(view), shown=shown)

    def move_to(self, here, there):
        """A Move that takes the camera from view `here` to view `there`."""
        (hx, hy), (tx, ty) = self.centre(here), self.centre(there)
        return {"type": "Move", "maincamera": self.camera, "x": tx - hx, "y": ty - hy}

    def arrow(self, here, side, there=None, component=None):
        pos, rot = ARROW_AT[side]
        comps = [{"type": "Sprite", "picture": "ui/arrow.svg", "sortingOrder": ARROW}, {"type": "CircleCollider2D"}]
        if side == "back":
            comps.append(back(BACK_STEP_OUT))  # the back key steps out of a close view as this arrow does
        comps.append(component or self.move_to(here, there))  # last, so a room may put its own in its place
        return Obj(side, pos, (CONTROL_UNITS, CONTROL_UNITS), comps, rotation=rot, origin=self.centre(here))

    def walls(self, ring):
        """Right and left arrows round a ring of views, clockwise."""
        for k, w in enumerate(ring):
            self.arrows[w].add(self.arrow(w, "right", ring[(k + 1) % len(ring)]),
                               self.arrow(w, "left", ring[(k - 1) % len(ring)]))

    def backs(self, table):
        """A back arrow in each close view, to the view it was reached from."""
        for v, there in table.items():
            self.arrows[v].add(self.arrow(v, "back", there))

    def show_with(self, source, target, while_gone=False, tint=None):
        """`target` shows exactly while `source` does, or once it is gone; with `tint`, while
        `source` is shown with that tint."""
        n = len(self.show_with_group.children) + 1
        rule = {"type": "ShowWith", "source": source, "target": target}
        if while_gone:
            rule["whileGone"] = True
        if tint:
            rule["whileTint"] = list(tint)
        self.show_with_group.add(Obj("rule%d" % n, components=[rule]))

    def view_ui(self, view):
        """A canvas pinned to one view: drawn, and taking taps, only while the camera looks at
        that view. For a lock's digits and letters, which are Text and so live on a canvas.
        Place things on it with `ui_at`."""
        c = Obj("ui_" + view, components=[{"type": "Canvas", "sortOrder": 1, "takesTaps": False, "pinned": True,
                                           "view": list(self.centre(view))}])
        self.view_uis.append(c)
        return c

    @staticmethod
    def ui_at(pos):
        """A point or a size in a view's units, as reference pixels on its view canvas."""
        k = 1080 / VIEW_SIZE[1]
        return (round(pos[0] * k, 1), round(pos[1] * k, 1))

    def pickup(self, view, item, pos, size, picture=None, order=OVER, sound="pickup.wav", back=None, tap=None):
        """A pick-up hotspot for `item` (its name), drawn as the item unless told otherwise. It
        names what was found, so a player who looks at the picture, not the bar, knows a tap took
        something (a line the room gives the hotspot later takes its place)."""
        spot = self.hotspot(view, "get_" + item, pos, size, picture or "icon_" + item, order,
                            extra=[{"type": "Get_item", "back": back, "item": self.icon[item], "itemget": sound}],
                            tap=tap)
        it = next(it for it in self.d.ITEMS if it.name == item)
        if it.title:
            if item not in self.found:  # one line an item, however many places hold one
                en, ja = ("%s: %s" % (it.title[0], it.line[0]), "%s：%s" % (it.title[1], it.line[1])) if it.line else \
                    ("Found: %s." % it.title[0], "%sを手に入れた。" % it.title[1])
                self.found[item] = {"type": "Notice", "note": self.note("note_found_" + item, en, ja),
                                    "seconds": reading_time(en)}
            # said before the pick-up takes the hotspot away
            spot.components.insert(next(k for k, c in enumerate(spot.components) if c["type"] == "Get_item"),
                                   dict(self.found[item]))
        return spot

    # the chrome
    def chrome(self):
        """The inventory bar with its slots, icons and slot rule; the close-up panel with one
        picture an item and its caption; the magnifier, the close button, the home button;
        the hint button and its panel when the description has hints."""
        d = self.d
        self.canvas = Obj("Canvas", components=[{"type": "Canvas", "sortOrder": 10}])
        self.bar = self.canvas.add(Obj("bar", (0, -458), (1920, 164), [image("ui/bar.svg", True)]))
        # Slots stand in slot order until items are found; BarOrder then moves them so that
        # the bar fills from the left in the order the items are found.
        pitch = min(SLOT_PITCH, 1340 / d.SLOT_COUNT)
        box = min(150, pitch - 10)
        first = -pitch * (d.SLOT_COUNT - 1) / 2
        self.slots = [Obj("bg%d" % (k + 1), (round(first + pitch * k, 2), 0), (box, box),
                          [image("ui/slot.svg", True, [0.5, 0.5, 0.5, 1]), {"type": "SlotTapsItsItem"}])
                      for k in range(d.SLOT_COUNT)]
        self.bar.add(*self.slots)
        self.bar.add(Obj("bgmanager", components=[{"type": "BgManager%d" % d.NUMBER,
                                                   **{"bg%d" % (k + 1): s for k, s in enumerate(self.slots)}},
                                                  {"type": "BarOrder"}]))
        self.icon = {}
        for it in d.ITEMS:
            self.icon[it.name] = self.slots[it.slot - 1].add(Obj(it.name, (0, 0), (box - 26, box - 26), [
                image(self.art(it.icon), True), {"type": "Item", "itemnumber": it.number}], shown=False))
            # shown by BarOrder, in the slot's corner, while the item is spent: done with, not missed
            mark = round((box - 26) * 0.36)
            self.icon[it.name].add(Obj("done", (0, 0), (mark, mark), [image("ui/spent_mark.svg")], shown=False))
        # On a canvas under the bar's, so that the bar stays usable while the panel is open:
        # an item shown large can be joined with one selected in the bar.
        self.canvas_itemabout = Obj("canvas_itemabout", shown=False, components=[{"type": "Canvas", "sortOrder": 5}])
        self.canvas_itemabout.add(Obj("shade", (0, 0), (1920, 1080), [image(taps=True, tint=[0.1, 0.07, 0.12, 0.6])]))
        self.canvas_itemabout.add(Obj("panel", (0, 20), (980, 700), [image("ui/closeup_panel.svg", True)]))
        self.closeup = {}  # by item name, and by name for the pictures only the panel reaches
        pictures = {}
        for name, picture, _, _ in closeups(d.ITEMS):
            pictures[name] = self.closeup[name] = self.canvas_itemabout.add(
                Obj(name + "_b", CLOSEUP_AT, CLOSEUP_SIZE, [image(self.art(picture))], shown=False))
        for it in d.ITEMS:
            self.closeup[it.name] = pictures[it.shown_as]
        # A picture shared by two forms of an item says what the form held now is: each form's
        # caption shows while its icon does (forms that share a picture share a slot, so
        # never two at once). Pictures a room shows by a rule of its own (several at once,
        # side by side) go without, as their captions would lie on one another.
        forms = {}
        for it in d.ITEMS:
            if it.title and not it.own_row:
                forms.setdefault(it.shown_as, []).append(it)
        for name, its in forms.items():
            assert len({it.slot for it in its}) == 1, "forms sharing %s_b must share a slot" % name
            for k, it in enumerate(its):
                group = self.caption(pictures[name], it, "caption" if k == 0 else "caption_" + it.name)
                if len(its) > 1:
                    self.show_with(self.icon[it.name], group)
        self.canvas_itemabout.add(Obj("close", (420, 300), (CONTROL, CONTROL), [
            image("ui/button_close.svg", True),
            {"type": "Close_itemabout", "canvas_itemabout": self.canvas_itemabout, "move": self.move},
            back(BACK_CLOSEUP)]))
        # The room may add fields of its own kind to `self.itemabout` (its component).
        self.itemabout = {"type": "ItemAbout%d" % d.NUMBER, "canvas_itemabout": self.canvas_itemabout,
                          **{name + "_b": o for name, o in pictures.items()}, "move": self.move}
        # With nothing selected the magnifier says what it wants, instead of doing nothing.
        note = self.canvas.add(Obj("note_select", (540, -330), (780, 76), [image(tint=[0.169, 0.133, 0.2, 0.88])],
                                   shown=False))
        self.languages.append((note.add(label("text_en", "Select an item in the bar first.", 36, (760, 70), LIGHT)),
                               note.add(label("text_ja", "先にバーのアイテムを選んでください。", 36, (760, 70), LIGHT))))
        self.bar.add(Obj("itemabout", (860, 0), (132, 132), [image("ui/button_look.svg", True), self.itemabout,
                                                             {"type": "Notice", "note": note, "whenNothingSelected": True}]))
        leave = self.leave_panel()
        self.bar.add(Obj("return_title", (-860, 0), (CONTROL, CONTROL), [
            image("ui/button_home.svg", True), se(), {"type": "Set_active", "obje": leave, "state": True},
            back(BACK_HOME)]))
        self.ui = [self.canvas_itemabout, self.canvas, leave, Obj("record", components=[{"type": "RoomRecord"}])]
        if getattr(d, "HINTS", None):
            self.hints()

    def leave_panel(self):
        """What the home button opens: leaving throws the room's progress away, so it asks
        first. Leave returns to the title; Stay, or the back key, closes the question."""
        canvas = Obj("canvas_leave", shown=False, components=[{"type": "Canvas", "sortOrder": 30}])
        canvas.add(backdrop("shade", 0.6))
        canvas.add(Obj("panel", (0, -30), (920, 480), [image("ui/leave_panel.svg", True)]))
        lines = (("Leave the room?", "部屋を出ますか？", 46), ("What you have found here will be lost.",
                                                        "ここで見つけたものは失われます。", 36))
        for k, (en, ja, size) in enumerate(lines):
            self.languages.append((canvas.add(label("line%d_en" % (k + 1), en, size, (860, 64), DARK, (0, 70 - 80 * k))),
                                   canvas.add(label("line%d_ja" % (k + 1), ja, size - 2, (860, 64), DARK,
                                                    (0, 70 - 80 * k)))))
        stay = canvas.add(Obj("stay", (-210, -150), (360, CONTROL), [
            image("ui/button_stay.svg", True), se(), {"type": "Set_active", "obje": canvas, "state": False},
            back(BACK_LEAVE)]))
        leave = canvas.add(Obj("leave", (210, -150), (360, CONTROL), [
            image("ui/button_leave.svg", True), {"type": "Return_title"}]))
        self.languages.append((stay.add(label("label_en", "Stay", 44, (320, 80), DARK, (0, 4))),
                               stay.add(label("label_ja", "残る", 44, (320, 80), DARK, (0, 4)))))
        self.languages.append((leave.add(label("label_en", "Leave", 44, (320, 80), LIGHT, (0, 4))),
                               leave.add(label("label_ja", "出る", 44, (320, 80), LIGHT, (0, 4)))))
        return canvas

    def note(self, name, en, ja, width=1500):
        """A line over the room for a moment, (English, Japanese): what a thing is, or why a
        tap changed nothing. Shown by a `Notice` on the tapped object. It stands at the top
        of the picture, above the close-up panel: lower, it lay over the very thing tapped
        (a drawer, a lock's buttons) and over what the player looks at next."""
        # A line too long for one row gets a strip of two rows, its top where a one-row
        # strip's is, so that the text never crowds the strip's edges. The width of a line
        # is reckoned at half the type size a Latin letter and the full size a Japanese one.
        rows = max(-(-len(en) * 18 // (width - 60)), -(-len(ja) * 36 // (width - 60)), 1)
        h = 76 + 44 * (rows - 1)
        n = self.canvas.add(Obj(name, (0, 440 - (h - 76) / 2), (width, h), [image(tint=[0.169, 0.133, 0.2, 0.88])],
                                shown=False))
        self.languages.append((n.add(label("text_en", en, 36, (width - 20, h - 6), LIGHT)),
                               n.add(label("text_ja", ja, 36, (width - 20, h - 6), LIGHT))))
        return n

    def say(self, target, said, when=None, seconds=None):
        """`target` answers a tap with a line ((English, Japanese)); `when` is None (always),
        "nothing" (only with empty hands) or "item" (only with an item selected: a refusal,
        placed after the rules that take the right item). Returns the note."""
        n = self.note("note_" + target.name + ("_" + when if when else ""), *said)
        c = {"type": "Notice", "note": n, "seconds": seconds or reading_time(said[0])}
        if when:
            c["whenNothingSelected" if when == "nothing" else "whenItemSelected"] = True
        target.components.append(c)
        return n

    def speaker(self, view, name, said, seconds=None):
        """A line the room's own rules say at the moment they act (a drawer unlocked, a code
        refused, the door opening): a Notice on an object of `view` with no tap area, for the
        rule to set off. Returns the object."""
        holder = self.views[view].add(Obj(name, (0, 0), (0.1, 0.1), origin=self.centre(view)))
        self.say(holder, said, seconds=seconds)
        return holder

    def arrival(self, said, seconds=4.0):
        """The room's first line ((English, Japanese)), said as the player arrives: where they
        are and what they are after. It goes on its own time or when the view moves."""
        first = self.canvas.add(Obj("arrival", (0, 0), (0, 0), [{"type": "SayOnArrival"}]))
        self.say(first, said, seconds=seconds)
        return first

    def refuse(self, target, nothing=None, item=None, before=None):
        """`target`, a place that wants an item, says why nothing happened: `nothing` to empty
        hands, `item` to another item (each (English, Japanese)). The empty-handed line is
        judged before the place's own rule, since that rule, taking the right item, leaves
        the hands empty again: it goes first, or before the first component `before` picks."""
        if nothing:
            self.say(target, nothing, when="nothing")
            note = target.components.pop()
            at = next((k for k, c in enumerate(target.components) if before(c)), 0) if before else 0
            target.components.insert(at, note)
        if item:
            self.say(target, item, when="item")

    def keepsake(self, view, name, pos, size, picture=None, said=None, tap=None):
        """Furniture that is only that: a tap wiggles it with a sound and, given `said`
        ((English, Japanese)), says what it is, so a player learns it holds nothing instead of
        wondering what it wants."""
        extra = [{"type": "Shake"}, {"type": "Sound_SE", "SE": "step.wav"}]
        thing = self.views[view].add(self.hotspot(view, name, pos, size, picture, THING, extra=extra, tap=tap))
        if said:
            self.say(thing, said)
        return thing

    def join_either_way(self, on, takes, hotspot, other=None, beside=None):
        """`hotspot`, on item `on`'s close-up (or on `other`, a further picture of it), joins it
        with item `takes` selected; the same join then also happens from `takes`' close-up
        (with `beside`, a picture shown next to it) with `on` selected."""
        if not any(c["type"] == "JoinTakes" and c["item"] == self.number[takes] for c in hotspot.components):
            hotspot.components.append({"type": "JoinTakes", "item": self.number[takes]})
        pic = self.closeup[takes]
        join = {"type": "JoinOtherWay", "join": hotspot, "picture": pic, "other": other or self.closeup[on],
                "takes": self.number[takes], "shown_with": self.number[on]}
        if beside:
            join["beside"] = beside
        pic.add(Obj("join_other_way", (0, 0), pic.size if beside else CLOSEUP_SIZE, [
            image(taps=True, tint=[1, 1, 1, 0]), join, {"type": "JoinTakes", "item": self.number[on]}]))

    def caption(self, pic, it, name="caption"):
        """The item's name and a line about it, under its picture, in the player's language."""
        h = CLOSEUP_SIZE[1] / 2
        group = pic.add(Obj(name))
        texts = {}
        for lang, k in (("en", 0), ("ja", 1)):
            texts["title_" + lang] = group.add(label("title_" + lang, it.title[k], 46, (900, 64), DARK, (0, -h - 40)))
            texts["line_" + lang] = group.add(label("line_" + lang, it.line[k], TEXT_MIN, (900, 56), DARK, (0, -h - 97)))
        self.languages += [(texts["title_en"], texts["title_ja"]), (texts["line_en"], texts["line_ja"])]
        return group

    def caption_once(self, pic, source, title, line):
        """A caption that takes the place of `pic`'s own once `source` shows, so that the
        close-up says what the item is now (each (English, Japanese))."""
        own = next(c for c in pic.children if c.name == "caption")
        now = self.caption(pic, SimpleNamespace(title=title, line=line), "caption_now")
        self.show_with(source, now)
        self.show_with(source, own, while_gone=True)

    def caption_over(self, pic, it, beneath):
        """`pic`, a form of item `it` that a room shows over the picture `beneath`, with `it`'s
        caption in place of the one under it."""
        self.caption(pic, it)
        self.show_with(pic, next(c for c in beneath.children if c.name == "caption"), while_gone=True)

    def hints(self):
        """The hint button in the bar and its panel: the nudge of the first step not done,
        and the answer on "more"."""
        d = self.d
        canvas = Obj("canvas_hint", shown=False, components=[{"type": "Canvas", "sortOrder": 20}])
        canvas.add(backdrop("shade", 0.6))
        canvas.add(Obj("panel", (0, 10), (1100, 560), [image("ui/panel_confirm.svg", True)]))
        heading = (canvas.add(label("heading_en", "Hint", 56, (600, 80), DARK, (0, 205))),
                   canvas.add(label("heading_ja", "ヒント", 56, (600, 80), DARK, (0, 205))))
        text = canvas.add(Obj("text", (0, 20), (960, 240), [text_component("", 40)]))
        more = canvas.add(Obj("more", (-225, -175), (420, CONTROL), [image("ui/button.svg", True), se()]))
        more_label = (more.add(label("label_en", "Show the answer", 40, (390, 80), DARK, (0, 4))),
                      more.add(label("label_ja", "答えを見る", 40, (390, 80), DARK, (0, 4))))
        close = canvas.add(Obj("close", (225, -175), (420, CONTROL), [image("ui/button.svg", True), se(),
                                                                 {"type": "Set_active", "obje": canvas, "state": False},
                                                                 back(BACK_HINT)]))
        close_label = (close.add(label("label_en", "Back to the room", 40, (390, 80), DARK, (0, 4))),
                       close.add(label("label_ja", "部屋に戻る", 40, (390, 80), DARK, (0, 4))))
        steps = canvas.add(Obj("steps"))

        def step(name, c, texts):
            if c.when in ("held", "spent"):
                target, when = self.icon[c.target], ("shown" if c.when == "held" else "spent")
            else:
                target, when = c.target, c.when
            return Obj(name, components=[{"type": "HintStep", "target": target, "when": when, **texts}])

        for k, h in enumerate(d.HINTS):
            texts = {"nudge_en": h.nudge[0], "nudge_ja": h.nudge[1], "answer_en": h.answer[0], "answer_ja": h.answer[1]}
            conditions = list(getattr(h.done, "conditions", [h.done]))
            s = steps.add(step("step%d" % (k + 1), conditions[0], texts))
            for n, other in enumerate(conditions[1:]):
                none = {"nudge_en": "", "nudge_ja": "", "answer_en": "", "answer_ja": ""}
                s.add(step("or%d" % (n + 1), other, none))
        button = self.bar.add(Obj("hint", (-735, 0), (CONTROL, CONTROL), [
            image("ui/button_hint.svg", True), se()]))
        button.components.append({
            "type": "HintButton", "panel": canvas, "steps": steps, "text": text, "more": more, "close": close,
            "done_en": "Everything is open: the way out is waiting.",
            "done_ja": "すべての仕掛けが解けた。出口へ向かおう。"})
        more.components.append({"type": "HintMore", "hint": button})
        self.languages += [heading, more_label, close_label]
        self.ui.insert(0, canvas)

    def check_hints(self, roots):
        """Every hint names an object of this scene or an item of this room."""
        paths_ = {o.path for r in roots for o in r.walk()}
        for k, h in enumerate(getattr(self.d, "HINTS", ()), start=1):
            for c in getattr(h.done, "conditions", [h.done]):
                known = c.target in self.number if c.when in ("held", "spent") else c.target in paths_
                if not known:
                    raise schema.SchemaError("Room%d hint %d: %s(%r) names nothing in the room"
                                             % (self.d.NUMBER, k, c.when, c.target))

    def write(self, extra_world=()):
        music = Obj("music", components=[{"type": "Sound_BGM", "BGM": self.d.MUSIC}])
        world = [self.camera, *self.views.values(), self.move, *extra_world]
        if self.show_with_group.children:
            world.append(self.show_with_group)
        lang = Obj("language")
        pairs = self.languages + self.languages[-1:] * (len(self.languages) % 2)  # Language2 takes two
        for k in range(0, len(pairs), 2):
            (e1, j1), (e2, j2) = pairs[k], pairs[k + 1]
            lang.add(Obj("pair%d" % (k // 2 + 1), components=[{"type": "Language2", "english1": e1, "japanese1": j1,
                                                                "english2": e2, "japanese2": j2}]))
        extra = [lang] if self.languages else []
        objects = world + self.view_uis + self.ui + extra + [music]
        self.check_hints(objects)
        return write_scene("Room%d" % self.d.NUMBER, objects, self.scenes or SCENES)


def obj(name, pos=None, size=None, comps=None, children=None, shown=True, rotation=None):
    """An Obj written the way the menus nest their literals: children inline."""
    return Obj(name, pos, size, comps, shown=shown, rotation=rotation, children=children or ())

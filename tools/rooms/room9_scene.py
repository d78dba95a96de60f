#!/usr/bin/env python3
"""Builds assets/scenes/Room9.json with the scene kit from the room's description
(rooms/room9.py: the views, items and answers). What stays here is where each thing
stands and what it is wired to; the story of the room is told in the description."""
from types import SimpleNamespace

from kit.scene import CLOSEUP_SIZE, OVER, PRESSED, THING, VIEW_SIZE, Obj, Room, image, reading_time
from rooms import room9 as d
from rooms import room9_art as art

PICKUP, PAPER, PRESS, SUCCESS = "pickup.wav", "paper.wav", "press.wav", "success.wav"

R = Room(d)
R.walls(d.WALLS)
R.backs({"cabinet_a": "main", "desk": "main", "shelf": "desk", "desk_panel": "desk",
         "panel_inside": "desk", "cabinet_b": "cabinet", "cabinet_b_inside": "cabinet",
         "box": "left", "box_inside": "left"})
R.chrome()
# The desk's dusk before the lamp darkens the wall and the desk top but lies under the
# things on it, so the drawer and the wheel box still read as there to be tapped.
SHADE = THING - 1  # the lamp's light too: it falls behind the pen cup, not over it


def press_flash(hotspot, view, pos, size, picture, seconds=0.1):
    """A pressed picture for a hotspot whose own component has none to show."""
    pressed = hotspot.add(R.sprite(view, "pressed", pos, size, picture, PRESSED, shown=False))
    hotspot.components.append({"type": "Pressed_picture", "pressed": pressed, "seconds": seconds})
    return pressed


# --- the main view: desk and bookshelf -----------------------------------------------------

V = R.views["main"]
main = V.add(R.sprite("main", "main", (0, 0), VIEW_SIZE, "main", THING))
main_lamp = V.add(R.sprite("main", "main_lamp", (0, 0), VIEW_SIZE, "main_lamp", THING, shown=False))
main_move = V.add(R.sprite("main", "main_move", (0, 0), VIEW_SIZE, "main_move", THING, shown=False))
# The door behind the shelf: not under move2, which the shelf's success hides.
DOOR_AT, DOOR_SIZE = (2.3, -0.25), (2.8, 5.7)
open_door_r9 = V.add(R.hotspot("main", "open_door_r9", DOOR_AT, DOOR_SIZE, "exit_door", OVER + 2, shown=False))
main_door = V.add(R.sprite("main", "main_door", DOOR_AT, DOOR_SIZE, "exit_door_open", OVER + 3, shown=False))
open_door_r9.components.append({"type": "Open_door_r9", "main_door": main_door, "se": "door.wav"})
# The study greets the player with a line, and lets them go with another as the door opens.
R.arrival(d.ARRIVAL, seconds=3.5)
R.say(open_door_r9, ("Cool night air beyond the door. The study is behind you.",
                     "扉の向こうから夜の涼しい空気。書斎を後にした。"))
# What the desk's close views open, as the room shows it.
main_drawer = V.add(R.sprite("main", "main_drawer_open", (-4.7, -1.12), (2.2, 0.7), "main_drawer_open", OVER, shown=False))
main_wheelbox = V.add(R.sprite("main", "main_wheelbox_open", (-2.75, 0.05), (1.5, 1.2), "main_wheelbox_open", OVER, shown=False))
move2 = V.add(R.group("main", "move2"))
# Over the desk, its drawer and the lamp's place at its left end go close too, and take an
# item there (below); the rest of the desk only goes close, whatever is held.
_, move_drawer, move_lamp_place, _ = move2.add(
    R.hotspot("main", "move_desk", (-4.5, -0.4), (5.8, 4.2), extra=[R.move_to("main", "desk")]),
    R.hotspot("main", "move_drawer", (-4.7, -1.05), (2.4, 1.0), extra=[R.move_to("main", "desk")]),
    R.hotspot("main", "move_lamp_place", (-6.4, 0.45), (1.6, 1.5), extra=[R.move_to("main", "desk")]),
    R.hotspot("main", "move_cabinet_a", (3.6, 0.0), (6.0, 6.6), extra=[R.move_to("main", "cabinet_a")]))

# --- the window wall: the sill and the sofa --------------------------------------------------

V = R.views["window"]
V.add(R.pickup("window", "skey1", (-3.7, -1.12), (1.0, 1.0)))
effect = V.add(R.sprite("window", "effect", (4.9, -2.78), (0.8, 0.8), "glint", OVER))
get_ring2 = V.add(R.pickup("window", "ring2", (3.4, -2.85), (1.0, 1.0)))
get_ring2.shown = False
sofa_gap = V.add(R.hotspot("window", "sofa_gap", (4.0, -2.8), (6.6, 0.75), extra=[{
    "type": "Use_rod_r9", "rod": R.icon["rod"], "ring2": get_ring2, "effect": effect, "se": "place.wav"}]))

# --- the desk ------------------------------------------------------------------------------------

V = R.views["desk"]
desk_b1 = V.add(R.sprite("desk", "desk_b1", (-1.2, 1.55), (6.0, 4.1), "desk_lit", SHADE, shown=False))
# Stood on its mat, the dark oval the background draws at (-5.4, -0.45).
desk_lamp2 = V.add(R.sprite("desk", "desk_lamp2", (-5.4, 0.9), (2.4, 3.0), "lamp_standing", OVER + 1, shown=False))
desk_lamp2.add(R.sprite("desk", "lamp_cord", art.LAMP_CORD_AT, art.LAMP_CORD_SIZE, "lamp_cord", OVER))
desk_a1 = V.add(R.sprite("desk", "desk_a1", (0, 0), VIEW_SIZE, "dusk", SHADE))
move_shelf_open = V.add(R.hotspot("desk", "move_shelf_open", (-1.5, -1.75), (3.8, 1.5), "drawer_open", OVER,
                                  shown=False, extra=[R.move_to("desk", "shelf")]))
R.show_with(move_shelf_open, main_drawer)
desk_shelf2 = V.add(R.sprite("desk", "desk_shelf2", (-1.45, -1.7), (3.6, 1.2), "drawer_rattle", PRESSED, shown=False))
shelf_drawer = V.add(R.hotspot("desk", "shelf", (-1.5, -1.7), (3.6, 1.2), "drawer", THING, extra=[{
    "type": "Use_skey1_r9", "skey1": R.icon["skey1"], "desk_shelf2": desk_shelf2,
    "move_shelf_open": move_shelf_open, "se1": "unlock.wav", "se2": "locked.wav"}]))
move_desk_panel_open = V.add(R.hotspot("desk", "move_desk_panel_open", (4.2, 0.75), (3.8, 2.9), "wheelbox_open_small",
                                       OVER, shown=False, extra=[R.move_to("desk", "panel_inside")]))
R.show_with(move_desk_panel_open, main_wheelbox)
move_desk_panel = V.add(R.hotspot("desk", "move_desk_panel", (4.2, 0.45), (3.8, 2.2), "wheelbox_small", THING,
                                  extra=[R.move_to("desk", "desk_panel")]))

V = R.views["shelf"]
V.add(R.pickup("shelf", "rod", (-2.0, -0.2), (3.0, 3.0)))
V.add(R.pickup("shelf", "memo1", (2.6, -0.3), (2.2, 2.2), sound=PAPER))

# --- the wheel box --------------------------------------------------------------------------

V = R.views["desk_panel"]
# The lamp stands out of this close view: only its light falls on the box, under the wheels.
desk_lamp_open2 = V.add(R.sprite("desk_panel", "desk_lamp_open2", (0, 0), VIEW_SIZE, "lamp_glow", THING - 1, shown=False))
move_panel_open = V.add(R.hotspot("desk_panel", "move_panel_open", (0, -0.1), (11.6, 6.6), "wheelbox_open", OVER + 2,
                                  shown=False, extra=[R.move_to("desk_panel", "panel_inside")]))
WHEEL_X = (-3.1, 0, 3.1)
WHEEL_AT, WHEEL_SIZE = 0.1, (2.4, 3.2)
# A wheel takes taps on its card and on the mark under it, which reads as its button.
WHEEL_TAP_AT, WHEEL_TAP_SIZE = -0.25, (2.6, 4.1)
# The solved wheels are seen to click home a moment before the lid opens, with a line.
WHEELS_OPEN = ("Click! The lid of the box springs open.", "カチッ！箱のふたが開いた。")
wheels_open = R.note("note_wheels_open", *WHEELS_OPEN)
wheels = []
for k, x in enumerate(WHEEL_X):
    w = V.add(R.hotspot("desk_panel", "panel_" + "abc"[k], (x, WHEEL_TAP_AT), WHEEL_TAP_SIZE))
    digits = [w.add(R.sprite("desk_panel", "digit%d" % n, (x, WHEEL_AT), WHEEL_SIZE, "digit_%d" % n, THING,
                             shown=(n == 0))) for n in range(10)]
    press_flash(w, "desk_panel", (x, WHEEL_AT), WHEEL_SIZE, "wheel_pressed")
    wheels.append((w, digits))
for w, digits in wheels:
    w.components.append({
        "type": "Panel_desk_r9", **{"panel%d" % n: digits[n] for n in range(10)},
        # The note's digits: the names say 2, 5, 8, and the wiring follows the note.
        "panel_a2": wheels[0][1][d.DESK_CODE[0]], "panel_b5": wheels[1][1][d.DESK_CODE[1]],
        "panel_c8": wheels[2][1][d.DESK_CODE[2]],
        "panel_a": wheels[0][0], "panel_b": wheels[1][0], "panel_c": wheels[2][0],
        "move_panel_open": move_panel_open, "move_desk_panel": move_desk_panel,
        "move_desk_panel_open": move_desk_panel_open, "maincamera": R.camera, "se1": "dial.wav", "se2": SUCCESS, "se3": "unlock.wav",
        "said": wheels_open, "seconds": reading_time(WHEELS_OPEN[0])})

V = R.views["panel_inside"]
V.add(R.pickup("panel_inside", "skey2", (-2.6, -0.4), (1.7, 1.7)))

# --- the bookshelf: five pushes in the memos' order ---------------------------------------

V = R.views["cabinet_a"]
# The button books stand where the bookshelf's drawing puts them, at its close view's zoom.
BOOK_X = {colour: round(x * art.SHELF_ZOOM, 2) for colour, x in zip(d.BOOKS, art.BUTTON_X)}
BOOK_AT, BOOK_SIZE = art.BOOK_AT, (1.5, 3.3)
STUD_AT = round(BOOK_AT + (art.STUD_Y - art.BUTTON_Y) * art.SHELF_ZOOM, 2)
# Each book, once pushed, stays set in until the books spring back together.
books_in = V.add(R.group("cabinet_a", "books_in"))
# The studs under them light one by one as the order goes right.
studs = V.add(R.group("cabinet_a", "studs"))
for k, x in enumerate(art.stud_x()):
    stud = studs.add(R.sprite("cabinet_a", "stud%d" % (k + 1), (round(x * art.SHELF_ZOOM, 2), STUD_AT), art.STUD_SIZE,
                              "stud_lit", OVER, shown=False))
    # lit on the shelf as the room shows it too, until the shelf swings aside
    R.show_with(stud, move2.add(R.sprite("main", "stud%d" % (k + 1), (round(art.SHELF_AT[0] + x, 2), art.STUD_Y),
                                         [round(v / art.SHELF_ZOOM, 2) for v in art.STUD_SIZE], "stud_lit", OVER,
                                         shown=False)))
books = {}
for colour in d.BOOKS:
    x = BOOK_X[colour]
    b = V.add(R.hotspot("cabinet_a", "book_" + colour, (x, BOOK_AT), BOOK_SIZE, "book_" + colour))
    pushed = b.add(R.sprite("cabinet_a", "cabinet_a_book", (x, BOOK_AT), BOOK_SIZE, "book_%s_pushed" % colour,
                            PRESSED, shown=False))
    book_in = books_in.add(R.sprite("cabinet_a", "book_%s_in" % colour, (x, BOOK_AT), BOOK_SIZE,
                                    "book_%s_in" % colour, OVER, shown=False))
    R.show_with(book_in, move2.add(R.sprite("main", "book_%s_in" % colour,
                                            (round(art.SHELF_AT[0] + x / art.SHELF_ZOOM, 2), art.BUTTON_Y),
                                            [round(v / art.SHELF_ZOOM, 2) for v in BOOK_SIZE], "book_%s_in" % colour,
                                            OVER, shown=False)))
    books[colour] = (b, pushed, book_in, (d.positions(d.BOOK_ORDER, colour) + [-1, -1])[:2])
# The count lives on a book that never completes the order: the last one destroys itself.
COUNTER = books["red"][0]
# Every push says how it went, so a right one reads as progress and a wrong one as wrong,
# even for a player who has not noticed the studs.
BROKEN = ("Clunk! The books spring back out: that one was not next.",
          "ガコン！本が元に飛び出した。次はその本ではなかった。")
broken_note = R.note("note_books_broken", *BROKEN)
ALREADY = ("Already pushed in.", "もう押しこんである。")
already_note = R.note("note_book_already_in", *ALREADY)
for colour, (b, pushed, book_in, at) in books.items():
    en, ja = d.NAMES[colour]
    stays = ("The %s book stays pushed in, and a stud lights under the row." % en,
             "%sの本が押しこまれたまま。棚の下の鋲が一つ光った。" % ja)
    stays_note = R.note("note_book_%s_in" % colour, *stays)
    b.components.append({
        "type": "Panel_a_r9", "number": 0, "oknumber1": at[0], "oknumber2": at[1], "Number": COUNTER,
        "cabinet_a_book": pushed, "main_move": main_move, "main_lamp": main_lamp, "main": main,
        "memo1": R.icon["memo1"], "memo2": R.icon["memo2"], "move2": move2, "maincamera": R.camera,
        "open_door_r9": open_door_r9, "se1": "step.wav", "se2": "unlock.wav",
        "book_in": book_in, "books_in": books_in, "studs": studs, "se3": "wrong.wav",
        "right": stays_note, "wrong": broken_note, "already": already_note, "seconds": max(reading_time(stays[0]), reading_time(BROKEN[0]))})

# --- the desk's lamp, now that the main view's pictures exist -----------------------------------

V = R.views["desk"]
lamp_place = V.add(R.hotspot("desk", "lamp_place", (-5.4, 0.55), (2.6, 2.2), extra=[{
    "type": "Use_lamp_r9", "lamp": R.icon["lamp"], "main": main, "main_lamp": main_lamp,
    "desk_lamp2": desk_lamp2, "desk_lamp_open2": desk_lamp_open2, "desk_a1": desk_a1, "desk_b1": desk_b1,
    "se": "lamp.wav"}]))

# --- cabinet b and its colour panels --------------------------------------------------------

V = R.views["cabinet"]
move_cabinet_b_open = V.add(R.hotspot("cabinet", "move_cabinet_b_open", (-1.5, -0.15), (5.2, 6.6), "cabinet_b_open",
                                      OVER + 2, shown=False, extra=[R.move_to("cabinet", "cabinet_b_inside")]))
move_cabinet_b_panel = V.add(R.hotspot("cabinet", "move_cabinet_b_panel", (-1.5, -0.15), (5.0, 6.4),
                                       extra=[R.move_to("cabinet", "cabinet_b")]))

V = R.views["cabinet_b"]
move_cabinet_b_panel_open = V.add(R.hotspot("cabinet_b", "move_cabinet_b_panel_open", (0, -0.2), (13.0, 7.0),
                                            "cabinet_b_door_open", OVER + 2, shown=False,
                                            extra=[R.move_to("cabinet_b", "cabinet_b_inside")]))
# Open, the cabinet's inside fills this close view, drawn as in the other two.
move_cabinet_b_panel_open.add(R.sprite("cabinet_b", "inside", (0, 0), VIEW_SIZE, "cabinet_b_door_inside", OVER + 1))
PANEL_X = (-3.2, 0, 3.2)
PANEL_AT, PANEL_SIZE = 0.35, (2.6, 3.4)
PANEL_TAP_AT, PANEL_TAP_SIZE = 0.0, (2.9, 4.2)  # the panel and the mark under it
# The same panels on the cabinet as the wall shows it.
MINI_X, MINI_AT, MINI_SCALE = art.CABINET_AT[0], art.CABINET_AT[1] + art.PANELS_Y, 1 / art.DOOR_ZOOM
panels = []
for k, x in enumerate(PANEL_X):
    p = V.add(R.hotspot("cabinet_b", "panel%d" % (k + 1), (x, PANEL_TAP_AT), PANEL_TAP_SIZE))
    pics = {c: p.add(R.sprite("cabinet_b", "panel_" + c, (x, PANEL_AT), PANEL_SIZE, "panel_" + c, THING,
                              shown=(c == d.PANEL_START))) for c in d.PANEL_CYCLE}
    press_flash(p, "cabinet_b", (x, PANEL_AT), PANEL_SIZE, "panel_pressed", d.PANEL_PRESS_SECONDS)
    panels.append((p, pics))
    for c, pic in pics.items():
        mini = R.views["cabinet"].add(R.sprite("cabinet", "mini%d_%s" % (k + 1, c),
                                               (MINI_X + x * MINI_SCALE, MINI_AT + (PANEL_AT - art.DOOR_PANELS_AT) * MINI_SCALE),
                                               (PANEL_SIZE[0] * MINI_SCALE, PANEL_SIZE[1] * MINI_SCALE),
                                               "panel_" + c, OVER, shown=False))
        R.show_with(pic, mini)
for p, pics in panels:
    p.components.append({
        "type": "Panel_b_r9", **{"panel_" + c: pics[c] for c in d.PANEL_CYCLE},
        # The card's colours: the names say o, b, r, and the wiring follows the card.
        "panel_o1": panels[0][1][d.PANEL_ANSWER[0]], "panel_b2": panels[1][1][d.PANEL_ANSWER[1]],
        "panel_r3": panels[2][1][d.PANEL_ANSWER[2]],
        "panel1": panels[0][0], "panel2": panels[1][0], "panel3": panels[2][0],
        "move_cabinet_b_panel": move_cabinet_b_panel, "move_cabinet_b_open": move_cabinet_b_open,
        "move_cabinet_b_panel_open": move_cabinet_b_panel_open, "maincamera": R.camera, "se1": PRESS, "se2": SUCCESS})

V = R.views["cabinet_b_inside"]
BOOK1_AT, RING1_AT = ((-3.6, -0.45), (2.2, 2.2)), ((-0.6, -1.05), (1.2, 1.2))
get_book1 = V.add(R.pickup("cabinet_b_inside", "book1", *BOOK1_AT))
get_ring1 = V.add(R.pickup("cabinet_b_inside", "ring1", *RING1_AT))
# What the opened cabinet holds, as its other views show it, hangs under each pick-up, so it
# goes when it is taken; and it shows only while the cabinet stands open in that view.
held = [get.add(*(R.sprite(v, v + "_" + name, *art.cabinet_place(v, *at), "icon_" + item, OVER + 3)
                  for v in ("cabinet", "cabinet_b")))
        for get, name, item, at in ((get_book1, "book", "book1", BOOK1_AT), (get_ring1, "ring", "ring1", RING1_AT))]
for in_cabinet, in_cabinet_b in held:
    R.show_with(move_cabinet_b_open, in_cabinet)
    R.show_with(move_cabinet_b_panel_open, in_cabinet_b)

# --- the left wall, the ring box ---------------------------------------------------------------

V = R.views["left"]
V.add(R.pickup("left", "lamp", (-4.6, -0.55), (1.9, 1.9)))
move_box_open = V.add(R.hotspot("left", "move_box_open", (3.2, -0.6), (3.4, 2.2), "box_open_small", OVER + 2,
                                shown=False, extra=[R.move_to("left", "box_inside")]))
move_box = V.add(R.hotspot("left", "move_box", (3.2, -0.75), (3.4, 1.8), extra=[R.move_to("left", "box")]))

V = R.views["box"]
SOCKET_X, SOCKET_AT, RING_SIZE = (-3.3, 0, 3.3), 0.45, (2.6, 2.6)
move_box_panel_open = V.add(R.hotspot("box", "move_box_panel_open", (0, 0.2), (13.4, 6.6), "box_open", OVER + 5,
                                      shown=False, extra=[R.move_to("box", "box_inside")]))
sockets = V.add(R.hotspot("box", "sockets", (0, SOCKET_AT), (10.8, 3.4)))
set_rings, minis = [], []
for k, x in enumerate(SOCKET_X):
    r = V.add(R.sprite("box", "box%d" % (k + 1), (x, SOCKET_AT), RING_SIZE, "ring%d_set" % (k + 1), OVER, shown=False))
    r.rotation = d.RING_START[k]
    set_rings.append(r)
    mini = R.views["left"].add(R.sprite("left", "mini_ring%d" % (k + 1), (3.2 + x * 0.2, -0.38), (0.5, 0.5),
                                        "ring%d_set" % (k + 1), OVER, shown=False))
    mini.rotation = d.RING_START[k]
    minis.append(mini)
    R.show_with(r, mini)
# Empty-handed, the lid says what it takes, and once a ring sits in it, why that ring will
# not turn yet.
SOCKETS_SAY = {
    "empty": ("Three sockets, each rimmed in its own metal.", "三つのくぼみ。ふちの金属がそれぞれ違う。"),
    "waiting": ("Set fast. The rings will turn only once all three sit in the lid.",
                "しっかりはまった。三つともそろうまで、リングは回らない。")}
# Once all three sit in the lid the rings turn; they cover the rings just set, turned alike.
move_box_panel = V.add(R.group("box", "move_box_panel", shown=False))
RINGS_OPEN = ("Click! The rings lock in line, and the lid lifts.", "カチッ！リングがそろって止まり、ふたが上がった。")
rings_open = R.note("note_rings_open", *RINGS_OPEN)
rings = [move_box_panel.add(R.sprite("box", "ring%d" % (k + 1), (x, SOCKET_AT), RING_SIZE, "ring%d_set" % (k + 1),
                                     OVER + 1, extra=[{"type": "CircleCollider2D"}]))
         for k, x in enumerate(SOCKET_X)]
# A tap on a ring's left half turns it back, on the rest of it on; an arrow over each side
# says which way.
BACK_AT = (-0.7, 0.35)  # the left half's hotspot, from its ring's centre
# The clockwise arrow stands beyond the ring's rim, so it takes its own taps.
for k, x in enumerate(SOCKET_X):
    move_box_panel.add(R.hotspot("box", "turn_on%d" % (k + 1),
                                 (round(x - BACK_AT[0] - art.TURN_BACK_ARROW[0], 2),
                                  round(SOCKET_AT + BACK_AT[1] + art.TURN_BACK_ARROW[1], 2)), (0.7, 0.7),
                                 "turn_on", OVER + 2, extra=[{"type": "Turn_ring_r9", "ring": rings[k], "way": 1}]))
backs = [move_box_panel.add(R.hotspot("box", "ring%d_back" % (k + 1), (x + BACK_AT[0], SOCKET_AT + BACK_AT[1]),
                                      art.TURN_BACK_SIZE, "turn_back", OVER + 2,
                                      extra=[{"type": "Turn_ring_r9", "ring": rings[k], "way": -1}]))
         for k, x in enumerate(SOCKET_X)]
for k, r in enumerate(rings):
    r.rotation = d.RING_START[k]
    r.components.append({
        "type": "Panel_box_r9", "back": backs[k], "ring1": rings[0], "ring2": rings[1], "ring3": rings[2],
        "angle1": rings[0], "angle2": rings[1], "angle3": rings[2], "mini": minis[k],
        "move_box_open": move_box_open, "move_box_panel_open": move_box_panel_open,
        "angle": d.RING_START[k], "se1": "dial.wav", "se2": SUCCESS, "se3": "unlock.wav",
        "said": rings_open, "seconds": reading_time(RINGS_OPEN[0])})
sockets.components.append({
    "type": "Use_ring_r9", "ring1": R.icon["ring1"], "ring2": R.icon["ring2"], "ring3": R.icon["ring3"],
    "box1": set_rings[0], "box2": set_rings[1], "box3": set_rings[2], "move_box_panel": move_box_panel,
    "se": "place.wav", "empty": R.note("note_sockets_nothing", *SOCKETS_SAY["empty"]),
    "waiting": R.note("note_sockets_waiting", *SOCKETS_SAY["waiting"]),
    "seconds": max(reading_time(en) for en, _ in SOCKETS_SAY.values())})

V = R.views["box_inside"]
# The box holds the second half alone; the bar's icon shows both halves held together.
get_memo2 = V.add(R.pickup("box_inside", "memo2", (0.4, -0.3), (2.2, 2.2), "memo_half2", sound=PAPER))
left_memo, box_memo = get_memo2.add(R.sprite("left", "left_memo", (3.7, -0.88), (0.45, 0.45), "memo_slip", OVER + 3),
                                    R.sprite("box", "box_memo", (2.6, -2.45), (1.4, 1.4), "memo_slip", OVER + 6))
R.show_with(move_box_open, left_memo)
R.show_with(move_box_panel_open, box_memo)

# --- the book, shown large: its clasp, its hollow ----------------------------------------------

book1_b = R.closeup["book1"]
# The closed book and its caption hang under the clasp, so they go when the clasp opens; each
# open state brings its own caption. The open pictures take the close-up's size, so the empty
# book lies exactly on book3_b, which the ring's tap shows.
book1_b.component("UIImage").pop("picture")
book1_b.component("UIImage")["tint"] = [1, 1, 1, 0]
locked_caption = [c for c in book1_b.children]
book1_b.children = []
open_book1 = book1_b.add(Obj("open_book1", (0, 0), CLOSEUP_SIZE, [image(R.art("closeup_book2"))], shown=False))
open_book2 = book1_b.add(Obj("open_book2", (0, 0), CLOSEUP_SIZE, [image(R.art("closeup_book3"))], shown=False))
for state, (title, line) in ((open_book1, d.BOOK_OPEN), (open_book2, d.BOOK_EMPTY)):
    R.caption(state, SimpleNamespace(title=title, line=line))
CLASP_AT = (141, -9)  # where the closed picture draws its clasp
clasp = book1_b.add(Obj("clasp", CLASP_AT, (110, 140), [
    {"type": "UIImage", "tint": [1, 1, 1, 0]},
    {"type": "Use_skey2_r9", "skey2": R.icon["skey2"], "open_book1": open_book1, "se": "unlock.wav",
     "book": R.icon["book1"], "book_open": R.art("icon_book1_open")}]))
R.join_either_way("book1", "skey2", clasp)
# With the tiny key held, the book opens where it lies in the cabinet, as it is taken.
BOOK_OPENED = ("The tiny key turns in the journal's clasp, and it falls open in your hands.",
               "小さな鍵で日記の留め金が外れ、手の中で開いた。")
get_book1.components.insert(next(k for k, c in enumerate(get_book1.components) if c["type"] == "Get_item"), {
    "type": "Open_book_there_r9", "clasp": clasp, "said": R.note("note_book_opened_there", *BOOK_OPENED),
    "seconds": reading_time(BOOK_OPENED[0])})
closed = clasp.add(Obj("closed", (-CLASP_AT[0], -CLASP_AT[1]), CLOSEUP_SIZE, [image(R.art("closeup_book1"))]))
closed.add(*locked_caption)
# The ring in the book's hollow, where the open picture draws it.
open_book1.add(Obj("ring", (108, -5), (170, 170), [
    {"type": "UIImage", "tint": [1, 1, 1, 0]},
    {"type": "Use_book_r9", "book": R.icon["book1"], "ring3": R.icon["ring3"], "open_book1": open_book1,
     "open_book2": open_book2, "book2_b": R.closeup["book2"], "book3_b": R.closeup["book3"], "se": PICKUP}]))

# --- what is only itself: each thing drawn answers a tap with what it is -----------------------

keepsakes = {}
for view, name, pos, size, picture, said in (
        ("main", "clock", (-0.65, 1.9), (1.0, 1.9), "clock",
         ("Stopped at %d o'clock, long ago." % d.DESK_CODE[1], "%d時で止まったままの掛け時計。" % d.DESK_CODE[1])),
        ("main", "painting", (7.6, 1.85), (1.5, 1.9), "painting_main",
         ("Hills at dusk in a gilt frame.", "金の額に、夕暮れの丘。")),
        ("window", "curtain_left", (-6.3, 0.78), (1.3, 5.4), "curtain_l",
         ("Heavy velvet curtains.", "厚いビロードのカーテン。")),
        ("window", "curtain_right", (0.3, 0.78), (1.3, 5.4), "curtain_r",
         ("Heavy velvet curtains.", "厚いビロードのカーテン。")),
        ("window", "window_pane", (-3.0, 1.4), (5.0, 3.8), None,
         ("Night outside, and a thin moon. The window is painted shut.", "外は夜、細い月。窓は塗り固められている。")),
        ("window", "sofa", (3.9, -0.33), (7.0, 4.1), "sofa",
         ("Nothing behind the cushions. Below, it's dark.", "クッションの裏には何もない。下は暗い。")),
        ("left", "mirror", (-0.8, 0.6), (1.9, 4.3), "mirror",
         ("A tired face looks back at you.", "疲れた顔がこちらを見返す。")),
        ("left", "map", (5.6, 2.0), (2.5, 1.7), "painting_left",
         ("A faded map of some far-off coast, framed for its looks.", "どこか遠い海岸の色あせた地図。飾りとして掛けてある。")),
        ("left", "stool", (-4.6, -2.3), (2.4, 1.6), None,
         ("A three-legged stool, a little wobbly.", "三本脚のスツール。少しぐらつく。")),
        ("left", "side_table", (3.2, -2.45), (4.2, 1.7), None,
         ("A little table, made for the box on it.", "箱のための小さなテーブル。")),
        ("cabinet", "print", (4.5, 1.6), (2.7, 2.1), "painting_cabinet",
         ("A print of mountains. It hides nothing.", "山の版画。裏には何もない。")),
        ("cabinet", "plant", (5.7, -1.05), (1.9, 3.6), "plant",
         ("Watered lately. Someone still minds this room.", "最近水をもらった鉢。誰かが世話をしている。")),
        ("desk", "pens", (1.6, 0.45), (1.1, 2.0), "pens",
         ("A cup of pens, all dried out.", "ペン立て。どれもインクが切れている。")),
        ("panel_inside", "card", (2.8, -0.1), (5.2, 2.6), None,
         ("A card stuck fast in the box: three colours in a row.",
          "箱に貼りついたカード。三つの色が並んでいる。")),
        ("box", "name_plate", (0, -2.35), (1.8, 0.8), None,
         ("A brass plate, engraved: \"Each ring to its own rim.\"", "真鍮の板に「リングはそれぞれ自分のふちへ」と刻まれている。")),
        ("cabinet_b_inside", "plate", (3.6, 0.2), (5.2, 2.2), None,
         ("A brass plate: three bars, each under a ring's sign.", "真鍮の板。三本の棒に、それぞれリングの印。")),
        *(("cabinet_a", "books_" + where, pos, size, None,
           ("Old books, stuck fast. Only the labelled four give.", "動かない古い本。動くのはラベルの四冊だけ。"))
          for where, pos, size in (("top", (0, 2.95), (12.0, 1.4)), ("low", (0, -2.4), (12.0, 1.8)),
                                   ("left", (-4.86, 0.3), (1.7, 2.6)), ("right", (4.86, 0.3), (1.7, 2.6))))):
    keepsakes[name] = R.keepsake(view, name, pos, size, picture, said)
# The wall lights: the one over the desk is why that corner is dark.
LIT = ("A wall light, burning low and warm.", "壁の明かり。暖かく、ほの暗く灯っている。")
DEAD = ("Its bulb has burnt out, and the desk sits in the dark.", "電球が切れていて、机のあたりは暗いままだ。")
for view, at in art.SCONCES.items():
    R.keepsake(view, "sconce_" + view, at, art.SCONCE_SIZE, None, DEAD if view == "main" else LIT)
R.keepsake("desk", "sconce_desk", art.DESK_SCONCE, (1.5, 1.9), None, DEAD)
# The bookshelf, swung aside, is only furniture again.
R.show_with(main_move, R.keepsake("main", "shelf_swung", (5.8, 0.0), (1.8, 7.4), None,
                                  ("The bookshelf swung aside on hidden hinges.", "本棚は隠れた蝶番で脇へ開いた。")))

# The lamp, once it stands on the desk, says what it does there.
R.say(desk_lamp2.add(R.hotspot("desk", "lamp_lit", (-5.4, 0.9), (2.4, 3.0))),
      ("The lamp throws its light on the note.", "スタンドの光がメモを照らしている。"))
# The note above the desk says why it cannot be read yet, and then that it can.
R.say(desk_a1.add(R.hotspot("desk", "note_dark", (-1.2, 2.2), (3.0, 1.8))),
      ("Too dark here to read the note.", "暗くてメモが読めない。"))
R.say(desk_b1.add(R.hotspot("desk", "note_lit", (-1.2, 2.2), (3.0, 1.8))),
      d.NOTE_READS)

# --- refusals: a tap with the wrong thing, or with nothing, says why ---------------------------

for target, nothing, item in (
        (shelf_drawer, ("Locked. Its keyhole is rimmed in worn brass.", "鍵がかかっている。鍵穴のふちは古びた真鍮だ。"),
         ("That doesn't fit the drawer's keyhole.", "それは引き出しの鍵穴に合わない。")),
        (sofa_gap, ("Something glints under there, out of reach.", "下で何か光っているが、手が届かない。"),
         ("That won't reach under the sofa.", "それではソファの下に届かない。")),
        (lamp_place, ("A round mat by the socket, worn in a ring.", "コンセント横の丸い敷物。丸い跡がついている。"),
         ("That won't light the desk.", "それでは机は明るくならない。")),
        (sockets, None, ("That fits none of the sockets.", "それはどのくぼみにも合わない。"))):
    R.refuse(target, nothing, item, before=lambda c: c["type"].startswith("Use_"))

# Where a thing is big enough to act on from its wall, the first tap with an item selected
# goes close and uses it there: the drawer, the lamp's place on the desk, the box's sockets.
for way, target in ((move_drawer, shelf_drawer), (move_lamp_place, lamp_place), (move_box, sockets)):
    way.components.append({"type": "UseThere", "target": target, "target2": None})

# The wall socket is where a player first offers the lamp: with an item it acts as the lamp's
# mat beside it does, so the lamp stands there lit and plugged in.
socket = R.views["desk"].add(R.hotspot("desk", "socket", (-7.0, 0.9), (0.9, 1.0)))
R.refuse(socket, ("A wall socket by the desk, nothing plugged in.", "机のそばのコンセント。何もささっていない。"))
socket.components.append({"type": "UseThere", "target": lamp_place, "target2": None})


def main():
    return R.write()

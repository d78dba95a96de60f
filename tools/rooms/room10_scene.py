#!/usr/bin/env python3
"""Builds assets/scenes/Room10.json with the scene kit from the room's description
(rooms/room10.py: the views, items and answers). What stays here is where each thing
stands and what it is wired to; the story of the room is told in the description."""
from kit.scene import OVER, PRESSED, THING, Obj, Room, label
from rooms import room10 as d
from rooms.room10_art import (BOX_B_BUTTON_R, BOX_B_BUTTON_X, BOX_B_BUTTON_Y, BOX_B_SMALL_PIC, BOX_B_SMALL_S,
                              BUTTON_PIC, HAMMER_LYING, HOUR_CARD, LID_NOTE, OPEN_WIDER, ORDER_LAMP_X, ORDER_LAMP_Y, RATTLE_SIZE, SHELF_BOX, SHELF_TIN)

PICKUP, PRESS, SUCCESS = "pickup.wav", "press.wav", "success.wav"

R = Room(d)
R.walls(d.WALLS)
R.backs({"door": "main", "cabinet_a_inside": "main", "shelf_top": "shelf", "toolbox": "shelf",
         "floor": "shelf", "cabinet_b": "bench",
         "box_b": "cabinet_b", "box_a": "bench", "strip": "bench",
         "box_c": "desk", "box_c_panel": "desk"})
R.chrome()
CAMERA = R.camera


def opened_at(pos, picture):
    """Where an opened thing's picture stands, and its size, the shut thing standing at `pos`:
    the picture is wider on the hinge side, for the door swung out."""
    dx, size = OPEN_WIDER[picture]
    return (pos[0] + dx, pos[1]), size


speaker = R.speaker


def scaled(size, k):
    return (size[0] * k, size[1] * k)


def contents(parent, view, name, pos, size, picture, pickup):
    """What an opened thing holds, drawn in the view that opens it, until it is taken."""
    thing = parent.add(R.sprite(view, name, pos, size, picture, OVER + 2))
    R.show_with(pickup, thing)
    return thing

# --- the main view: the door, cabinet a, the rope ---------------------------------------------

V = R.views["main"]
# The ways from the main view into its close views, hidden while the door opens so that the
# last second of the room is spent watching it.
move2 = V.add(R.group("main", "move2"))
main = V.add(R.sprite("main", "main", (-3.4, -0.05), (3.3, 5.1), "door_closed"))
main_door = V.add(R.sprite("main", "main_door", (-3.4, -0.05), (3.3, 5.1), "door_open", OVER, shown=False))
main_cabinet_a = V.add(R.sprite("main", "main_cabinet_a_open", (3.9, -0.8), (4.4, 4.2), "main_cabinet_a_open",
                                OVER, shown=False))
move_door = move2.add(R.hotspot("main", "move_door", (-3.4, -0.05), (3.3, 5.1), extra=[R.move_to("main", "door")]))
move2.add(R.hotspot("main", "move_cabinet_a", (3.9, -0.8), (4.4, 4.2), extra=[R.move_to("main", "cabinet_a")]))
V.add(R.pickup("main", "rope", (-0.55, -2.75), (1.6, 1.05)))
R.keepsake("main", "clock", (0.7, 2.4), (1.5, 1.5), "main_clock",
           ("Stopped at 7:20 long ago, no use for the time. Its short hand is red and shaped like a pointer.",
            "七時二十分で止まったままの時計。時刻は当てにならない。赤い短針は、矢印のような形をしている。"))
R.keepsake("main", "calendar", (7.3, 1.9), (1.5, 1.8), "main_calendar",
           ("A hardware shop's calendar. Pencilled over this week: \"Spare door key: behind four screws, and more.\"",
            "金物屋のカレンダー。今週の欄に鉛筆で「ドアの合鍵は、四本のネジの奥。その先にもまだ」。"))

# --- the door, close -----------------------------------------------------------------------

V = R.views["door"]
# The door itself, not under `move` or `main`: its exit sequence must outlive both.
door = V.add(R.hotspot("door", "door", (0, 0.35), (5.8, 6.6), "door_close"))
door2 = door.add(R.sprite("door", "door2", (0, 0.35), (5.8, 6.6), "door_unlocked", OVER, shown=False))

# --- cabinet a: three small doors over the big one -------------------------------------------

V = R.views["cabinet_a"]
DOOR_X = {"left": -2.45, "middle": 0.0, "right": 2.45}
DOOR_Y, DOOR_SIZE = 1.55, (2.1, 1.75)
closed, opened = {}, {}
for n, name in enumerate(d.CABINET_DOORS, start=2):
    x = DOOR_X[name]
    opened[name] = V.add(R.hotspot("cabinet_a", "cabinet_a%d" % n, *opened_at((x, DOOR_Y), "small_door_open"),
                                   "small_door_open_" + name, OVER, shown=False))
    R.say(opened[name], ("Empty inside, like the others. Opening one lets the others fall shut.",
                         "ほかと同じく中は空。一つ開けると、ほかの扉は閉まる。"))
    closed[name] = V.add(R.hotspot("cabinet_a", "open_a%d" % n, (x, DOOR_Y), DOOR_SIZE, "small_door_" + name, THING))
DOORS = {"cabinet_a%d" % n: opened[name] for n, name in enumerate(d.CABINET_DOORS, start=2)}
DOORS.update({"open_a%d" % n: closed[name] for n, name in enumerate(d.CABINET_DOORS, start=2)})
move_cabinet_a_open = V.add(R.hotspot("cabinet_a", "move_cabinet_a_open", *opened_at((0, -0.95), "big_door_open"),
                                      "big_door_open", OVER, shown=False,
                                      extra=[R.move_to("cabinet_a", "cabinet_a_inside")]))
big_door = V.add(R.hotspot("cabinet_a", "big_door", (0, -0.95), (6.6, 3.0), "big_door", THING))
rattle = big_door.add(R.sprite("cabinet_a", "cabinet_a1", (0, -0.95), RATTLE_SIZE, "big_door_rattle", PRESSED,
                               shown=False))
# The last small door in the strip's order drops the big door's latch with a click: it shows.
ready = big_door.add(R.sprite("cabinet_a", "ready", (0, -0.95), (6.6, 3.0), "big_door_ready", THING + 1,
                              shown=False))
# The small doors each say something as they open, and the big door why it holds.
clicks = speaker("cabinet_a", "door_clicks", ("Click. A lamp lights on the top rail.", "カチッ。上の縁のランプが一つ灯った。"))
swings = speaker("cabinet_a", "door_swings", ("It opens without a sound, and the rail's lamps are dark.",
                                              "音もなく開いた。上の縁のランプは消えている。"))
locked = speaker("cabinet_a", "big_door_locked", ("Locked fast. Something behind the small doors works its latch.",
                                                  "しっかり閉まっている。掛け金は上の小さな扉の奥で動くようだ。"))
# A lamp on the top rail lights for each door opened in the order; a wrong one puts them out.
lamps = {"lamp%d" % (k + 1): V.add(R.sprite("cabinet_a", "order_lamp%d" % (k + 1), (x, ORDER_LAMP_Y), (0.4, 0.4),
                                            "order_lamp_lit", THING + 1, shown=False))
         for k, x in enumerate(ORDER_LAMP_X)}
big_door.components.append({
    "type": "Panel_cabinet_a1_r10", "number": 0, "cabinet_a1": rattle, "ready": ready, **DOORS, **lamps,
    "maincamera": CAMERA,
    "locked": locked,
    "move_cabinet_a_open": move_cabinet_a_open, "se1": "locked.wav", "se2": SUCCESS, "se3": "unlock.wav"})
for name in d.CABINET_DOORS:
    at = (d.positions(d.CABINET_A_ORDER, name) + [-1, -1])[:2]  # -1 pads a door that comes once
    closed[name].components.append({
        "type": "Panel_cabinet_a_r10", "oknumber1": at[0], "oknumber2": at[1], "Number": big_door,
        "door": opened[name], **DOORS, "clicks": clicks, "swings": swings, "se": "switch.wav"})
# Leaving the cabinet closes its doors and wipes a half-entered order.
leave = R.arrows["cabinet_a"].add(R.arrow("cabinet_a", "back", "main"))
leave.components.append({"type": "Move_cabinet_a_main_r10", "Number": big_door, **DOORS})
R.show_with(move_cabinet_a_open, main_cabinet_a)

V = R.views["cabinet_a_inside"]
# The hammer lies on the cabinet's board, drawn so in every view until it is taken.
get_hummer = V.add(R.pickup("cabinet_a_inside", "hummer", (0, -1.29), HAMMER_LYING, picture="hummer_lying"))
contents(move_cabinet_a_open, "cabinet_a", "cabinet_a_hammer", (0, -1.4), scaled(HAMMER_LYING, 0.7), "hummer_lying",
         get_hummer)
contents(main_cabinet_a, "main", "main_cabinet_a_hammer", (3.9, -1.55), scaled(HAMMER_LYING, 0.3), "hummer_lying",
         get_hummer)

# --- the tall shelf, the toolbox on it and the cracked board ----------------------------------

V = R.views["shelf"]
main_floor = V.add(R.sprite("shelf", "main_floor", (3.1, -3.0), (3.0, 0.8), "main_floor", OVER, shown=False))
main_toolbox = V.add(R.sprite("shelf", "main_toolbox", (-0.6, -2.6), (2.2, 1.6), "toolbox_fallen", OVER, shown=False))
move_toolbox = V.add(R.hotspot("shelf", "move_toolbox", (-0.6, -2.6), (2.2, 1.6), shown=False,
                               extra=[R.move_to("shelf", "toolbox")]))
# Its tap area keeps below the strip a phone's banner may cover, over the toolbox's body.
move_toolbox_up = V.add(R.hotspot("shelf", "move_toolbox_up", (-3.9, 3.55), (2.4, 1.3), "toolbox_high", OVER,
                                  tap=(2.4, 0.85, 0, -0.22), extra=[R.move_to("shelf", "shelf_top")]))
move_floor = V.add(R.hotspot("shelf", "move_floor", (3.1, -3.0), (3.0, 0.8), extra=[R.move_to("shelf", "floor")]))
R.keepsake("shelf", "tall_shelf", (-3.9, 0.2), (3.6, 5.8), "shelf_tall",
           ("Manuals and jars of screws. Something sits on top.",
            "古い説明書とネジの瓶。棚の上に何か載っている。"))
R.keepsake("shelf", "tin", *SHELF_TIN, "shelf_tin",
           ("A round tin of washers. Nothing but washers.", "ワッシャーの丸い缶。ワッシャーしか入っていない。"))
R.keepsake("shelf", "storage_box", *SHELF_BOX, "shelf_storage_box",
           ("A box of sandpaper offcuts, worn smooth.", "紙やすりの切れ端の箱。すり減ってつるつるだ。"))
R.keepsake("shelf", "window", (3.6, 1.7), (3.9, 2.9), "shelf_window",
           ("The window is painted shut. The way out is the door.", "窓はペンキで固められて開かない。出口はドアだ。"))

V = R.views["shelf_top"]
shot = V.add(R.hotspot("shelf_top", "toolbox", (0, -0.2), (6.0, 3.6), "toolbox_top", THING))
toolbox_anime = shot.add(R.sprite("shelf_top", "toolbox_anime", (0.5, -0.1), (8.0, 5.0), "toolbox_tipping", OVER,
                                  shown=False))
# Its padlock shows close up, so an empty hand reaching for it hears why the small key is no
# use yet; the word comes before the shot's own rule, which leaves nothing selected once it has fired.
out_of_reach = R.note("note_out_of_reach", "Right at the top, out of reach even on tiptoe, and the shelf is too rickety to climb.",
                      "棚のいちばん上。背伸びしても届かず、棚はぐらついて登れない。")
shot.components.append({"type": "Notice", "note": out_of_reach, "whenNothingSelected": True})
shot.components.append({
    "type": "Use_gun_cork_r10", "gun_cork": R.icon["gun_cork1"], "toolbox_anime": toolbox_anime,
    "main_toolbox": main_toolbox, "move_toolbox_up": move_toolbox_up, "move_toolbox": move_toolbox,
    "told": speaker("shelf_top", "toolbox_falls", ("Hit! The toolbox tumbles off the top, down to the floor by the shelf.",
                                                   "命中！工具箱が棚の上から転げ落ち、棚の下の床に落ちた。")),
    "se1": "join.wav", "se2": "place.wav"})

V = R.views["toolbox"]
# Opened, it shows the note in its lid and the screwdriver in its tray, taken with the first tap.
move_toolbox_open = V.add(R.hotspot("toolbox", "move_toolbox_open", (0, 0.15), (8.4, 7.0), "toolbox_open", OVER,
                                    shown=False))
get_driver = move_toolbox_open.add(R.pickup("toolbox", "driver", (0, 0.5), (2.4, 1.2), picture="driver_lying",
                                            order=OVER + 2))
R.say(move_toolbox_open.add(R.hotspot("toolbox", "lid_note", *LID_NOTE, "lid_note", OVER + 2)),
      ("A note taped inside the lid: three letters, %s." % " ".join(d.LETTERS),
       "ふたの裏に貼られたメモ。三つの文字、%s。" % " ".join(d.LETTERS)))
# Opened on the floor, it lies open in the shelf view too.
R.show_with(move_toolbox_open, R.views["shelf"].add(R.sprite("shelf", "main_toolbox_open", (-0.6, -2.15), (2.2, 2.2),
                                                             "toolbox_fallen_open", OVER + 1, shown=False)))
padlock = V.add(R.hotspot("toolbox", "padlock", (0, -0.55), (1.5, 1.9), "padlock", OVER, extra=[{
    "type": "Use_skey_r10", "skey": R.icon["skey"], "move_toolbox_open": move_toolbox_open, "se": "unlock.wav"}]))

V = R.views["floor"]
floor2 = V.add(R.sprite("floor", "floor2", (0, -0.3), (7.0, 3.2), "floor_broken", THING, shown=False))
effect = V.add(R.sprite("floor", "effect", (0.4, -0.35), (1.2, 1.2), "glint", OVER, shown=False))
get_skey = V.add(R.pickup("floor", "skey", (4.4, -1.9), (1.3, 1.3)))
get_skey.shown = False
use_rope_magnet = V.add(R.hotspot("floor", "use_rope_magnet", (0, -0.3), (5.0, 2.2), shown=False, extra=[{
    "type": "Use_rope_magnet_r10", "rope_magnet": R.icon["rope_magnet"], "magnet": R.icon["magnet"],
    "skey": get_skey, "effect": effect, "se": "step.wav",
    "told": speaker("floor", "rope_stays", ("Up comes the key. The rope stays snagged down there.",
                                            "鍵が磁石にくっついてきた。ロープは引っかかって穴に残った。"))}]))
board = V.add(R.hotspot("floor", "board", (0, -0.3), (7.0, 3.2), "floor_cracked", THING, extra=[{
    "type": "Use_hummer2_r10", "hummer": R.icon["hummer"], "effect": effect, "box_ab2": None, "floor2": floor2,
    "use_rope_magnet": use_rope_magnet, "main_floor": main_floor, "se": "place.wav"}]))
HAMMER_ON_FLOOR = board

# --- the workbench wall: cabinet b, the crate, the picture strip --------------------------------

V = R.views["bench"]
main_crate = V.add(R.sprite("bench", "main_box_a_open", (5.2, -2.35), (2.8, 1.9), "main_crate_open", OVER,
                            shown=False))
MAIN_CABINET_B_OPEN = opened_at((-4.9, -1.1), "main_cabinet_b_open")
main_cabinet_b = V.add(R.sprite("bench", "main_cabinet_b_open", *MAIN_CABINET_B_OPEN, "main_cabinet_b_open", OVER,
                                shown=False))
move_cabinet_b_open = V.add(R.hotspot("bench", "move_cabinet_b_open", (-4.9, -1.1), (4.4, 2.9), shown=False,
                                      extra=[R.move_to("bench", "cabinet_b")]))
move_cabinet_b_panel = V.add(R.hotspot("bench", "move_cabinet_b_panel", (-4.9, -1.1), (4.4, 2.9),
                                       extra=[R.move_to("bench", "cabinet_b")]))
move_box_a = V.add(R.hotspot("bench", "move_box_a", (5.2, -2.35), (2.8, 1.9), extra=[R.move_to("bench", "box_a")]))
R.show_with(move_cabinet_b_open, main_cabinet_b)
R.keepsake("bench", "vice", (0.2, -0.6), (1.2, 1.3), "bench_vice",
           ("A bench vice, gripping nothing. Whatever keeps the door shut, it isn't in these jaws.",
            "作業台の万力。何も挟んでいない。ドアを開ける手がかりは、ここにはなさそうだ。"))
# The strip is small from the wall: a tap shows it large, with what it shows said once.
R.say(V.add(R.hotspot("bench", "strip", (1.0, 1.8), (11.0, 2.4), "bench_strip", extra=[R.move_to("bench", "strip")])),
      ("The cabinet by the door, four times: one small door open in each, counted by dots.",
       "ドアのそばの戸棚の絵が四枚。開いた小さな扉を点で順に数えてある。"))

V = R.views["cabinet_b"]
# Opened, the cabinet shows box b and the memo on its shelf, each answering the first tap:
# the memo is taken and the box looked at, with no view of the open cabinet between.
move_cabinet_b_panel_open = V.add(R.hotspot("cabinet_b", "move_cabinet_b_panel_open",
                                            *opened_at((0, 0), "cabinet_b_open"),
                                            "cabinet_b_open", OVER, shown=False))
BOX_B_SMALL_AT, BOX_B_SMALL_SIZE = (-1.3, 0.12), (2.8, 1.65)
move_box_b_panel = move_cabinet_b_panel_open.add(R.hotspot(
    "cabinet_b", "move_box_b_panel", BOX_B_SMALL_AT, BOX_B_SMALL_SIZE, "box_b_small", OVER + 2,
    extra=[R.move_to("cabinet_b", "box_b")]))
move_box_b_open = move_cabinet_b_panel_open.add(R.hotspot(
    "cabinet_b", "move_box_b_open", BOX_B_SMALL_AT, BOX_B_SMALL_SIZE, "box_b_open_small", OVER + 2, shown=False,
    extra=[R.move_to("cabinet_b", "box_b")]))
get_memo = move_cabinet_b_panel_open.add(R.pickup("cabinet_b", "memo", (2.2, -0.1), (1.3, 1.3), order=OVER + 2,
                                                  sound="paper.wav"))
DIAL_X = (-3.1, 0.0, 3.1)
DIAL_Y = 0.55
dials = []
for k, x in enumerate(DIAL_X):
    dial = V.add(R.hotspot("cabinet_b", "dial%d" % (k + 1), (x, DIAL_Y), (2.5, 2.5), "dial_face", THING))
    point = V.add(R.sprite("cabinet_b", "cabinet_b_point%d" % (k + 1), (x, DIAL_Y), (2.1, 2.1), "dial_pointer",
                           THING + 1))
    point.rotation = d.DIAL_START[k]
    dials.append((dial, point))
handle = V.add(R.hotspot("cabinet_b", "handle", (4.58, -1.65), (0.9, 1.7)))
R.say(handle, ("The handle won't budge: the pointers hold the bolt.", "取っ手は動かない。針がかんぬきを押さえている。"))
R.show_with(move_cabinet_b_panel, handle)
pointers_set = speaker("cabinet_b", "pointers_set", ("All three pointers catch with a click. The safe's bolt slides back.",
                                                    "三本の針がカチッと噛み合い、金庫のかんぬきが外れた。"))
for k, (dial, point) in enumerate(dials):
    dial.components.append({
        "type": "Panel_cabinet_b_r10", "angle": d.DIAL_START[k], "cabinet_b_point": point,
        "Angle1": dials[0][0], "Angle2": dials[1][0], "Angle3": dials[2][0],
        "move_cabinet_b_panel": move_cabinet_b_panel, "move_cabinet_b_open": move_cabinet_b_open,
        "move_cabinet_b_panel_open": move_cabinet_b_panel_open, "told": pointers_set, "se1": "dial.wav",
        "se2": SUCCESS, "se3": "unlock.wav"})

V = R.views["box_b"]
# Opened, the box holds the gun where the first tap takes it.
move_box_b_panel_open = V.add(R.hotspot("box_b", "move_box_b_panel_open", (0, 0.1), (11.0, 6.0), "box_b_open",
                                        OVER, shown=False))
get_gun = move_box_b_panel_open.add(R.pickup("box_b", "gun1", (0, 0.0), (2.6, 2.6), picture="icon_gun",
                                             order=OVER + 2))
BUTTON_X = (-4.05, -1.35, 1.35, 4.05)
buttons = {}
box_b_opens = speaker("box_b", "box_b_opens", ("Click! The right order: the lid springs up.",
                                               "カチッ。順番どおりだ。ふたが跳ね上がった。"))
for shape, x in zip(d.BOX_B_BUTTONS, BUTTON_X):
    b = V.add(R.hotspot("box_b", "button_" + shape, (x, -0.1), (BUTTON_PIC,) * 2, "button_" + shape, THING))
    b.add(R.sprite("box_b", "pressed", (x, -0.1), (BUTTON_PIC,) * 2, "button_%s_down" % shape, PRESSED, shown=False))
    buttons[shape] = b
for shape, b in buttons.items():
    b.components.append({
        "type": "Panel_box_b_r10", "number": 0, "oknumber": d.BOX_B_ORDER.index(shape),
        "Number": buttons[d.BOX_B_BUTTONS[0]], "button": b.children[0], "memo": R.icon["memo"],
        "move_box_b_panel_open": move_box_b_panel_open, "move_box_b_panel": move_box_b_panel,
        "move_box_b_open": move_box_b_open, "se1": PRESS, "se2": SUCCESS, "told": box_b_opens})

# Seen small on the cabinet's shelf, a tap on one of box b's buttons goes close and presses
# it there; a tap on the rest of the box only goes close. Each is the button's own picture,
# over the box's drawing of it, so that its tap stands over the box's.
small = BOX_B_SMALL_SIZE[0] / BOX_B_SMALL_PIC[0] * BOX_B_SMALL_S  # the box's scale in the cabinet view
for shape, x in zip(d.BOX_B_BUTTONS, BOX_B_BUTTON_X):
    move_box_b_panel.add(R.hotspot(
        "cabinet_b", "press_" + shape, (BOX_B_SMALL_AT[0] + x * small, BOX_B_SMALL_AT[1] + BOX_B_BUTTON_Y * small),
        (BUTTON_PIC * 0.9 * small,) * 2, "button_" + shape, OVER + 3, tap=(2.6 * BOX_B_BUTTON_R * small,) * 2,
        extra=[R.move_to("cabinet_b", "box_b"), {"type": "UseThere", "target": buttons[shape], "target2": None,
                                                     "emptyHanded": True}]))

# The gun shows in the open box from the cabinet's view too, until it is taken.
contents(move_box_b_open, "cabinet_b", "cabinet_b_gun", BOX_B_SMALL_AT, (0.66, 0.66), "icon_gun", get_gun)
# Opened, box b stands open on its shelf from the workbench wall too.
R.show_with(move_box_b_open, main_cabinet_b.add(R.sprite("bench", "main_cabinet_b_box_open", *MAIN_CABINET_B_OPEN,
                                                         "main_cabinet_b_box_open", OVER + 1, shown=False)))

# --- the crate ---------------------------------------------------------------------------------

V = R.views["box_a"]
box_ab2 = V.add(R.sprite("box_a", "box_ab2", (0, -0.3), (8.4, 5.4), "crate_broken", OVER, shown=False))
# Broken open, the crate shows the card of hours and the magnet, taken with the first tap.
move_box_a_open = V.add(R.hotspot("box_a", "move_box_a_open", (0, -0.3), (8.4, 5.4), shown=False))
get_magnet = move_box_a_open.add(R.pickup("box_a", "magnet", (-1.7, -0.45), (1.5, 1.5), order=OVER + 2))
HOURS = [str(h) for h in d.DIAL_HOURS]
R.say(move_box_a_open.add(R.hotspot("box_a", "card", *HOUR_CARD, "hour_card", OVER + 2)),
      ("A clock's bare face, then three hours: %s." % ", ".join(HOURS),
       "針のない時計の文字盤と、三つの時刻：%s。" % "・".join(HOURS)))
crate = V.add(R.hotspot("box_a", "crate", (0, -0.3), (8.4, 5.4), "crate", THING, extra=[{
    "type": "Use_hummer1_r10", "hummer": R.icon["hummer"], "move_box_a_open": move_box_a_open, "box_ab2": box_ab2,
    "floor2": floor2, "se": "place.wav"}]))
HAMMER_ON_FLOOR.component("Use_hummer2_r10")["box_ab2"] = box_ab2
R.show_with(box_ab2, main_crate)

contents(main_crate, "bench", "main_box_a_magnet", (4.6, -2.4), (0.53, 0.53), "icon_magnet", get_magnet)

# --- the desk wall: box c, the side table -------------------------------------------------------

V = R.views["desk"]
BOX_C_AT, BOX_C_SIZE = (-2.6, -0.55), (3.4, 2.5)
main_box_c1 = V.add(R.sprite("desk", "main_box_c1", BOX_C_AT, BOX_C_SIZE, "box_c_bare", OVER, shown=False))
main_box_c2 = V.add(R.sprite("desk", "main_box_c2", BOX_C_AT, BOX_C_SIZE, "box_c_magnet", OVER, shown=False))
main_box_c_open = V.add(R.sprite("desk", "main_box_c_open", *opened_at(BOX_C_AT, "box_c_open_small"),
                                 "box_c_open_small", OVER + 1, shown=False))
move_box_c_open = V.add(R.hotspot("desk", "move_box_c_open", BOX_C_AT, BOX_C_SIZE, shown=False,
                                  extra=[R.move_to("desk", "box_c_panel")]))
move_box_c_panel = V.add(R.hotspot("desk", "move_box_c_panel", BOX_C_AT, BOX_C_SIZE, shown=False,
                                   extra=[R.move_to("desk", "box_c_panel")]))
move_box_c_screw = V.add(R.hotspot("desk", "move_box_c_screw", BOX_C_AT, BOX_C_SIZE,
                                   extra=[R.move_to("desk", "box_c")]))
V.add(R.pickup("desk", "cork", (5.2, -0.67), (0.8, 0.8)))  # lying on the tabletop
R.keepsake("desk", "lamp", (-5.0, -0.5), (1.5, 2.3), "desk_lamp",
           ("A desk lamp with a dusty shade. Light enough to work by.", "ほこりをかぶった電気スタンド。手元を照らすには十分だ。"))
R.keepsake("desk", "painting", (-2.6, 2.3), (3.4, 2.0), "desk_painting",
           ("A print of green hills under a blue sky. Somebody in here misses the outdoors.",
            "青空の下に緑の丘が広がる版画。ここの主は外が恋しかったらしい。"))
R.keepsake("desk", "bottle", (4.5, 0.25), (0.7, 1.9), "desk_bottle",
           ("An empty bottle, its cork pulled out.", "空の瓶。栓は抜いてある。"))
R.show_with(move_box_c_open, main_box_c_open)

V = R.views["box_c"]
# A margin round the cover, so a tap on a corner screw's rim still reaches it.
cover = V.add(R.hotspot("box_c", "cover", (0, 0.0), (10.2, 7.0), "box_c_cover", THING, extra=[{
    "type": "Use_driver_r10", "driver": R.icon["driver"], "maincamera": CAMERA,
    "move_box_c_screw": move_box_c_screw, "move_box_c_panel": move_box_c_panel, "main_box_c1": main_box_c1,
    "se": "dial.wav",
    "told": speaker("box_c", "screws_out", ("Four screws, one after another: the cover lifts off.",
                                           "四本のネジを一本ずつ外すと、ふたが外れた。"))}]))

V = R.views["box_c_panel"]
move_box_c_panel_open = V.add(R.hotspot("box_c_panel", "move_box_c_panel_open", *opened_at((0, 0), "box_c_open"),
                                        "box_c_open", OVER + 5, shown=False))
# Opened, the box holds the key where the first tap takes it.
get_key = move_box_c_panel_open.add(R.pickup("box_c_panel", "key", (0, -0.4), (2.4, 2.4), order=OVER + 7))
box_c_panel_magnet = V.add(R.sprite("box_c_panel", "box_c_panel_magnet", (d.PANEL_PLATE_X, 0.1), (2.4, 2.4), "icon_magnet",
                                    OVER, shown=False))
plate = V.add(R.hotspot("box_c_panel", "plate", (d.PANEL_PLATE_X, 0.1), (2.6, 2.6), "magnet_plate", THING))
# The wheels' letters are text, so they stand on a canvas drawn over this view alone, and go
# with the panel when the box opens.
letters_ui = R.view_ui("box_c_panel")
letters = letters_ui.add(Obj("letters"))
R.show_with(move_box_c_panel, letters)
WHEEL_X, WHEEL_Y = d.PANEL_WHEEL_X, 0.1
forward = []
texts = []
for k, x in enumerate(WHEEL_X):
    t = letters.add(label("letter%d" % (k + 1), d.LETTERS_START[k], 120, (160, 160), pos=R.ui_at((x, WHEEL_Y)),
                          shown=True))
    texts.append(t)
    up = V.add(R.hotspot("box_c_panel", "up%d" % (k + 1), (x, WHEEL_Y + 1.45), (1.5, 0.95), "wheel_up", THING))
    up.add(R.sprite("box_c_panel", "pressed", (x, WHEEL_Y + 1.45), (1.5, 0.95), "wheel_up_down", PRESSED, shown=False))
    down = V.add(R.hotspot("box_c_panel", "down%d" % (k + 1), (x, WHEEL_Y - 1.45), (1.5, 0.95), "wheel_down", THING))
    down.add(R.sprite("box_c_panel", "pressed", (x, WHEEL_Y - 1.45), (1.5, 0.95), "wheel_down_down", PRESSED,
                      shown=False))
    forward.append((up, down))
WHEELS = {"Alp_a": forward[0][0], "Alp_b": forward[1][0], "Alp_c": forward[2][0]}
OPENING = {"move_box_c_panel_open": move_box_c_panel_open, "move_box_c_panel": move_box_c_panel,
           "move_box_c_open": move_box_c_open,
           "opens": speaker("box_c_panel", "box_c_opens", ("The magnet draws the last catch aside: the lid swings open.",
                                                            "磁石が最後の留め金を引き寄せ、ふたが開いた。")),
           "lined_up": speaker("box_c_panel", "letters_lined_up", ("The letters line up; something still holds the lock.",
                                                                   "文字はそろった。だが、まだ何かが錠を押さえている。")),
           "seated": speaker("box_c_panel", "magnet_seated", ("The magnet sits snug in its hollow. The lock still holds.",
                                                              "磁石がくぼみにぴったり収まった。錠はまだ開かない。"))}
for k, (up, down) in enumerate(forward):
    up.components.append({
        "type": "Panel_box_c_az_r10", "alp": ord(d.LETTERS_START[k]), "alp_text": texts[k], "button": up.children[0],
        "box_c_panel_magnet": box_c_panel_magnet, **OPENING, **WHEELS, "se1": "dial.wav", "se2": SUCCESS})
    down.components.append({
        "type": "Panel_box_c_za_r10", "Alp": up, "alp_text": texts[k], "button": down.children[0],
        "box_c_panel_magnet": box_c_panel_magnet, **OPENING, **WHEELS, "se1": "dial.wav", "se2": SUCCESS})
plate.components.append({
    "type": "Use_magnet_r10", "magnet": R.icon["magnet"], "box_c_panel_magnet": box_c_panel_magnet,
    "main_box_c1": main_box_c1, "main_box_c2": main_box_c2, **OPENING, **WHEELS, "se1": "place.wav",
    "se2": SUCCESS})

# The desk's open box shows the key as well, until it is taken.
contents(main_box_c_open, "desk", "main_box_c_key", (-2.6, -0.69), (0.82, 0.82), "icon_key", get_key)

# --- the items that change in the bar ------------------------------------------------------------

# Shown large, the magnet takes the rope when the rope is selected and the magnet tapped; the
# gun takes the cork the same way. The hotspots sit on the close-ups, which the close-up
# hotspot keeps referring to after the change.
tie = R.closeup["magnet"].add(Obj("tie", (0, 0), (600, 600), [
    {"type": "UIImage", "tint": [1, 1, 1, 0]},
    {"type": "Use_rope_r10", "magnet": R.icon["magnet"], "rope": R.icon["rope"], "rope_magnet": R.icon["rope_magnet"],
     "magnet_b": R.closeup["magnet"], "rope_magnet_b": R.closeup["rope_magnet"], "se": "join.wav"}]))
load = R.closeup["gun1"].add(Obj("load", (0, 0), (600, 600), [
    {"type": "UIImage", "tint": [1, 1, 1, 0]},
    {"type": "Use_cork_r10", "cork": R.icon["cork"], "gun": R.icon["gun1"], "gun_cork": R.icon["gun_cork1"],
     "gun2_b": R.closeup["gun2"], "gun_cork2_b": R.closeup["gun_cork2"], "se": "join.wav"}]))
R.join_either_way("magnet", "rope", tie)
R.join_either_way("gun1", "cork", load)
# The close-ups say what the items are now: the gun loaded in the panel is the loaded gun, and
# the magnet back from fishing has done its work.
R.caption_over(R.closeup["gun_cork2"], next(it for it in d.ITEMS if it.name == "gun_cork1"), R.closeup["gun1"])
R.caption_once(R.closeup["magnet"], R.icon["skey"], ("Magnet", "磁石"),
               ("Back from under the floor. The rope stayed down there.",
                "床下の穴から戻った磁石。ロープは穴に残った。"))

# --- the exit --------------------------------------------------------------------------------

door.components.append({
    "type": "Open_door_r10", "maincamera": CAMERA, "move": R.move, "move2": move2, "key": R.icon["key"],
    "main": main, "main_door": main_door, "door2": door2, "se1": "unlock.wav", "se2": "door.wav",
    "told": speaker("main", "door_opens", ("Daylight and fresh air: out of the workshop at last.",
                                           "外の光と空気。ついに作業場から抜け出した。"))})

# --- the way in ----------------------------------------------------------------------------

# The first line, long enough to read: where the player is and what they are after.
R.arrival(("The workshop door has locked behind you. Its key must be in here somewhere.",
           "作業場のドアが背後で閉まり、鍵がかかった。鍵はこの部屋のどこかにあるはずだ。"))

# --- what the locks and the places of use say ---------------------------------------------------

# Each says, to an empty hand, what it wants, and to the wrong item why not; neither speaks
# when the right item is used, nor once the thing is done.
for target, empty, wrong in (
        (crate, ("Nailed shut all round, the boards thin and dry.", "四方を釘で打ちつけてある。板は薄く乾いている。"),
         ("That won't get it open.", "それでは開けられない。")),
        (board, ("This board is cracked right across. It gives a little underfoot.", "この床板は端から端までひび割れている。踏むと少したわむ。"),
         ("That's no use on the board.", "それは床板には使えない。")),
        (use_rope_magnet, ("Something glints far down. A hand can't reach it.", "奥で何かが光っている。手は届かない。"),
         ("That goes down, but nothing on it can grab hold.", "下ろせても、それでは底の物をつかめない。")),
        (shot, None, ("That won't reach it up there.", "それでは上まで届かない。")),
        (padlock, ("A padlock. It takes a small key.", "南京錠だ。小さな鍵が要る。"),
         ("That doesn't fit the padlock.", "それは南京錠に合わない。")),
        (cover, ("Four screws hold the cover on.", "四本のネジでふたが留めてある。"),
         ("That won't turn the screws.", "それではネジは回せない。")),
        (plate, ("A hollow in the shape of a horseshoe magnet, red at its two tips. The wheels' lock sits behind it.",
                 "U字磁石の形をしたくぼみ。両端が赤い。ダイヤルの錠はこの奥にある。"),
         ("That doesn't fit the plate.", "それは板に合わない。")),
        (door, ("Locked. It wants its key.", "鍵がかかっている。鍵が要る。"),
         ("That doesn't open the door.", "それではドアは開かない。"))):
    R.refuse(target, empty, wrong)

# Where a thing is big enough to act on from its wall, the first tap with an item selected
# goes close and uses it there.
for way, target, then in ((move_box_a, crate, None), (move_floor, board, use_rope_magnet), (move_toolbox, padlock, None),
                          (move_toolbox_up, shot, None), (move_box_c_screw, cover, None),
                          (move_box_c_panel, plate, None), (move_door, door, None)):
    way.components.append({"type": "UseThere", "target": target, "target2": then})


def main():
    return R.write()

#!/usr/bin/env python3
"""Builds assets/scenes/Room12.json with the scene kit from the room's description
(rooms/room12.py: the views, items and answers). What stays here is where each thing
stands and what it is wired to; the story of the room is told in the description.

PLACE is where each thing stands, (view, centre, size) in view units; the backgrounds
(room12_art.py) draw the furniture at the same places, so a sprite lands on its drawing."""
from kit.scene import OVER, PRESSED, THING, Obj, Room, image, text
from rooms import room12 as d

PRESS, PICKUP, PAPER = "press.wav", "pickup.wav", "paper.wav"
UNIT = 108  # reference pixels per view unit: a canvas pinned to a view lines up with it

EXIT_SCALE = 1.15  # the exit's door and panel against the door wall's: its frame clear of the line over it
PLACE = {
    # the door wall
    "door": ("main", (-4.6, -0.1), (3.2, 5.4)),
    "door_box": ("main", (-1.9, 0.3), (1.1, 1.5)),
    "aircon": ("main", (3.0, 2.6), (4.6, 1.5)),
    "side_table": ("main", (3.2, -2.2), (3.0, 2.0)),
    "skey_a": ("main", (3.2, -1.0), (1.1, 1.1)),
    "notice_board": ("main", (-7.7, 2.6), (2.2, 2.5)),
    "notice_retire": ("main", (-8.2, 3.25), (0.95, 0.8)),   # the board's notes, each a tap
    "notice_cake": ("main", (-7.15, 3.2), (1.0, 0.9)),
    "notice_drill": ("main", (-7.7, 2.0), (1.4, 0.8)),
    "lamp": ("main", (4.1, -0.25), (0.8, 1.4)),
    "plant": ("main", (6.4, -1.45), (1.8, 2.6)),
    # the desk
    "monitor": ("desk", (-2.6, 1.0), (4.4, 3.2)),
    "printer": ("desk", (3.0, -0.2), (3.8, 2.2)),
    "pencil_cup": ("desk", (6.6, -0.5), (1.1, 1.5)),
    "eraser": ("desk", (5.3, -1.0), (1.0, 1.0)),
    "desk_drawer1": ("desk", (4.7, -1.7), (3.4, 0.6)),
    "desk_drawer2": ("desk", (4.7, -2.45), (3.4, 0.6)),
    # the kitchen counter
    "machine": ("kitchen", (-2.8, 1.0), (3.3, 3.4)),
    "safe": ("kitchen", (2.8, -1.9), (2.8, 2.5)),
    "counter_door1": ("kitchen", (-5.7, -2.0), (3.6, 2.3)),   # hinged on its left
    "counter_door2": ("kitchen", (-1.7, -2.0), (3.6, 2.3)),   # hinged on its right
    # the cabinets
    "cabinet_b": ("cabinets", (-3.4, -1.6), (5.8, 3.2)),
    "drawer_a": ("cabinets", (-3.4, -0.85), (5.2, 1.25)),
    "drawer_b": ("cabinets", (-3.4, -2.3), (5.2, 1.25)),
    "cabinet_c": ("cabinets", (3.4, 0.0), (4.2, 6.6)),
    "calendar": ("desk", (-6.6, 2.4), (2.4, 1.6)),
    "clip_tin": ("cabinet_c_inside", (4.6, 0.15), (1.8, 1.1)),
    "binders": ("cabinet_c_inside", (-4.35, -1.95), (2.4, 1.6)),
    "jars": ("kitchen", (4.0, 2.75), (6.2, 1.5)),
    "letter_tray": ("cabinets", (-4.7, 0.55), (1.7, 0.8)),
    "phone": ("cabinets", (-2.0, 0.6), (1.6, 1.0)),
    "whiteboard": ("cabinets", (-6.9, 2.6), (3.0, 2.0)),
    # close views
    "panel_box": ("door_panel", (0, 0.35), (11.0, 5.2)),
    "exit_door": ("exit", (0, -0.4), (3.2 * EXIT_SCALE + 0.4, 5.4 * EXIT_SCALE + 0.3)),   # the door wall's door, larger
    "sticker": ("aircon_mark", (0, 0.2), (11.0, 3.2)),
    "screen": ("pc", (-3.2, 0.75), (7.6, 4.6)),
    "big_printer": ("pc", (4.7, -0.5), (5.4, 3.6)),
    "paper_in": ("pc", (4.7, 1.55), (3.0, 1.4)),
    "page_out": ("pc", (4.7, -1.75), (2.6, 1.2)),
    "big_machine": ("coffee", (0, 0.8), (7.0, 7.4)),
    "bay": ("coffee", (-1.0, -0.8), (3.4, 2.9)),
    "mini_panel": ("coffee", (2.2, 2.1), (2.4, 1.7)),
    "tank": ("coffee", (-0.3, 3.41), (6.0, 0.66)),  # the top of it is left to the phone's banner
    "brew_lamp": ("coffee", (2.3, 0.75), (0.7, 0.7)),
    "display": ("coffee_panel", (0, 1.7), (6.6, 1.8)),
    "safe_door": ("kinko", (0, 0.3), (8.4, 6.6)),
    "dial": ("kinko", (0, 0.6), (3.4, 3.4)),
    "keypad": ("cabinet_c_panel", (-3.3, 0.4), (6.6, 4.4)),
    "cupboard_door": ("cabinet_c_panel", (3.5, 0.15), (5.6, 7.0)),
}
# The machine on the counter is its close-up drawing at this scale: the lamp, the bay and the
# cup there sit where the close-up has them.
MACHINE_SCALE = 0.46
LAMP_AT, BAY_AT = (2.3, -0.05), (-1.0, -1.6)  # on the machine at scale 1, from its centre
# The monitor on the desk is its close-up drawing at this scale; its glass, where the close
# view's screens show, sits a little above its centre.
DESK_MONITOR_SCALE = 0.5
DESK_SCREEN = ((PLACE["monitor"][1][0], PLACE["monitor"][1][1] + 0.1 * DESK_MONITOR_SCALE),
               tuple(v * DESK_MONITOR_SCALE for v in PLACE["screen"][2]))
COFFEE_X = {"red": -3.0, "teal": 0.0, "gold": 3.0}
# What the open cabinet c holds, as seen from the wall and from its keypad: the remote on the
# upper shelf, the key on the lower, where its close view has them.
CABINET_C_HOLDS = {
    "cabinets": {"remocon": ((2.3, 0.0), (0.65, 0.65)), "skey_b": ((3.5, -1.78), (0.45, 0.45))},
    "cabinet_c_panel": {"remocon": ((2.0, 0.15), (0.85, 0.85)), "skey_b": ((3.6, -1.85), (0.6, 0.6))},
}
COFFEE_Y = -0.9
RUN_X = tuple(1.25 * (k - (len(d.COFFEE_ORDER) - 1) / 2) for k in range(len(d.COFFEE_ORDER)))  # the beans of a run on the display, from its centre
# How far cabinet c's door, swung open on its hinge at the right, reaches past its frame:
# from the wall and from the keypad. The open pictures are that much wider, to the right.
CABINET_C_SWING, CUPBOARD_SWING = 1.2, 0.9
# A desk drawer pulled out shows this much of its inside above its front; a counter door
# swung open stands this far out beside its doorway, inside the counter's ends.
DRAWER_TRAY, COUNTER_DOOR_SWING = 0.45, 0.45
DRAWER_DROP = 0.25  # and its front, nearer, stands this much lower, clear of the desk's top
# The low cabinet's drawers out: the front this much lower, its lining this high above it;
# the front's centre in the open picture (1.25 + 0.4 high), from the picture's centre.
CABINET_DRAWER_DROP, CABINET_DRAWER_LINING, CABINET_DRAWER_FRONT = 0.2, 0.35, -0.175
# The safe on the counter is its close drawing at this scale. What it holds, on the open
# safe's floor at scale 1 from the safe's centre: where its inside view has them.
SAFE_SCALE = 0.32
# The safe door's row of lamps, a lamp for each turn, above the dial at scale 1.
TURN_LAMP_X = tuple(0.55 * (k - (len(d.SAFE_TURNS) - 1) / 2) for k in range(len(d.SAFE_TURNS)))
TURN_LAMP_Y = 2.8
SAFE_HOLDS = {"memo_b1": ((-0.9, -0.6), 1.2), "paper_a": ((1.8, -0.6), 1.4)}
LETTER_X = (-5.4, -3.2, -1.0)
LETTER_Y = 1.2
WHEEL_X = (-5.55, -4.1, -2.65, -1.2)   # cabinet c's keypad
DOOR_WHEEL_X = (-3.4, 0, 3.4)          # the door's panel
# The exit shows the door wall's door and its panel, as far beside it, EXIT_SCALE larger.
EXIT_PANEL_AT = tuple(e + (b - a) * EXIT_SCALE for e, a, b in zip(
    PLACE["exit_door"][1], PLACE["door"][1], PLACE["door_box"][1]))
# The slot under the door panel's bars, close and beside the opening door: lit once set.
PANEL_SLOT = {"door_panel": ((0, -1.75), (4.0, 0.36)),
              "exit": ((EXIT_PANEL_AT[0], EXIT_PANEL_AT[1] - 0.4 * EXIT_SCALE), (0.6 * EXIT_SCALE, 0.18 * EXIT_SCALE))}


def at(name):
    return PLACE[name][1], PLACE[name][2]


R = Room(d)
R.walls(d.WALLS)
R.backs({"door_panel": "main", "aircon_mark": "main", "pc": "desk", "coffee": "kitchen",
         "coffee_panel": "coffee", "kinko": "kitchen", "kinko_inside": "kitchen",
         "cabinet_c_panel": "cabinets", "cabinet_c_inside": "cabinets", "drawer_a": "cabinets",
         "drawer_b": "cabinets"})
R.chrome()


def pinned(name, view, order=2):
    """A canvas that lives in one view: its images line up with the view's drawing."""
    c = R.centre(view)
    return Obj(name, components=[{"type": "Canvas", "sortOrder": order, "pinned": True, "view": [c[0], c[1]]}])


def unseen_tap(view, name, pos, size, picture, order, sound):
    """A tap area with a rank of its own, over what lies under it: an unseen copy of the
    picture it lies on."""
    return R.sprite(view, name, pos, size, picture, order, tint=[1, 1, 1, 0],
                    extra=[{"type": "BoxCollider2D"}, {"type": "Sound_SE", "SE": sound}])


def office_store(view, name, pos, size, closed_at, said, tap=None, open_tap=None, inside=None, order=OVER + 2):
    """A drawer or door that holds only the office's own things, none for the way out: a tap
    opens it on what it keeps and says what that is, a tap on the open drawer's front or door
    says it again and shuts it, so a tap is answered and the place is plainly done with.
    `open_tap` gives the open picture a tap area of its own, (width, height, dx, dy), where it
    is wider than what shuts it; `inside`, (width, height, dx, dy) from the open picture's
    centre, is where what it keeps lies: a tap there says what that is and shuts nothing,
    nor reaches what lies under it."""
    collider = {"type": "BoxCollider2D"}
    if open_tap:
        collider.update(size=list(open_tap[:2]), offset=list(open_tap[2:]))
    opened = R.views[view].add(R.sprite(view, name + "_open", pos, size, name + "_open", order, shown=False))
    opened.components += [collider, {"type": "Sound_SE", "SE": "step.wav"}]
    R.say(opened, said)  # what is inside answers too, as it shuts
    opened.components.append({"type": "Set_active", "obje": opened, "state": False})
    if inside:
        kept = opened.add(unseen_tap(view, name + "_inside", (pos[0] + inside[2], pos[1] + inside[3]), inside[:2], name + "_open",
                                     order + 1, "step.wav"))
        R.say(kept, said)
    closed = R.views[view].add(R.hotspot(view, name, *closed_at, tap=tap, extra=[
        {"type": "Sound_SE", "SE": "step.wav"}, {"type": "Set_active", "obje": opened, "state": True}]))
    R.say(closed, said)
    return closed, opened


def swung_open(name, swing):
    """Where a door hinged on its right is drawn open: its frame, and the door beside it.
    Only the frame takes the tap, clear of the back arrow by the door."""
    (x, y), (w, h) = at(name)
    return dict(pos=(x + swing / 2, y), size=(w + swing, h + 0.6), tap=(w, h, -swing / 2, 0))


def step_in(here, there):
    """A lock's fields for the step it makes, once open, into the view of what it held: a
    thing drawn big enough to take is taken at the first tap, not zoomed to first."""
    move = R.move_to(here, there)
    return {"maincamera": R.camera, "step_x": move["x"], "step_y": move["y"]}


def px(x, y):
    return (round(x * UNIT, 1), round(y * UNIT, 1))


canvases = []

# --- close-ups that do something -------------------------------------------------------------
# Shown large, the crumpled memo smooths out when tapped and the note turns over; the
# smoothed memo takes the selected eraser. The hotspots sit on the close-up pictures.


told = R.speaker


def on_closeup(item, name, component):
    return R.closeup[item].add(Obj(name, (0, 0), (600, 600), [{"type": "UIImage", "tint": [1, 1, 1, 0]}, component]))


on_closeup("memo_a1", "unfold", {
    "type": "Change_item", "flag2": R.number["memo_a2"], "item1": R.icon["memo_a1"], "item1_b": R.closeup["memo_a1"],
    "item2": R.icon["memo_a2"], "item2_b": R.closeup["memo_a2"], "itemsound": PAPER})
erase = on_closeup("memo_a2", "erase", {
    "type": "Use_eraser_r12", "eraser": R.icon["eraser"], "memo_a2": R.icon["memo_a2"],
    "memo_a2_b": R.closeup["memo_a2"], "memo_a3": R.icon["memo_a3"], "memo_a3_b": R.closeup["memo_a3"],
    "se1": PAPER})
R.join_either_way("memo_a2", "eraser", erase)
on_closeup("memo_b1", "turn", {
    "type": "Change_item", "flag2": R.number["memo_b2"], "item1": R.icon["memo_b1"], "item1_b": R.closeup["memo_b1"],
    "item2": R.icon["memo_b2"], "item2_b": R.closeup["memo_b2"], "itemsound": PAPER})

# --- the door wall ---------------------------------------------------------------------------

V = R.views["main"]
# The ways into the door wall's close views, hidden while the door opens.
move2 = V.add(R.group("main", "move2"))
move2.add(R.hotspot("main", "move_door_panel", *at("door_box"), "door_box", extra=[R.move_to("main", "door_panel")]))
main_aircon = V.add(R.sprite("main", "main_aircon", *at("aircon"), "aircon_open", OVER, shown=False))
(ax, ay), _ = at("aircon")
aircon_anime = V.add(R.sprite("main", "aircon_anime", (ax, ay - 1.25), (4.2, 1.0), "aircon_wind", OVER + 1, shown=False))
move_aircon_mark = move2.add(R.hotspot("main", "move_aircon_mark", *at("aircon"), shown=False,
                                       extra=[R.move_to("main", "aircon_mark")]))
aircon = V.add(R.hotspot("main", "aircon", *at("aircon"), "aircon", THING, extra=[{
    "type": "Use_remocon_r12", "remocon": R.icon["remocon"], "aircon_anime": aircon_anime,
    "main_aircon": main_aircon, "move_aircon_mark": move_aircon_mark, "se1": "beep.wav",
    "told": told("main", "aircon_on", ("Beep. The air conditioner hums awake, and its flap swings open.",
                                       "ピッ。エアコンが動き出し、ふたが開いた。"))}]))
R.say(aircon, ("It is off. Its remote must be somewhere in the office.", "止まっている。リモコンが事務所のどこかにあるはず。"),
      when="nothing")
R.say(aircon, ("Only its own remote will wake it.", "動かせるのは専用のリモコンだけだ。"), when="item")
V.add(R.pickup("main", "skey_a", *at("skey_a")))
# The door itself: locked, and it says where it opens from. It goes with the door wall's
# other ways in while the door opens.
door = move2.add(R.hotspot("main", "door", *at("door"), extra=[{"type": "Sound_SE", "SE": "locked.wav"}]))
R.say(door, ("Locked. The panel beside it has three coloured wheels.", "鍵がかかっている。横のパネルに色つきのダイヤルが三つ。"))
NOTICES = {
    "notice_retire": ("Mr Ota retires on Friday. Thirty years with us!", "太田さん、金曜日で定年退職。勤続三十年！"),
    "notice_cake": ("Farewell cake for Mr Ota: in the kitchen, at %s o'clock." % d.HOUR_WORD,
                    "太田さんのお別れケーキ。給湯室で%d時から。" % d.CAKE_HOUR),
    "notice_drill": ("Fire drill on Monday: the stairs, never the lift.", "月曜は避難訓練。エレベーターではなく階段で。"),
}
# The board's top is left to the phone's banner: only below it does the board take a tap.
R.keepsake("main", "notice_board", *at("notice_board"), tap=(2.2, 2.35, 0, -0.07), said=(
    "The office's cork board, full of notes.", "事務所の掲示板。メモがいっぱいだ。"))
for name, said in NOTICES.items():
    R.keepsake("main", name, *at(name), said=said)
R.keepsake("main", "lamp", *at("lamp"), said=(
    "A little lamp, left on over the side table.", "サイドテーブルを照らす小さなランプ。点けっぱなしだ。"))
# The side table under the key: furniture, said as such.
R.keepsake("main", "side_table", *at("side_table"), said=(
    "A little side table. Whatever is left on it, someone meant to come back for.",
    "小さなサイドテーブル。ここに置かれた物は、だれかが取りに戻るつもりだった物だ。"))
# Its leaves reach higher than its pot: they take the tap too.
R.keepsake("main", "plant", *at("plant"), tap=(2.0, 3.2, 0, 0.3), said=(
    "A spiky agave. It will not mind being left alone tonight.", "トゲトゲのアガベ。今夜ひとりにされても平気そうだ。"))

# Behind the flap: the sticker says what it is for, not what it says.
sticker = R.views["aircon_mark"].add(R.hotspot("aircon_mark", "sticker", *at("sticker"),
                                                extra=[{"type": "Sound_SE", "SE": PAPER}]))
R.say(sticker, (
    "Beans in a row with arrows, and a mug of coffee: an order for a machine.",
    "矢印でつながった豆と、コーヒーのマグ。何かの機械の順番だ。"))

# The first line as the office comes into view: where the player is, and why.
R.arrival((
    "Mr Ota's last day. The office has gone home, and its door has locked behind you.",
    "太田さんの最後の日。みんな帰ってしまい、事務所のドアに鍵がかかってしまった。"), seconds=4.0)

# --- the door's panel and the exit -----------------------------------------------------------

V = R.views["exit"]
door_main = V.add(R.sprite("exit", "main", *at("exit_door"), "exit_closed", THING))
main_door = V.add(R.sprite("exit", "main_door", *at("exit_door"), "exit_open", OVER, shown=False))

panel_set = R.views["door_panel"].add(R.sprite("door_panel", "panel_set", *PANEL_SLOT["door_panel"], "panel_slot_lit",
                                               OVER, shown=False))
R.show_with(panel_set, V.add(R.sprite("exit", "panel_set", *PANEL_SLOT["exit"], "panel_slot_lit", OVER, shown=False)))
door_canvas = pinned("canvas_door_panel", "door_panel")
canvases.append(door_canvas)
farewell = R.note("note_farewell", "The door swings open. Mr Ota's office, and the last lock of the night, are behind you.",
                  "ドアが開いた。太田さんの事務所も、今夜最後の鍵も、もう後ろだ。")
wheels = []
for colour, x in zip(d.DOOR_WHEELS, DOOR_WHEEL_X):
    w = door_canvas.add(Obj("wheel_" + colour, px(x, 0.5), (280, 340), [image("room12/door_wheel_%s.svg" % colour, True)]))
    w.add(Obj("digit", (0, -8), (240, 240), [text("0", 200, [0.169, 0.133, 0.2, 1])]))
    wheels.append(w)
for w in wheels:
    w.components.append({
        "type": "Panel_door_r12", "number": 0, "number_text": w.children[0], "Number_b": wheels[0],
        "Number_r": wheels[1], "Number_g": wheels[2], "canvas_door_panel": door_canvas, "paper_b": R.icon["paper_b"],
        "maincamera": R.camera, "move": R.move, "move2": move2, "main": door_main, "main_door": main_door, "set": panel_set,
        "farewell": farewell, "se1": "dial.wav", "se2": "unlock.wav", "se3": "door.wav"})

# --- the desk: terminal and printer ----------------------------------------------------------

V = R.views["desk"]
move_pc = V.add(R.hotspot("desk", "move_pc", (0.2, 0.5), (10.0, 4.2), extra=[R.move_to("desk", "pc")]))
desk_screen = V.add(R.sprite("desk", "desk_screen_on", *DESK_SCREEN, "desk_screen_on", OVER, shown=False))
desk_paper = V.add(R.sprite("desk", "desk_paper", (3.0, 1.0), (1.9, 0.8), "paper_small", OVER, shown=False))
main_printer1 = V.add(R.sprite("desk", "main_printer1", *at("printer"), "printer_open_small", OVER + 1, shown=False))
(dpx, dpy), _ = at("printer")
desk_page = V.add(R.sprite("desk", "desk_page", (dpx - 0.2, dpy - 0.55), (1.4, 0.6), "page_small", OVER + 2, shown=False))
V.add(R.pickup("desk", "eraser", *at("eraser")))
R.keepsake("desk", "calendar", *at("calendar"), said=(
    "%s, month %d. One day is ringed in red: Friday the %dth, Mr Ota's last." % (d.MONTH_NAME, d.LAST_MONTH, d.LAST_DAY),
    "%d月。赤い丸が一つ：%d日の金曜日、太田さんの最後の日。" % (d.LAST_MONTH, d.LAST_DAY)))
R.keepsake("desk", "pencil_cup", *at("pencil_cup"), said=(
    "Pencils, mostly. This office writes in pencil.", "ほとんど鉛筆だ。この事務所は鉛筆で書くらしい。"))
DESK_DRAWERS = {
    "desk_drawer1": ("Staples, and a stapler with OTA on a strip of tape.", "ホチキスの針と、「太田」とテープに書かれたホチキス。"),
    "desk_drawer2": ("A card signed by the whole office, thank you, Mr Ota, and the pencil that went round with it.",
                     "事務所みんなの寄せ書き「太田さん、ありがとう」と、回し書きに使った鉛筆。"),
}
desk_drawers = []
for name, said in DESK_DRAWERS.items():
    (x, y), (w, h) = at(name)
    # Drawn 0.6 high, tapped 0.66, reaching down into the gap between the two. Out, its inside
    # shows above its front (over the drawer above, or under the eraser) and answers a tap
    # there, ranked under the eraser so the eraser is still taken first.
    desk_drawers.append(office_store("desk", name, (x, y + DRAWER_TRAY / 2 - DRAWER_DROP), (w + 0.4, h + DRAWER_TRAY + 0.12), at(name),
                                     said, tap=(w, 0.66, 0, -0.03), open_tap=(w + 0.3, max(h, 0.66), 0, -DRAWER_TRAY / 2),
                                     inside=(w, 0.65, 0, 0.4) if name == "desk_drawer2" else (w, 0.65, 0, h / 2 + 0.08),
                                     order=OVER - 2))
# One drawer out at a time: the inside of one lies over the front of the other.
for (closed, _), (_, other) in zip(desk_drawers, reversed(desk_drawers)):
    closed.components.append({"type": "Set_active", "obje": other, "state": False})

V = R.views["pc"]
pc1 = V.add(R.sprite("pc", "pc1", *at("screen"), "pc_locked", THING))
pc2 = V.add(R.sprite("pc", "pc2", *at("screen"), "pc_unlocked", THING, shown=False))
pc_canvas = pinned("canvas_pc", "pc")
canvases.append(pc_canvas)
keys = pc_canvas.add(Obj("keys"))
forward = []
for k, x in enumerate(LETTER_X):
    letter = keys.add(Obj("letter%d" % (k + 1), px(x, LETTER_Y), (170, 190),
                          [text("A", 150, [0.6, 1.0, 0.6, 1])]))
    az = pc1.add(R.hotspot("pc", "az%d" % (k + 1), (x, LETTER_Y + 1.45), (1.5, 0.85), "key_up", OVER))
    za = pc1.add(R.hotspot("pc", "za%d" % (k + 1), (x, LETTER_Y - 1.45), (1.5, 0.85), "key_down", OVER))
    for key, picture in ((az, "key_up"), (za, "key_down")):
        key.add(R.sprite("pc", "pressed", key.local, (1.5, 0.85), picture + "_pressed", OVER + 1, shown=False))
    az.components.append({"type": "Panel_pc_az_r12", "alp": ord("A"), "alp_text": letter, "pressed": az.children[0],
                          "se1": "beep.wav"})
    za.components.append({"type": "Panel_pc_za_r12", "Alp": az, "alp_text": letter, "pressed": za.children[0],
                          "se1": "beep.wav"})
    forward.append(az)
# A wrong code is answered with a buzz and this bar over the letters, for a moment.
denied = keys.add(Obj("denied", px(-3.2, LETTER_Y), (734, 140), [image("room12/pc_denied.svg")], shown=False))
denied.add(Obj("message", (0, -4), (700, 110), [text("ACCESS DENIED", 78, [1.0, 0.62, 0.58, 1])]))
ok = keys.add(Obj("ok", px(-3.2, -1.15), (300, 110), [image("room12/key_ok.svg", True)]))
ok.components.append({
    "type": "Panel_pc_ok_r12", "Alp1": forward[0], "Alp2": forward[1], "Alp3": forward[2], "pc1": pc1, "pc2": pc2,
    "memo_b2": R.icon["memo_b2"], "se1": "beep.wav", "denied": denied, "se2": "wrong.wav",
    "refused": told("pc", "refused", ("ACCESS DENIED. Those three letters are not the terminal's code.",
                                      "アクセス拒否。その3文字は端末の暗号ではない。")),
    "pressed": ok.add(Obj("pressed", (0, 0), (300, 110), [image("room12/key_ok_pressed.svg")], shown=False))})
R.show_with(pc1, keys)
R.show_with(pc2, desk_screen)

(sx, sy), (sw, sh) = at("screen")
pc3 = pc_canvas.add(Obj("pc3", px(sx, sy), (round(sw * UNIT), round(sh * UNIT)), [image("room12/pc_printing.svg")],
                        shown=False))
pc_text = pc3.add(Obj("message", (0, -40), (760, 120), [text("Now Printing", 72, [0.6, 1.0, 0.6, 1])]))

printer1 = V.add(R.sprite("pc", "printer1", *at("big_printer"), "printer_closed", THING))
printer_tray2 = printer1.add(R.sprite("pc", "printer_tray2", *at("paper_in"), "paper_in_tray", OVER, shown=False))
# The paper goes in wherever it meets the printer, not only on its tray.
tray = printer1.add(R.hotspot("pc", "tray", *at("big_printer"), extra=[{
    "type": "Use_paper_r12", "paper_a": R.icon["paper_a"], "printer_tray2": printer_tray2, "se1": PAPER,
    "told": told("pc", "paper_loaded", ("The paper slides into the tray. The printer is ready.",
                                        "紙がトレイに入った。プリンターの準備ができた。"))}]))
R.say(tray, ("Its paper tray is empty.", "給紙トレイが空っぽだ。"), when="nothing")
R.say(tray, ("A printer takes paper, and only paper.", "プリンターに入れるのは紙だけだ。"), when="item")
R.show_with(printer_tray2, desk_paper)
printer_open1 = V.add(R.sprite("pc", "printer_open1", *at("big_printer"), "printer_open", THING, shown=False))
get_paper_b = printer_open1.add(R.pickup("pc", "paper_b", *at("page_out"), "page_out", sound=PAPER))
R.show_with(get_paper_b, desk_page)
print_button = pc2.add(R.hotspot("pc", "print", (sx, sy - 1.0), (3.4, 1.3), "print_button", OVER, extra=[{
    "type": "Use_printer_r12", "pc3": pc3, "pc_text": pc_text, "printer1": printer1, "printer_open1": printer_open1,
    "main_printer1": main_printer1, "printer_tray2": printer_tray2}]))
# The desk's monitor shows the print button as long as the close view has it.
(dsx, dsy), _ = DESK_SCREEN
R.show_with(print_button, R.views["desk"].add(R.sprite(
    "desk", "desk_print_button", (dsx, dsy - 1.0 * DESK_MONITOR_SCALE), (3.4 * DESK_MONITOR_SCALE, 1.3 * DESK_MONITOR_SCALE),
    "print_button", OVER + 1, shown=False)))

# --- the kitchen counter: the coffee machine and the safe -----------------------------------

V = R.views["kitchen"]
move_coffee = V.add(R.hotspot("kitchen", "move_coffee", *at("machine"), extra=[R.move_to("kitchen", "coffee")]))
(mx, my), _ = at("machine")
k = MACHINE_SCALE
coffee2 = V.add(R.sprite("kitchen", "coffee2", *at("machine"), "machine_small_on", OVER, shown=False))
main_coffee = V.add(R.sprite("kitchen", "main_coffee", (mx + LAMP_AT[0] * k, my + LAMP_AT[1] * k), (0.3, 0.3),
                             "lamp_small", OVER + 1, shown=False))
bay_x, bay_y = mx + BAY_AT[0] * k, my + BAY_AT[1] * k
kitchen_running = V.add(R.sprite("kitchen", "kitchen_cup_running", (bay_x, bay_y + 0.05), (1.2, 1.15), "cup_running",
                                 OVER + 2, shown=False))
kitchen_full = V.add(R.sprite("kitchen", "kitchen_cup_full", (bay_x, bay_y - 0.1), (0.9, 0.9), "icon_cup2", OVER + 2,
                              shown=False))
KITCHEN_CUPBOARDS = {
    "counter_door1": (-1, ("Coffee filters, sugar lumps and a folded tea towel.", "コーヒーのフィルター、角砂糖、たたんだふきん。")),
    "counter_door2": (1, ("Clean plates, a sponge. A note: Ota washes up, as ever.", "きれいな皿とスポンジ。メモ「洗い物はいつも太田さん」。")),
}
for name, (side, said) in KITCHEN_CUPBOARDS.items():
    (x, y), (w, h) = at(name)
    reach = COUNTER_DOOR_SWING + 0.1
    # Open, a counter door stays open: all of it is what it keeps, or the door beside that.
    office_store("kitchen", name, (x + side * reach / 2, y), (w + reach, h + 0.2), at(name), said,
                 inside=(w + reach, h + 0.2, 0, 0))
R.keepsake("kitchen", "jars", *at("jars"), said=(
    "Four jars: sugar, tea, biscuits and salt. The coffee is in the machine.",
    "瓶が四つ。砂糖、紅茶、ビスケット、塩。コーヒーはマシンの中だ。"))
move_a_b_kinko = V.add(R.hotspot("kitchen", "move_a_b_kinko", *at("safe"), extra=[R.move_to("kitchen", "kinko")]))
move_a_b_kinko_open = V.add(R.hotspot("kitchen", "move_a_b_kinko_open", *at("safe"), "safe_small_open", OVER,
                                      shown=False, extra=[R.move_to("kitchen", "kinko_inside")]))

V = R.views["coffee"]
R.keepsake("coffee", "tank", *at("tank"), said=(
    "The water tank, filled to the line.", "水のタンク。線のところまで入っている。"))
move_coffee_panel = V.add(R.hotspot("coffee", "move_coffee_panel", *at("mini_panel"),
                                    extra=[R.move_to("coffee", "coffee_panel")]))
coffee_view_lit = V.add(R.sprite("coffee", "panel_lit", *at("mini_panel"), "mini_panel_on", OVER, shown=False))
door2 = V.add(R.sprite("coffee", "door2", *at("bay"), "bay_open", OVER, shown=False))
brew_light = V.add(R.hotspot("coffee", "brew_light", *at("brew_lamp"), extra=[{"type": "Sound_SE", "SE": PRESS}]))
R.say(brew_light, ("The brew light, dark. It lights when coffee runs.", "抽出ランプは消えている。コーヒーが出ると点く。"))
door3 = V.add(R.hotspot("coffee", "door3", *at("brew_lamp"), "lamp_on", OVER, shown=False,
                        extra=[{"type": "Sound_SE", "SE": PRESS}]))
R.say(door3, ("The brew light is on: the machine is doing its part.", "抽出ランプが点いている。マシンが仕事中だ。"))
(bx, by), _ = at("bay")
coffee_cup2 = V.add(R.sprite("coffee", "coffee_cup2", (bx, by - 0.2), (2.6, 2.5), "cup_running", OVER + 2, shown=False))
coffee_cup1 = V.add(R.hotspot("coffee", "coffee_cup1", (bx, by - 0.3), (2.4, 2.4), "icon_cup2", OVER + 2, shown=False,
                              # the mug taken back is the hot one: the cold one's spent icon goes
                              extra=[{"type": "Set_active", "obje": R.icon["cup1"], "state": False},
                                     {"type": "Get_item", "back": None, "item": R.icon["cup2"], "itemget": PICKUP}]))
# Until the machine is started its bay is shut, and says so; under the open bay's hotspot.
closed_bay = V.add(R.hotspot("coffee", "closed_bay", *at("bay"), extra=[{"type": "Sound_SE", "SE": "locked.wav"}]))
R.say(closed_bay, ("The cup bay is shut. The machine has not been started.", "カップ置き場は閉まっている。マシンはまだ動いていない。"),
      when="nothing")
R.say(closed_bay, ("Choose a drink first: the machine is cold and its bay is shut.",
                   "先に飲み物を選ぼう。マシンは冷えていて、カップ置き場も閉まっている。"), when="item")
R.show_with(door2, closed_bay, while_gone=True)
use_cup1 = V.add(R.hotspot("coffee", "use_cup1", *at("bay"), shown=False, extra=[{
    "type": "Use_cup1_r12", "cup1": R.icon["cup1"], "coffee_cup1": coffee_cup1, "coffee_cup2": coffee_cup2,
    "door3": door3, "main_coffee": main_coffee, "se1": "coffee.wav"}]))
R.say(use_cup1, ("The bay is open and the machine is hot: it wants a mug.", "カップ置き場が開き、マシンは温まった。マグを置こう。"),
      when="nothing")
R.say(use_cup1, ("Only a mug belongs under the spout.", "注ぎ口の下に置けるのはマグだけだ。"), when="item")
# While the coffee runs, a tap on the bay is answered: the pour is not stuck, it takes time.
pouring = coffee_cup2.add(unseen_tap("coffee", "pouring", *at("bay"), "cup_running", OVER + 3, PRESS))
R.say(pouring, ("Coffee is running into the mug. A few seconds more...", "マグにコーヒーが注がれている。あと数秒…"))
R.show_with(coffee_cup2, kitchen_running)
R.show_with(coffee_cup1, kitchen_full)

V = R.views["coffee_panel"]
coffee_panel_on = V.add(R.sprite("coffee_panel", "coffee_panel_on", *at("display"), "display_on", OVER, shown=False))
R.show_with(coffee_panel_on, coffee_view_lit)
buttons = {}
for colour in d.COFFEE_BUTTONS:
    x = COFFEE_X[colour]
    # The button's look is a face of its own under it: the last press takes the button away
    # and the face stays, so the machine still shows all its buttons.
    V.add(R.sprite("coffee_panel", "face_" + colour, (x, COFFEE_Y), (2.0, 2.0), "coffee_button_" + colour))
    b = V.add(R.hotspot("coffee_panel", "button_" + colour, (x, COFFEE_Y), (2.0, 2.0)))
    b.add(R.sprite("coffee_panel", "pressed", (x, COFFEE_Y), (2.0, 2.0), "coffee_button_%s_down" % colour, PRESSED,
                   shown=False))
    buttons[colour] = b
# The display's row of the run so far: at each place of the order, a bean of each colour,
# shown as the presses come.
run = V.add(R.group("coffee_panel", "run"))
(dx, dy), _ = at("display")
for place in range(len(d.COFFEE_ORDER)):
    for colour in d.COFFEE_BUTTONS:
        run.add(R.sprite("coffee_panel", "bean_%d_%s" % (place, colour), (dx + RUN_X[place], dy), (1.0, 1.3),
                         "run_bean_" + colour, OVER - 1, shown=False))
# The count lives on a button that never presses last: the last one destroys itself.
COUNTER = buttons[d.COFFEE_ORDER[0]]
assert d.COFFEE_ORDER[-1] != d.COFFEE_ORDER[0]
for colour, b in buttons.items():
    places = (d.positions(d.COFFEE_ORDER, colour) + [-1, -1])[:2]
    b.components.append({
        "type": "Panel_coffee_r12", "number": 0, "oknumber1": places[0], "oknumber2": places[1], "Number": COUNTER,
        "coffee_panel": b.children[0], "coffee_panel_on": coffee_panel_on, "coffee2": coffee2, "use_cup1": use_cup1,
        "door2": door2, "move_coffee_panel": move_coffee_panel, "run": run,
        "colour": d.COFFEE_BUTTONS.index(colour), "se1": PRESS, "se2": "wrong.wav"})

# --- the safe ---------------------------------------------------------------------------------

V = R.views["kinko"]
move_kinko_open = V.add(R.hotspot("kinko", "move_kinko_open", *at("safe_door"), "safe_open", OVER + 5, shown=False,
                                  extra=[R.move_to("kinko", "kinko_inside")]))
dial = V.add(R.sprite("kinko", "dial", *at("dial"), "dial", THING, extra=[{
    "type": "Animator", "trigger1": "turn_r", "degrees1": -d.TURN_DEGREES, "seconds1": 0.4,
    "trigger2": "turn_l", "degrees2": d.TURN_DEGREES, "seconds2": 0.4}, {"type": "CircleCollider2D"}]))
R.say(dial, ("It turns only by the arrows on either side.", "ダイヤルは左右の矢印で回す。"))
REST = [1, 1, 1, d.TURN_REST_ALPHA]
turn_r = V.add(R.hotspot("kinko", "turn_r", (3.4, 0.6), (1.8, 1.8), "turn_right", OVER))
turn_l = V.add(R.hotspot("kinko", "turn_l", (-3.4, 0.6), (1.8, 1.8), "turn_left", OVER))
turn_r.component("Sprite")["tint"] = REST
turn_l.component("Sprite")["tint"] = REST
# While the dial turns both buttons are gone and deaf; a tap on a button's place then flashes
# it red, so a player tapping in a rhythm sees that this turn was not taken. Under the button
# (a collider with no picture ranks below it), it goes with the button when the safe opens.
for button, picture in ((turn_r, "turn_right"), (turn_l, "turn_left")):
    R.show_with(button, V.add(R.sprite("kinko", "well_" + button.name, button.local, (2.0, 2.0), "turn_well")))
    mark = button.add(R.sprite("kinko", "not_taken", button.local, (1.8, 1.8), picture, OVER + 1, shown=False,
                               tint=[0.86, 0.24, 0.2, 0.8]))
    button.add(R.hotspot("kinko", "busy", button.local, (1.8, 1.8),
                         extra=[{"type": "Notice", "note": mark, "seconds": 0.3}]))
# The lamps over the dial, one for each turn of the combination, lit as the turns come.
turns = V.add(R.group("kinko", "turns"))
(sx, sy), _ = at("safe")
(_, door_y), _ = at("safe_door")
for k, x in enumerate(TURN_LAMP_X):
    lamp = turns.add(R.sprite("kinko", "lamp_%d" % k, (x, TURN_LAMP_Y), (0.4, 0.4), "turn_lamp", OVER, shown=False))
    # the counter's safe is its close drawing, small: its lamps light with these
    R.show_with(lamp, R.views["kitchen"].add(R.sprite(
        "kitchen", "safe_lamp_%d" % k, (sx + x * SAFE_SCALE, sy + (TURN_LAMP_Y - door_y) * SAFE_SCALE),
        (0.4 * SAFE_SCALE, 0.4 * SAFE_SCALE), "turn_lamp", OVER - 1, shown=False)))
# The handle does nothing until the dial is done, and says so.
handle = V.add(R.hotspot("kinko", "handle", (2.9, -1.3), (0.9, 1.7), extra=[{"type": "Sound_SE", "SE": "locked.wav"}]))
R.say(handle, ("It won't budge: the dial holds it. The lamps above count the turns.",
               "びくともしない。ダイヤルが止めている。上のランプが回した数を数える。"))
R.show_with(move_a_b_kinko, handle)
turn_r.components.append({"type": "Panel_kinko_r_r12", "number": 0, "dial": dial, "turn_l": turn_l, "turns": turns,
                          "se": "dial.wav", "wrong": "wrong.wav"})
turn_l.components.append({
    "type": "Panel_kinko_l_r12", "Number": turn_r, "dial": dial, "turn_r": turn_r, "move_a_b_kinko": move_a_b_kinko,
    "move_a_b_kinko_open": move_a_b_kinko_open, "move_kinko_open": move_kinko_open, "cup2": R.icon["cup2"],
    **step_in("kinko", "kinko_inside"), "turns": turns, "se1": "dial.wav", "se2": "unlock.wav", "wrong": "wrong.wav"})

V = R.views["kinko_inside"]
get_memo_b1 = V.add(R.pickup("kinko_inside", "memo_b1", (-2.0, -0.9), (1.9, 1.9), sound=PAPER))
get_paper_a = V.add(R.pickup("kinko_inside", "paper_a", (2.2, -0.9), (2.2, 2.2), sound=PAPER))
# The open safe, from its dial's view and from the counter, shows what it still holds: each
# small picture hangs under the open door and shows while its pick-up is there.
for view, door, place, scale, order in (("kinko", move_kinko_open, "safe_door", 1.0, OVER + 6),
                                       ("kitchen", move_a_b_kinko_open, "safe", SAFE_SCALE, OVER + 1)):
    (cx, cy), _ = at(place)
    for item, get in (("memo_b1", get_memo_b1), ("paper_a", get_paper_a)):
        (x, y), size = SAFE_HOLDS[item]
        R.show_with(get, door.add(R.sprite(view, "small_" + item, (cx + x * scale, cy + y * scale),
                                           (size * scale, size * scale), "icon_" + item, order)))

# --- the cabinets -----------------------------------------------------------------------------

V = R.views["cabinets"]
for key, drawer, there in (("skey_a", "drawer_a", "drawer_a"), ("skey_b", "drawer_b", "drawer_b")):
    (x, y), size = at(drawer)
    # The keyhole's colour, and its mark for a player who cannot tell the colours apart.
    colour = ("red", "teal")[key == "skey_b"]
    ja, mark_ja = {"red": ("赤", "四角"), "teal": ("青緑", "点")}[colour]
    opened = V.add(R.hotspot("cabinets", "move_cabinet_b_" + drawer[-1], (x, y - CABINET_DRAWER_DROP - CABINET_DRAWER_FRONT),
                             (size[0] + 0.3, size[1] + 0.4), drawer + "_out", OVER + 2, shown=False,
                             tap=(size[0], size[1] + 0.15, 0, 0.02),
                             extra=[R.move_to("cabinets", there)]))
    rattle = V.add(R.sprite("cabinets", "rattle_" + drawer[-1], (x, y), size, drawer + "_rattle", PRESSED, shown=False))
    lock = V.add(R.hotspot("cabinets", "use_" + key, (x, y), size, extra=[{
        "type": "Use_skey_r12", "flag": R.number[key], "skey": R.icon[key], "cabinet_b12": rattle,
        "move_cabinet_b_ab": opened, "se1": "unlock.wav", "se2": "locked.wav",
        "told": told("cabinets", "unlocked_" + drawer[-1], (
            "Click: the %s drawer unlocks and slides out." % colour, "カチッ。%sの引き出しが開いた。" % ja))}]))
    R.say(lock, ("Locked. Its keyhole is %s, marked with a %s." % (colour, d.CUES[colour]),
                 "鍵がかかっている。鍵穴は%s、%sの印。" % (ja, mark_ja)), when="nothing")
    R.say(lock, ("That does not fit the %s keyhole." % colour, "それは%sの鍵穴に合わない。" % ja), when="item")
R.keepsake("cabinets", "letter_tray", *at("letter_tray"), said=(
    "Letters waiting to be signed. None of them is yours.", "署名待ちの書類。あなた宛てのものはない。"))
R.keepsake("cabinets", "phone", *at("phone"), said=(
    "The phone is dead: no tone, no line tonight. No number will get through.",
    "電話は死んでいる。発信音もなく、夜は回線が切れている。どの番号もつながらない。"))
R.keepsake("cabinets", "whiteboard", *at("whiteboard"), said=(
    "Mr Ota's last week. Underlined: lock everything up.", "太田さん最後の週。下線つき「すべてに鍵をかける」。"))
move_door_cabinet_c_panel = V.add(R.hotspot("cabinets", "move_door_cabinet_c_panel", *at("cabinet_c"),
                                            extra=[R.move_to("cabinets", "cabinet_c_panel")]))
move_door_cabinet_c_open = V.add(R.hotspot("cabinets", "move_door_cabinet_c_open", picture="cabinet_c_open",
                                           **swung_open("cabinet_c", CABINET_C_SWING),
                                           order=OVER, shown=False, extra=[R.move_to("cabinets", "cabinet_c_inside")]))

V = R.views["cabinet_c_panel"]
move_cabinet_c_panel_open = V.add(R.hotspot("cabinet_c_panel", "move_cabinet_c_panel_open",
                                            picture="cupboard_open", **swung_open("cupboard_door", CUPBOARD_SWING),
                                            order=OVER, shown=False,
                                            extra=[R.move_to("cabinet_c_panel", "cabinet_c_inside")]))
(kx, ky), _ = at("keypad")
# The keypad's lamp, red while the cabinet is locked; with the code set it lights green a
# moment before the door opens, and the keypad says so.
KEYPAD_LAMP = (kx + 2.6, ky - 1.65)
lamp = R.keepsake("cabinet_c_panel", "keypad_lamp", KEYPAD_LAMP, (0.8, 0.8), said=(
    "The keypad's lamp: red while the cabinet is locked. The four wheels set it right.",
    "キーパッドのランプ。鍵がかかっている間は赤。4つの数字が合えば変わる。"))
keypad_lit = V.add(R.sprite("cabinet_c_panel", "keypad_lamp_lit", KEYPAD_LAMP, (0.5, 0.5), "keypad_lamp_lit", OVER + 1,
                            shown=False))
keypad_told = told("cabinet_c_panel", "keypad_set", ("Click. The lamp turns green and the tall cabinet unlocks.",
                                                     "カチッ。ランプが緑になり、背の高い棚の鍵が開いた。"))
# Open, the keypad keeps the code it was set to and takes no more turns: it says so.
keypad_done = V.add(R.hotspot("cabinet_c_panel", "keypad_done", *at("keypad"), shown=False,
                              extra=[{"type": "Sound_SE", "SE": PRESS}]))
R.say(keypad_done, ("The keypad stays at the code that opened the cabinet.", "キーパッドは棚を開けた数字のままだ。"))
cupboard = V.add(R.hotspot("cabinet_c_panel", "cupboard_door", *at("cupboard_door"), extra=[{"type": "Sound_SE", "SE": "locked.wav"}]))
R.say(cupboard, ("Locked. The keypad beside it holds it shut.", "鍵がかかっている。横のキーパッドで閉じられている。"))
R.show_with(move_door_cabinet_c_panel, cupboard)
keypad = pinned("canvas_cabinet_c", "cabinet_c_panel")
canvases.append(keypad)
digits, faces = [], []
for k, x in enumerate(WHEEL_X):
    # The wheel tapped last goes when the door opens; its face and digit are drawn apart from
    # it, under a clear tap receiver, so the keypad goes on reading the whole code.
    f = keypad.add(Obj("face_" + "abcd"[k], px(x, ky + 0.1), (140, 210), [image("room12/keypad_wheel.svg")]))
    f.add(Obj("digit", (0, -4), (130, 170), [text("0", 130, [0.169, 0.133, 0.2, 1])]))
    faces.append(f)
for k, x in enumerate(WHEEL_X):
    digits.append(keypad.add(Obj("wheel_" + "abcd"[k], px(x, ky + 0.1), (140, 210),
                                 [image(taps=True, tint=[1, 1, 1, 0])])))
for w, f in zip(digits, faces):
    w.components.append({
        "type": "Panel_cabinet_c_r12", "number": 0, "number_text": f.children[0], "Number_a": digits[0],
        "Number_b": digits[1], "Number_c": digits[2], "Number_d": digits[3],
        "move_door_cabinet_c_panel": move_door_cabinet_c_panel, "move_door_cabinet_c_open": move_door_cabinet_c_open,
        "move_cabinet_c_panel_open": move_cabinet_c_panel_open, "memo_a3": R.icon["memo_a3"],
        "lit": keypad_lit, "told": keypad_told,
        **step_in("cabinet_c_panel", "cabinet_c_inside"), "se1": "dial.wav", "se2": "unlock.wav"})

R.show_with(move_cabinet_c_panel_open, keypad_done)

V = R.views["cabinet_c_inside"]
get_remocon = V.add(R.pickup("cabinet_c_inside", "remocon", (-2.4, 0.75), (2.2, 2.2)))
get_skey_b = V.add(R.pickup("cabinet_c_inside", "skey_b", (2.4, -1.75), (1.5, 1.5)))
R.keepsake("cabinet_c_inside", "clip_tin", *at("clip_tin"), said=(
    "A tin of paper clips, and only paper clips.", "クリップの缶。中身はクリップだけだ。"))
R.keepsake("cabinet_c_inside", "binders", *at("binders"), said=(
    "Last year's accounts. Nobody has opened them since.", "去年の帳簿。それ以来だれも開いていない。"))
# The open cabinet shows what it still holds from the wall and from its keypad too: each
# small picture hangs under the open door (so it waits for the door) and shows while its
# pick-up is there. The books are drawn on the open door's picture itself.
for view, door in (("cabinets", move_door_cabinet_c_open), ("cabinet_c_panel", move_cabinet_c_panel_open)):
    for item, get in (("remocon", get_remocon), ("skey_b", get_skey_b)):
        pos, size = CABINET_C_HOLDS[view][item]
        R.show_with(get, door.add(R.sprite(view, "small_" + item, pos, size, "icon_" + item, OVER + 1)))

V = R.views["drawer_a"]
V.add(R.pickup("drawer_a", "memo_a1", (0, -0.6), (2.2, 2.2), sound=PAPER))
V = R.views["drawer_b"]
V.add(R.pickup("drawer_b", "cup1", (0, -0.6), (2.4, 2.4)))


# The machine and the printer are big enough to act on from their walls: with an item
# selected, the first tap goes close and uses it there (or says why not).
move_coffee.components.append({"type": "UseThere", "target": use_cup1, "target2": closed_bay})
move_pc.components.append({"type": "UseThere", "target": tray, "target2": None})


def main():
    # The pinned canvases sit under the close-up panel (5) and the bar (10).
    R.ui = canvases + R.ui
    return R.write()

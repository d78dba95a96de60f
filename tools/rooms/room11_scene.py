#!/usr/bin/env python3
"""Builds assets/scenes/Room11.json with the scene kit from the room's description
(rooms/room11.py: the views, items and answers). What stays here is where each thing
stands and what it is wired to; the story of the room is told in the description."""
from kit.scene import CLOSEUP_SIZE, OVER, PRESSED, THING, Obj, Room
from rooms import room11 as d
from rooms import room11_art as art

PICKUP, PRESS, SUCCESS = "pickup.wav", "press.wav", "success.wav"

R = Room(d)


def refuse(target, empty, wrong=None):
    """The kit's refusal, its empty-handed line judged just before the lock's own rule."""
    R.refuse(target, empty, wrong, before=lambda c: c["type"].endswith(("_r11", "_scope")))


R.walls(d.WALLS)
R.backs({"door": "main", "radio": "cabinet_a", "switch": "main", "cabinet_a": "main",
         "box_a": "cabinet_a", "cabinet_b": "left", "scope": "window", "painting": "picture"})
R.chrome()


def line_holder(name, said, seconds=None):
    """A line the room says at its own moment (a radio tuned, walking out), held in the main view."""
    return R.speaker("main", name, said, seconds)


# Walking in: where the player is and what they are after.
R.arrival(("A seaside cottage, its door locked. The key must be somewhere in here.",
           "海辺の小屋。ドアには鍵がかかっている。鍵はこの部屋のどこかにあるはずだ。"))

# With one driver part shown large, selecting the other and tapping the shown part joins them.
# The joining hotspots sit on the close-ups (not on the close-up objects themselves, which
# the close-up hotspot keeps referring to after the join).
JOIN = {"type": "Use_driver12_r11", "driver1": R.icon["driver1"], "driver2": R.icon["driver2"],
        "driver": R.icon["driver"], "driver1_b": R.closeup["driver1"], "driver2_b": R.closeup["driver2"],
        "driver_b": R.closeup["driver"], "se": "join.wav"}
for part, other in (("driver1", R.number["driver2"]), ("driver2", R.number["driver1"])):
    R.closeup[part].add(Obj("join", (0, 0), CLOSEUP_SIZE, [
        {"type": "UIImage", "tint": [1, 1, 1, 0]}, {**JOIN, "flag": other}, {"type": "JoinTakes", "item": other}]))

# --- the main view: door, switch box, cabinet a ---------------------------------------------

V = R.views["main"]
# The ways from the main view into its close views, hidden while the door opens so that
# the last second of the room is spent watching it.
move2 = V.add(R.group("main", "move2"))
door_main = V.add(R.sprite("main", "main", (-3.6, 0.0), (3.3, 5.2), "door_closed"))
main_door1 = V.add(R.sprite("main", "main_door1", (-3.6, 0.0), (3.3, 5.2), "door_opening", OVER, shown=False))
main_door2 = V.add(R.sprite("main", "main_door2", (-3.6, 0.0), (3.3, 5.2), "door_open", OVER + 1, shown=False))
main_switch = V.add(R.sprite("main", "main_switch", (-0.4, 0.9), (1.8, 1.3), "main_switch", OVER, shown=False))
main_switch_fitted = V.add(R.sprite("main", "main_switch_fitted", (-0.4, 0.9), (1.8, 1.3), "main_switch_fitted",
                                    OVER + 1, shown=False))
main_switch_on = V.add(R.sprite("main", "main_switch_on", (-0.4, 0.9), (1.8, 1.3), "main_switch_on", OVER + 1,
                                shown=False))
# Box a seen from across the room: its buttons lit once the moai stands in it, its drawer
# out once it opens; cabinet a's drawers as they were left.
main_box_a_lit = V.add(R.sprite("main", "main_box_a_lit", (2.9, -1.889), (1.3, 0.879), "box_a_small_lit", OVER - 1,
                                shown=False))
main_box_a_open = V.add(R.sprite("main", "main_box_a_open", (2.9, -2.095), (1.17, 0.377), "box_a_drawer", OVER + 1,
                                 shown=False))
main_drawers = [V.add(R.sprite("main", "main_drawer%d_open" % (k + 1), (5.45, y), (2.68, 0.58), "drawer_open", OVER,
                               shown=False)) for k, y in enumerate((-1.1, -1.9))]
R.keepsake("main", "clock", (1.2, 2.6), (1.25, 1.25), "clock",
           ("The clock ticks on, in no hurry. It tells the time, and nothing more.",
            "時計はのんびりと時を刻んでいる。時刻のほかは何も教えてくれない。"))
R.keepsake("main", "frame_small", (6.9, 2.2), (1.7, 1.3), "frame_small",
           ("A little picture of the island, a row of small figures standing on it.", "小さな島の絵。島の上に小さな像が並んでいる。"))
main_moai = V.add(R.sprite("main", "main_moai", (2.9, -1.74), (0.26, 0.36), "moai_small", OVER, shown=False))
move_door = R.hotspot("main", "move_door", (-3.6, 0.0), (3.3, 5.2), extra=[R.move_to("main", "door")])
move_switch = R.hotspot("main", "move_switch", (-0.4, 0.9), (1.8, 1.3), extra=[R.move_to("main", "switch")])
move2.add(move_door, move_switch,
          R.hotspot("main", "move_cabinet_a", (4.2, -0.65), (5.6, 3.9), extra=[R.move_to("main", "cabinet_a")]))

# --- the door, close ---------------------------------------------------------------------

V = R.views["door"]
# The door itself, not under `move` or `main`: its exit sequence must outlive both.
# Drawn apart from its tap area, so that the poster's own tap area can lie over it.
V.add(R.sprite("door", "door_picture", (0, 0.35), (6.2, 7.4), "door_close", THING))
door = V.add(R.hotspot("door", "door", (0, 0.35), (6.2, 7.4)))
# Its top stays clear of the banner's strip: only the lintel is up there.
door.component("BoxCollider2D").update({"size": [6.2, 6.8], "offset": [0, -0.3]})

# --- cabinet a and the radio ------------------------------------------------------------

V = R.views["cabinet_a"]
move_cabinet_a_box_a = V.add(R.hotspot("cabinet_a", "move_cabinet_a_box_a", (-3.25, -1.45), (3.4, 2.3), "box_a_small",
                                     extra=[R.move_to("cabinet_a", "box_a")]))
move_cabinet_a_box_moai = V.add(R.hotspot("cabinet_a", "move_cabinet_a_box_moai", (-3.25, -1.45), (3.4, 2.3),
                                        "box_a_small_lit", OVER, shown=False, extra=[R.move_to("cabinet_a", "moai")]))
cabinet_a_moai = V.add(R.sprite("cabinet_a", "cabinet_a_moai", (-3.25, -1.055), (0.68, 0.95), "moai_small", OVER + 1, shown=False))
V.add(R.hotspot("cabinet_a", "move_radio", (0.6, 2.0), (6.0, 3.0), extra=[R.move_to("cabinet_a", "radio")]))
# The drawers of cabinet a open and shut on a tap, and say that there is nothing in them.
DRAWERS = ((-0.65, ("Empty, but for a few grains of beach sand.", "空っぽだ。浜の砂粒が少しこぼれているだけ。")),
           (-2.0, ("Empty. It smells of cedar and the sea.", "空っぽだ。杉と海の匂いがする。")))
for k, (y, said) in enumerate(DRAWERS):
    opened = V.add(R.sprite("cabinet_a", "drawer%d_open" % (k + 1), (3.6, y), (6.0, 1.3), "drawer_open",
                            OVER + 2, shown=False))
    opened.components += [{"type": "BoxCollider2D"}, {"type": "Sound_SE", "SE": "step.wav"},
                          {"type": "Set_active", "obje": opened, "state": False}]
    R.show_with(opened, main_drawers[k])
    R.say(V.add(R.hotspot("cabinet_a", "drawer%d" % (k + 1), (3.6, y), (5.6, 1.15), extra=[
        {"type": "Sound_SE", "SE": "step.wav"}, {"type": "Set_active", "obje": opened, "state": True}])), said)

R.keepsake("cabinet_a", "vase", (5.6, 2.1), (1.6, 2.8), "vase",
           ("A vase of dry grass from the dunes.", "砂丘の枯れ草を生けた花瓶。"))

V = R.views["radio"]
radio_memo = V.add(R.pickup("radio", "memo", (-3.9, -2.55), (2.2, 1.3), picture="memo_slip", sound="paper.wav"))
radio_memo.name, radio_memo.shown = "radio_memo", False
# The memo as seen from the other views hangs under the pick-up, so it goes when it is taken.
cabinet_a_memo = radio_memo.add(R.sprite("cabinet_a", "cabinet_a_memo", (-1.35, 0.575), (1.1, 0.65), "memo_slip", OVER))
main_memo = radio_memo.add(R.sprite("main", "main_memo", (3.264, -0.334), (0.528, 0.312), "memo_slip", OVER))

CHANNEL_X = [-0.2, 2.3, 4.8]
MARK_Y = [-0.05, 0.45, 0.95, 1.45]
channels = []
for k, x in enumerate(CHANNEL_X):
    marks = [V.add(R.sprite("radio", "radio%d_%d" % (k + 1, m + 1), (x, MARK_Y[m]), (1.3, 0.36),
                          "radio_mark", OVER, shown=False)) for m in range(4)]
    push = V.add(R.hotspot("radio", "push%d" % (k + 1), (x, -1.25), (1.5, 1.0), "radio_button"))
    pressed = push.add(R.sprite("radio", "pressed", (x, -1.25), (1.5, 1.0), "radio_button_down", PRESSED, shown=False))
    channels.append((push, pressed, marks))
# Tuned, the radio lights up, here and wherever it is seen from.
tuned_from = channels[0][0]  # the channel buttons go once it is tuned
for view, name, s, (x, y), order in (("radio", "radio_on", 1.0, art.RADIO_LAMP, OVER),
                                     ("cabinet_a", "cabinet_a_radio_lit", 0.5, (0.6, 2.0), OVER - 1),
                                     ("main", "main_radio_lit", 0.24, (4.2, 0.35), OVER - 1)):
    if view == "radio":
        lit = R.sprite(view, name, (x, y), (0.7, 0.7), "radio_lamp_on", order, shown=False)
    else:
        lit = R.sprite(view, name, (x, y + 0.42 * s), (12.4 * s, 7.3 * s), "radio_lit_%s" % view, order, shown=False)
    R.views[view].add(lit)
    R.show_with(tuned_from, lit, while_gone=True)
# Its channel buttons stay pressed in, lit, as the views from afar show them, and say so.
for k, x in enumerate(CHANNEL_X):
    held = V.add(R.sprite("radio", "radio%d_set" % (k + 1), (x, -1.25), (1.5, 1.0), "radio_button_set", OVER,
                          shown=False))
    R.show_with(tuned_from, held, while_gone=True)
channels_tuned = V.add(R.hotspot("radio", "channels_tuned", (2.3, 0.35), (6.8, 4.3), shown=False))
R.say(channels_tuned, ("Tuned: the buttons stay pressed in.", "チャンネルは合った。ボタンは押し込まれたままだ。"))
R.show_with(tuned_from, channels_tuned, while_gone=True)
# Before it is tuned, its meters say how they are set.
meters = V.add(R.hotspot("radio", "meters", (2.3, 1.15), (6.8, 2.9)))
signs = [d.SIGN_NAMES[g] for g in d.RADIO_SIGNS]
signs_en = ", ".join("a " + en for (en, _), _ in signs)
R.say(meters, ("%s: a sign over each meter. Each button below adds a bar." % signs_en.capitalize(),
               "%s。メーターごとに印がある。下のボタンで一本ずつ増える。" % "、".join(ja for _, ja in signs)))
R.show_with(tuned_from, meters)
# Its speaker hisses until it is tuned, and plays after.
SPEAKER_SAYS = (("speaker", ("Only a hiss. None of its channels is tuned.", "ザーという音だけ。どのチャンネルも合っていない。"),
                 False),
                ("speaker_tuned", ("Soft music, and a slip of paper came out.", "静かな音楽。紙切れが出てきた。"), True))
for name, said, gone in SPEAKER_SAYS:
    speaker = R.keepsake("radio", name, (-3.9, 0.8), (3.6, 3.8), said=said)
    speaker.shown = not gone
    R.show_with(tuned_from, speaker, while_gone=gone)
# Tuned, it says so, and where the paper came from.
tuned_line = line_holder("radio_tuned_line", ("The radio crackles into music, and a slip of paper slides out below.",
                                              "ラジオから音楽が流れだし、下から紙切れが出てきた。"))
for k, (push, pressed, marks) in enumerate(channels):
    others = [channels[n][0] for n in range(3) if n != k]
    push.components.append({
        "type": "Panel_radio_r11", "number": 0,
        "Number1": channels[0][0], "Number2": channels[1][0], "Number3": channels[2][0],
        "radio": pressed, "radio_memo": radio_memo, "push1": others[0], "push2": others[1],
        "radio_1": marks[0], "radio_2": marks[1], "radio_3": marks[2], "radio_4": marks[3],
        "cabinet_a_memo": cabinet_a_memo, "main_memo": main_memo, "se1": "dial.wav", "se2": "radio.wav",
        "tuned": tuned_line})

# --- box a: the hollow, the moai buttons, the drawer ---------------------------------------

V = R.views["box_a"]
box_a2 = V.add(R.sprite("box_a", "box_a2", (0, 1.35), (2.3, 3.2), "hollow_flash", PRESSED, shown=False))
hollow = V.add(R.hotspot("box_a", "hollow", (0, 1.35), (2.0, 2.8), "hollow", extra=[{
    "type": "Use_moai_r11", "moai": R.icon["moai"], "maincamera": R.camera, "box_a2": box_a2,
    "move_cabinet_a_box_a": move_cabinet_a_box_a, "move_cabinet_a_box_moai": move_cabinet_a_box_moai,
    "cabinet_a_moai": cabinet_a_moai, "main_moai": main_moai, "se1": "place.wav", "se2": "wrong.wav"}]))
refuse(hollow, ("A hollow the shape of a small stone head. Something could stand in it.",
                "小さな石の頭の形のくぼみ。何かをここに立てるようだ。"),
       ("That is not the shape of the hollow.", "くぼみの形に合わない。"))
R.show_with(move_cabinet_a_box_moai, main_box_a_lit)

R.keepsake("box_a", "sockets", (0, -1.35), (7.0, 1.5), said=(
    "Three round buttons, dark and sunk into the stone. They will not press yet.",
    "石に埋まった丸いボタンが三つ。暗く、まだ押せない。"))

V = R.views["moai"]
R.say(V.add(R.hotspot("moai", "moai_standing", (0, 1.35), (2.0, 2.8))),
      ("The little moai stands firm in its hollow.", "小さなモアイがくぼみにしっかり立っている。"))
# The drawer slides open right here, the key in it, so the key takes one tap.
move_box_a_open = V.add(R.sprite("moai", "move_box_a_open", (0, -1.4), (9.0, 2.9), "box_a_drawer", OVER, shown=False))
move_box_a_open.add(R.pickup("moai", "key", (0.2, -1.1), (1.4, 1.4), order=OVER + 2))
# Open, it takes the taps meant for the buttons it covers, which have nothing more to do.
move_box_a_open.components.append({"type": "BoxCollider2D"})
R.say(move_box_a_open, ("The stone drawer stands open.", "石の引き出しが開いている。"))
# Cabinet a and the main wall show the drawer out too.
cabinet_a_box_open = R.views["cabinet_a"].add(R.sprite("cabinet_a", "cabinet_a_box_a_open", (-3.25, -1.99),
                                                       (3.06, 0.99), "box_a_drawer", OVER + 2, shown=False))
R.show_with(move_box_a_open, cabinet_a_box_open)
R.show_with(move_box_a_open, main_box_a_open)
# Its lid's marks, all lit, in both views from outside, as the close-up shows them.
for view, (x, y), k in (("cabinet_a", (-3.25, -1.45), 1.0), ("main", (2.9, -1.889), 1.3 / 3.4)):
    marks = R.views[view].add(R.sprite(view, view + "_box_a_marks", (x, y + art.BOX_A_LID_Y * k), (2.0 * k, 0.2 * k),
                                       "box_a_small_marks_lit", OVER + 2, shown=False))
    R.show_with(move_box_a_open, marks)
# The only way out of the buttons, and it wipes a half-entered order. Once the box opens
# the drawer is the way on, and this button goes.
leave = R.arrows["moai"].add(R.arrow("moai", "back", "cabinet_a"))
# Each button's positions in the statues' order; -1 pads a button with fewer than three
# (the count is never -1).
MOAI_BUTTONS = [("red", -2.6), ("teal", 0), ("gold", 2.6)]
moai_buttons = {}
for colour, x in MOAI_BUTTONS:
    positions = (d.positions(d.MOAI_ORDER, colour) + [-1, -1, -1])[:3]
    b = V.add(R.hotspot("moai", "button_" + colour, (x, -1.35), (1.7, 1.7), "moai_button_" + colour))
    b.add(R.sprite("moai", "pressed", (x, -1.35), (1.7, 1.7), "moai_button_%s_down" % colour, PRESSED, shown=False))
    moai_buttons[colour] = (b, positions)
# How much of the order is entered: a mark lit on the box's lid for each right press.
entered = V.add(R.group("moai", "entered"))
for k, x in enumerate(art.MOAI_MARK_X):
    entered.add(R.sprite("moai", "mark%d" % (k + 1), (x, art.MOAI_MARK_Y), (0.4, 0.4), "moai_mark", OVER,
                         shown=False))
# The count lives on a button that never presses last: the last one destroys itself.
COUNTER = moai_buttons["teal"][0]
box_a_line = line_holder("box_a_open_line", ("The statues' order: a stone drawer grinds open below the buttons.",
                                              "像の順番どおり。ボタンの下で石の引き出しがゴトリと開いた。"))
for colour, (b, positions) in moai_buttons.items():
    b.components.append({
        "type": "Panel_box_a_r11", "number": 0, "oknumber1": positions[0], "oknumber2": positions[1],
        "oknumber3": positions[2], "Number": COUNTER, "moai": b.children[0], "entered": entered, "arrow": leave,
        "scope": R.icon["scope"], "move_box_a_open": move_box_a_open, "se1": PRESS, "se2": SUCCESS,
        "opened": box_a_line})
leave.components[-1] = {"type": "Move_moai_cabinet_a", "maincamera": R.camera, "Number": COUNTER, "entered": entered}
# Once the box is open its buttons' back button is gone; a plain one takes its place.
back_after = R.arrow("moai", "back", "cabinet_a")
back_after.name, back_after.shown = "back_open", False
R.arrows["moai"].add(back_after)
R.show_with(move_box_a_open, back_after)

# --- the switch box -------------------------------------------------------------------------

V = R.views["switch"]
switch2 = V.add(R.sprite("switch", "switch2", (-1.9, 0.5), (2.4, 2.4), "switch_bare", THING, shown=False))
switch_fitted = V.add(R.sprite("switch", "switch_fitted", (-1.9, 0.5), (2.4, 2.4), "switch_fitted", THING,
                               shown=False))
switch3 = V.add(R.sprite("switch", "switch3", (-1.9, 0.5), (2.4, 2.4), "switch_on", THING, shown=False))
door2 = V.add(R.sprite("switch", "door2", (2.0, 0.4), (2.8, 3.6), "hatch_closed", THING, shown=False))
door3 = V.add(R.sprite("switch", "door3", (2.0, 0.4), (2.8, 3.6), "hatch_open", THING, shown=False))
door3.add(R.pickup("switch", "skey", (2.1, -0.5), (1.2, 1.2)))
# The card stays in the hatch: a clue to read, not a thing to take.
R.say(door3.add(R.hotspot("switch", "card", (2.1, 1.25), (2.0, 0.95), order=OVER, extra=[
    {"type": "Sound_SE", "SE": "paper.wav"}])),
      ("A card glued inside the hatch: three coloured dots, each with its own mark. Something in this room "
       "must light up like that.",
       "小扉の内側に貼りつけたカード。印のついた三つの色の点。この部屋のどこかに、こんなふうに光るものがあるはずだ。"))
use_knob = switch2.add(R.hotspot("switch", "use_knob", (-1.9, 0.5), (2.0, 2.0), extra=[{
    "type": "Use_knob_r11", "knob": R.icon["knob"], "switch2": switch2, "fitted": switch_fitted, "se": "place.wav",
    "fitted_line": line_holder("knob_fitted_line", ("The knob fits onto the switch. It points at OFF.",
                                                    "つまみがスイッチにはまった。「OFF」を指している。"))}]))
refuse(use_knob, ("A bare switch: its knob is missing.", "むき出しのスイッチ。つまみがない。"),
       ("That will not fit onto the switch.", "それはスイッチにはまらない。"))
# Fitted, the knob points at OFF; a tap turns it to ON, and the hatch it is wired to opens.
# The line comes first, so it is said before the tap hides the knob it was said by.
R.say(switch_fitted, ("Click: the knob turns to ON, and the little hatch beside it springs open.",
                      "カチッ。つまみが「ON」に回り、となりの小扉がぱっと開いた。"))
switch_fitted.components += [{"type": "BoxCollider2D"}, {"type": "Sound_SE", "SE": "switch.wav"},
                             {"type": "Set_active", "obje": door2, "state": False},
                             {"type": "Set_active", "obje": door3, "state": True},
                             {"type": "Set_active", "obje": switch3, "state": True},
                             {"type": "Set_active", "obje": switch_fitted, "state": False}]
R.show_with(switch_fitted, main_switch_fitted)
# The knob, turned, stays where it is.
switch3.components += [{"type": "BoxCollider2D"}]
R.say(switch3, ("The knob is turned to ON, and it stays there.", "つまみは「ON」に回してある。もう動かさなくていい。"))
# The shut hatch says what opens it.
door2.components += [{"type": "BoxCollider2D"}]
R.say(door2, ("The little hatch will not open by hand. It is wired to the switch.",
              "小扉は手では開かない。スイッチにつながっている。"))
R.show_with(door3, main_switch_on)
cover = V.add(R.hotspot("switch", "cover", (0, 0.45), (7.6, 5.3), "switch_cover", OVER, extra=[{
    "type": "Use_driver_r11", "driver": R.icon["driver"], "switch2": switch2, "door2": door2,
    "main_switch": main_switch, "se": "unlock.wav",
    "opened": line_holder("cover_off_line", ("The screws come out and the cover lifts off: a bare switch, a little hatch.",
                                             "四本のネジが外れ、ふたが取れた。むき出しのスイッチと小扉がある。"))}]))
# Its lines keep to one row, so that their strip stays clear of the box's top edge.
refuse(cover, ("Four screws hold the cover shut. Its plate: a switch wired to a little hatch.",
               "ふたは四本のネジで留めてある。板にはスイッチと小扉をつなぐ図。"),
       ("That will not turn the screws.", "それではネジは回せない。"))

# --- the left wall and cabinet b ----------------------------------------------------------------

V = R.views["left"]
move_cabinet_b_open = V.add(R.hotspot("left", "move_cabinet_b_open", (-3.2, 0.1), (4.2, 5.4), "cabinet_b_open", OVER,
                                    shown=False, extra=[R.move_to("left", "cabinet_b")]))
cabinet_b_doors = V.add(R.sprite("left", "cabinet_b_doors", (-3.2, 0.1), (6.6, 5.6), "cabinet_b_doors", OVER,
                                 shown=False))
R.show_with(move_cabinet_b_open, cabinet_b_doors)
cabinet_b = V.add(R.hotspot("left", "cabinet_b", (-3.2, 0.1), (4.2, 5.4), "cabinet_b_closed", THING, extra=[{
    "type": "Use_skey_r11", "skey": R.icon["skey"], "move_cabinet_b_open": move_cabinet_b_open, "se": "unlock.wav"}]))
refuse(cabinet_b, ("Locked. The keyhole is a small one.", "鍵がかかっている。小さな鍵穴だ。"),
       ("That does not fit the small keyhole.", "その小さな鍵穴には合わない。"))
V.add(R.pickup("left", "driver1", (3.0, 0.55), (1.3, 1.3)))
R.keepsake("left", "globe", (2.2, 3.27), (0.9, 0.95), "globe",
           ("A globe. Someone marked a tiny island in the ocean.", "地球儀。大海の小さな島に印がついている。"))
R.keepsake("left", "book_leaning", (1.825, 0.5), (0.9, 1.05), "book_leaning",
           ("A tide table, years out of date.", "何年も前の潮見表。"))
for name, pos, size in (("books_top", (2.85, 1.9), (3.2, 1.0)), ("books_middle", (4.65, 0.55), (0.9, 1.2)),
                        ("books_bottom", (2.85, -1.0), (3.2, 1.0))):
    R.keepsake("left", name, pos, size, said=(
        "Sea charts and bird books. Nothing tucked between them.", "海図と鳥の本。間には何も挟まっていない。"))

V = R.views["cabinet_b"]
# The box opens right here with the moai lying in it, so the moai takes one tap.
move_box_b_open = V.add(R.sprite("cabinet_b", "move_box_b_open", (-0.6, -0.55), (7.6, 4.2), "box_b_open", OVER, shown=False))
get_moai = move_box_b_open.add(R.pickup("cabinet_b", "moai", (-0.6, -0.6), (1.25, 1.75), picture="moai_small",
                                        order=OVER + 2))
# Open, it takes the taps meant for the lamps and buttons it covers, which are done.
move_box_b_open.components.append({"type": "BoxCollider2D"})
R.say(move_box_b_open, ("The box stands open, lined with teal velvet.", "箱は開いていて、中は青緑のビロード張りだ。"))
LAMP_X = [-3.0, -0.6, 1.8]
lamps = [V.add(R.sprite("cabinet_b", "color%d" % (k + 1), (x, 0.25), (1.5, 1.5), "lamp", THING, tint=[1, 1, 1, 1]))
         for k, x in enumerate(LAMP_X)]
# Each lamp colour shows its mark over the lamp, so the colours read without colour vision.
for k, x in enumerate(LAMP_X):
    for colour, shape in d.LAMP_CUES.items():
        if shape:
            mark = V.add(R.sprite("cabinet_b", "color%d_%s" % (k + 1, shape), (x, 0.25), (1.5, 1.5),
                                  "lamp_mark_" + shape, THING + 1, shown=False))
            R.show_with(lamps[k], mark, tint=colour)
# The lamps themselves say where their colour comes from.
for lamp in lamps:
    lamp.components.append({"type": "BoxCollider2D"})
    R.say(lamp, ("Each lamp takes its colour from the button below it.", "ランプの色は下のボタンで変わる。"))
box_b_line = line_holder("box_b_open_line", ("The lamps match the card: the box's lid clicks open.",
                                              "ランプがカードと同じになり、箱のふたがカチリと開いた。"))
for k, x in enumerate(LAMP_X):
    b = V.add(R.hotspot("cabinet_b", "button%d" % (k + 1), (x, -1.5), (1.5, 0.9), "lamp_button"))
    pressed = b.add(R.sprite("cabinet_b", "pressed", (x, -1.5), (1.5, 0.9), "lamp_button_down", PRESSED, shown=False))
    b.components.append({
        "type": "Panel_box_b_r11", "button": pressed, "color": lamps[k], "color1": lamps[0],
        "color2": lamps[1], "color3": lamps[2], "move_box_b_open": move_box_b_open,
        "se1": "lamp.wav", "se2": SUCCESS, "opened": box_b_line})
# The scope lies on the bottom shelf (its top at y = -2.75), level, as the wall's view shows it.
# It lies well left of the back arrow.
get_scope = V.add(R.pickup("cabinet_b", "scope", (4.3, -2.75 + 0.4), (2.6, 0.8), picture="scope_lying"))
R.keepsake("cabinet_b", "shelf_things", (-5.85, 2.8), (2.0, 1.3), "shelf_things",
           ("Spare fuses and a tin of matches.", "予備のヒューズとマッチの缶。"))

# Cabinet b seen from the wall shows what has happened inside it.
V = R.views["left"]
box_b_small_open = V.add(R.sprite("left", "box_b_small_open", (-3.45, -0.45), (2.4, 1.1), "box_b_small_open",
                                  OVER + 1, shown=False))
scope_gone = V.add(R.sprite("left", "scope_gone", (-1.98, -0.9), (0.8, 0.4), "cabinet_shelf", OVER + 1, shown=False))
R.show_with(move_box_b_open, box_b_small_open)
R.show_with(get_scope, scope_gone, while_gone=True)

# --- the window and the scope -------------------------------------------------------------------

V = R.views["window"]
window = V.add(R.hotspot("window", "window", (0, 0.875), (7.2, 4.35), extra=[{"type": "Move_window_scope",
                                                                             "maincamera": R.camera}]))
refuse(window, ("The island is too far to make out what stands on it.",
                "遠くの島。何かが立っているが、ここからでは小さすぎる。"))
window.component("Move_window_scope")["wrong"] = R.note(
    "note_window_item", "That will not bring the island any nearer.", "それでは島は近くならない。")
for sgn in (-1, 1):
    R.keepsake("window", "curtain_" + ("left" if sgn < 0 else "right"), (sgn * 4.65, 0.75), (1.5, 5.5), said=(
        "Heavy curtains that smell of salt.", "潮の香りがする厚いカーテン。"))
# The sill is thin: its tap area takes in the window frame's foot above it, and the
# radiator's top edge keeps to the radiator's drawing, so that both take a finger.
R.keepsake("window", "sill", (0, -1.68), (7.7, 0.26), tap=(7.7, 0.64, 0, 0.06), said=(
    "The sill is warm from the sun. From here the island looks very small.",
    "窓枠は日に温まっている。ここからだと島はとても小さく見える。"))
R.keepsake("window", "radiator", (0, -2.2), (4.5, 0.8), "radiator",
           ("The radiator is cold.", "ヒーターは冷たい。"), tap=(4.5, 0.66, 0, -0.07))

# --- the picture wall, the picture and what lies behind it -------------------------------------

V = R.views["picture"]
V.add(R.hotspot("picture", "move_painting", (0, 1.1), (5.0, 3.6), extra=[R.move_to("picture", "painting")]))
V.add(R.pickup("picture", "driver2", (5.5, -0.3), (1.1, 1.1)))
R.keepsake("picture", "pot", (5.6, -1.75), (2.0, 1.8), said=("A potted plant. Its soil is soft and damp.",
                                                           "鉢植え。土はやわらかく湿っている。"))
R.keepsake("picture", "sofa", (-3.6, -1.75), (6.2, 1.4), said=("A worn sofa. Nothing has slipped down its sides.",
                                                              "使い込んだソファ。すき間には何も落ちていない。"))
R.keepsake("picture", "cushion", (-4.9, -1.5), (1.5, 1.0), "cushion",
           ("A soft cushion. Nothing under it but crumbs.", "やわらかいクッション。下にはパンくずだけ。"))
R.keepsake("picture", "lamp_shade", (-7.1, 2.35), (1.5, 1.2), "lamp_shade",
           ("The floor lamp gives a warm light.", "フロアランプがあたたかく灯っている。"))

V = R.views["painting"]
# The picture swings open right here, the knob in the hole behind it, so the knob takes one tap.
move_pict_open = V.add(R.sprite("painting", "move_pict_open", (0, 0.6), (10.4, 6.4), "painting_open", OVER,
                                shown=False))
move_pict_open.components.append({"type": "BoxCollider2D"})
R.say(move_pict_open, ("The picture hangs open on its hinge, over a hole in the wall.",
                       "絵は蝶番で開いたまま。裏の壁に穴がある。"))
R.keepsake("painting", "canvas", (0, 1.0), (8.6, 5.0), said=(
    "A sunny hill by the sea. The frame is hinged on one side.", "海辺の晴れた丘の絵。額の片側に蝶番がある。"))
# Each gem's positions in the memo's order.
GEMS = [("triangle", -2.6), ("circle", 0), ("square", 2.6)]
gems = {}
for shape, x in GEMS:
    positions = d.positions(d.GEM_ORDER, shape)
    g = V.add(R.hotspot("painting", "gem_" + shape, (x, -1.8), (1.25, 1.25), "gem_" + shape))
    g.add(R.sprite("painting", "pressed", (x, -1.8), (1.25, 1.25), "gem_%s_down" % shape, PRESSED, shown=False))
    gems[shape] = (g, positions)
PICT_COUNTER = gems["triangle"][0]  # the square presses last and destroys itself
pict_line = line_holder("pict_open_line", ("The gems click in the memo's order, and the picture swings open on its hinge.",
                                           "メモの順に宝石が鳴り、絵が蝶番でぱっと開いた。"))
for shape, (g, positions) in gems.items():
    g.components.append({
        "type": "Panel_pict_r11", "number": 0, "oknumber1": positions[0], "oknumber2": positions[1],
        "Number": PICT_COUNTER, "pict": g.children[0], "memo": R.icon["memo"],
        "move_pict_open": move_pict_open, "se1": PRESS, "se2": SUCCESS, "opened": pict_line})

# The picture wall shows the picture swung open once it is.
V = R.views["picture"]
picture_open = V.add(R.sprite("picture", "picture_open", (0, 0.95), (5.6, 4.3), "picture_open_small", OVER + 1,
                              shown=False))
R.show_with(move_pict_open, picture_open)

# The knob lies on the hollow's floor, in the picture's close-up and on the picture wall
# alike, until it is taken.
KNOB_SIZE = 1.5  # in the close-up
painting_w = art.opened_hollow(*art.PAINTING_OPEN)[2]


def knob_at(opened):
    """Where the knob lies in the hollow of the picture opened as `opened`, and its size."""
    x, y, w, h = art.opened_hollow(*opened)
    size = KNOB_SIZE * w / painting_w
    return (x, y - h / 2 + 0.5 * size), (size, size)


get_knob = move_pict_open.add(R.pickup("painting", "knob", *knob_at(art.PAINTING_OPEN), order=OVER + 2))
knob_seen = picture_open.add(R.sprite("picture", "picture_knob", *knob_at(art.PICTURE_OPEN), "icon_knob", OVER + 2))
R.show_with(get_knob, knob_seen)

# The poster on the door: its own line to empty hands; an item in hand is tried on the door.
poster = R.views["door"].add(R.hotspot("door", "poster", (-0.3, 1.95), (4.0, 3.0)))
R.say(poster, ("A seaside poster: gulls over the sea, boats on it, fish under it, and a music note in the sky.",
               "海辺のポスター。海の上にカモメ、海にボート、海の中に魚。空には音符がひとつ。"), when="nothing")
poster.components.append({"type": "UseThere", "target": door, "target2": None})

# --- the exit ------------------------------------------------------------------------------

door.components.append({
    "type": "Open_door_r11", "maincamera": R.camera, "move": R.move, "move2": move2, "key": R.icon["key"],
    "main": door_main, "main_door1": main_door1, "main_door2": main_door2,
    "se1": "unlock.wav", "se2": "door.wav", "chime": SUCCESS,
    "out": line_holder("exit_line", ("The door swings wide on sea air and daylight. You're out!",
                                     "ドアが大きく開き、潮風と日の光が差しこむ。脱出成功！"), 3.0)})
refuse(door, ("Locked: it needs a big key. A seaside poster is pinned to it.",
              "鍵がかかっている。大きな鍵が要る。海辺のポスターが貼ってある。"),
       ("That does not fit the door's lock.", "それはドアの鍵穴に合わない。"))
# The door, the switch box and box a are big enough to act on from the view outside them:
# with an item selected, the first tap goes close and tries the item there.
for way, target, then in ((move_door, door, None), (move_switch, cover, use_knob),
                          (move_cabinet_a_box_a, hollow, None)):
    way.components.append({"type": "UseThere", "target": target, "target2": then})


def main():
    return R.write()

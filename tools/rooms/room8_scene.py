#!/usr/bin/env python3
"""Builds assets/scenes/Room8.json with the scene kit from the room's description
(rooms/room8.py: the views, items and answers). What stays here is where each thing
stands and what it is wired to; the story of the room is told in the description."""
from types import SimpleNamespace

from kit.scene import CLOSEUP_AT, DARK, OVER, PRESSED, THING, Obj, Room, image, text
from rooms import room8 as d
from rooms import room8_art as art

PICKUP, PRESS, SUCCESS, UNLOCK = "pickup.wav", "press.wav", "success.wav", "unlock.wav"

R = Room(d)
R.walls(d.WALLS)
R.backs({"pict": "main", "pict_open": "main", "marks": "main", "marks_open": "main",
         "b_panel": "shelf", "shelf_b": "shelf", "c_panel": "shelf", "shelf_c": "shelf",
         "a_panel": "shelf", "box_a": "shelf"})
R.chrome()
icon, closeup = R.icon, R.closeup


def pressed_look(button, view, pos, size, picture):
    """The pressed picture of a button whose own component has none, flashed on each tap."""
    p = button.add(R.sprite(view, "pressed", pos, size, picture, PRESSED, shown=False))
    button.components.append({"type": "Pressed_picture", "pressed": p})
    return p


# --- the bar and the close-up panel: two batteries side by side, the remote's back --------

# The two batteries share a slot: each takes one half of it, so the bar shows how many are held.
for name, x, big_x in (("battery1", -34, -120), ("battery2", 34, 120)):
    icon[name].local, icon[name].size = (x, 0), (68, 108)  # clear of the slot's frame
    closeup[name].local, closeup[name].size = (big_x, CLOSEUP_AT[1]), (235, 470)
R.itemabout.update({"battery1": icon["battery1"], "battery2": icon["battery2"]})
# Side by side, the batteries share one caption under the panel's middle, true of one or two.
BATTERY = SimpleNamespace(title=("Battery", "電池"), line=("Something in this room must run on these.",
                                                         "この部屋の何かがこれで動くはずだ。"))
holders = []
for name in ("battery1", "battery2"):
    holder = R.canvas_itemabout.add(Obj(name + "_caption", CLOSEUP_AT))
    R.caption(holder, BATTERY)
    R.show_with(closeup[name], holder)
    holders.append(holder)
R.show_with(closeup["battery1"], holders[1].children[0], while_gone=True)
R.canvas_itemabout.add(Obj("batteries", components=[
    {"type": "SideBySide", "left": closeup["battery1"], "right": closeup["battery2"], "gap": 240}]))
# The remote's other faces say what they show: its back, and its batteries in.
R.caption(closeup["remocon2"], SimpleNamespace(title=("Remote control", "リモコン"),
                                              line=("Its back, with a battery cover.",
                                                    "裏側。電池のふたがある。")))
R.caption(closeup["remocon4"], next(it for it in d.ITEMS if it.name == "remocon_battery"))
# Cover off, it still says what it is, and what it wants.
R.caption(closeup["remocon3"], SimpleNamespace(title=("Remote control", "リモコン"),
                                              line=("Cover off: it takes two batteries.", "ふたが外れた。電池が二本入る。")))

# The remote shown large turns over and opens its battery cover; tapping it again goes on.
remocon1_b, remocon2_b, remocon3_b, remocon4_b = (closeup[n] for n in ("remocon", "remocon2", "remocon3", "remocon4"))
TURN = {"type": "Change_item", "flag2": R.number["remocon"], "item1": None, "item2": None, "itemsound": "switch.wav"}
change_remocon1 = remocon1_b.add(Obj("change_remocon1", (0, 0), (600, 600), [
    image(taps=True, tint=[1, 1, 1, 0]), {**TURN, "item1_b": remocon1_b, "item2_b": remocon2_b}]))
remocon2_b.add(Obj("change_remocon2", (0, 0), (600, 600), [
    image(taps=True, tint=[1, 1, 1, 0]), {**TURN, "item1_b": remocon2_b, "item2_b": remocon3_b}]))
use_battery = remocon3_b.add(Obj("use_battery", (0, -40), (300, 420), [image(taps=True, tint=[1, 1, 1, 0]), {
    "type": "Use_battery_r8", "battery1": icon["battery1"], "battery2": icon["battery2"],
    "remocon3_b": remocon3_b, "remocon4_b": remocon4_b, "remocon": icon["remocon"],
    "remocon_battery": icon["remocon_battery"], "change_remocon1": change_remocon1, "se": "place.wav"},
    {"type": "JoinTakes", "item": R.number["battery1"]}, {"type": "JoinTakes", "item": R.number["battery2"]}]))
# After the rule that takes both: one battery alone, or anything else, is told what it wants.
R.say(use_battery, ("It takes two batteries: one will not do.", "電池は二本いる。一本では足りない。"), when="item")
# A battery shown large takes the remote's selection the same way: both go in, cover or not.
for name, other in (("battery1", "battery2"), ("battery2", "battery1")):
    R.join_either_way("remocon", name, use_battery, other=remocon3_b, beside=closeup[other])

# The water poured on the bulb shown large.
use_water = closeup["plant1"].add(Obj("use_water", (0, 0), (600, 600), [image(taps=True, tint=[1, 1, 1, 0]), {
    "type": "Use_water_r8", "water": icon["water"], "plant1": icon["plant1"], "plant1_b": closeup["plant1"],
    "plant2": icon["plant2"], "plant2_b": closeup["plant2"], "se": "join.wav"}]))
R.join_either_way("plant1", "water", use_water)

# --- the door wall: the exit, the padlocked picture, the side table ------------------------

V = R.views["main"]
# The ways into the picture's close views, hidden while the door opens.
move2 = V.add(R.group("main", "move2"))
door2 = V.add(R.sprite("main", "door2", (-1.75, 0.35), (0.62, 0.95), "reader_green", OVER, shown=False))
door = V.add(R.hotspot("main", "door", (-4.3, 0.0), (3.3, 5.2), "door_closed"))
# The door swung open on daylight, seen from the door wall before the view goes to it.
door_open_near = V.add(R.sprite("main", "door_open_near", (-4.3, 0.0), (3.3, 5.2), "door_open_near", OVER,
                                shown=False))
move_pict_lock = move2.add(R.hotspot("main", "move_pict_lock", (2.2, 1.25), (3.6, 2.7), "pict_small_locked",
                                     extra=[R.move_to("main", "pict")]))
move_pict_open = move2.add(R.hotspot("main", "move_pict_open", (2.2, 1.25), (5.0, 2.7), "pict_small_open", OVER,
                                     shown=False, extra=[R.move_to("main", "pict_open")]))
pict_panel_open1 = V.add(R.sprite("main", "pict_panel_open1", (2.2, 1.25), (5.0, 2.7), "pict_small_panel_open",
                                  OVER + 1, shown=False))
V.add(R.pickup("main", "battery1", (5.6, -0.62), (1.1, 0.55), picture="battery_lying", tap=(1.1, 0.7)))
# The card opens the door from its reader as from the door itself.
reader = V.add(R.hotspot("main", "reader", (-1.75, 0.35), (0.8, 1.1), tap=(1.2, 1.4)))
R.keepsake("main", "hook", (-7.3, 1.7), (0.8, 0.8), tap=(1.4, 1.4),
           said=("An empty coat hook. Whoever hung a coat here took it with them.",
                 "空のコート掛け。ここにコートを掛けた人は、持って出ていった。"))
R.keepsake("main", "clock", (6.2, 2.4), (1.3, 1.5),
           said=("A gilt sunburst clock, ticking away. It is only for show.", "金色の太陽の形の時計。ただの飾りだ。"))
R.keepsake("main", "side_table", (5.6, -1.85), (2.4, 1.5),
           said=("A little side table by the door.", "ドアのそばの小さなテーブル。"))

V = R.views["exit"]
main_door = V.add(R.sprite("exit", "main_door", (0, 0.7), (6.0, 7.2), "door_open", OVER, shown=False))

# --- the picture, close, and what lies behind it ----------------------------------------------

V = R.views["pict"]
pict_closed = V.add(R.hotspot("pict", "pict_closed", (0, 0.55), (8.4, 5.6), "pict_closed"))
R.say(pict_closed, ("The padlock below holds the frame shut.", "額は動かない。下の南京錠で留められている。"))
move_lock_open = V.add(R.hotspot("pict", "move_lock_open", (0, 0.5), (11.2, 6.0), "pict_swung", OVER + 1,
                                 shown=False, extra=[R.move_to("pict", "pict_open")]))
padlock = V.add(R.hotspot("pict", "use_skey", (0, -1.7), (1.3, 1.5), "padlock", OVER, extra=[{
    "type": "Use_skey_r8", "skey": icon["skey"], "move_lock_open": move_lock_open,
    "move_pict_open": move_pict_open, "move_pict_lock": move_pict_lock, "se": UNLOCK,
    "opened": R.note("note_padlock_open", "Click: the padlock springs open and the picture swings aside.",
                     "カチッ。南京錠が外れ、絵が横に開いた。")}]))
# Swung open, the picture is drawn only as it hangs open, not also shut behind.
R.show_with(move_lock_open, pict_closed, while_gone=True)
R.say(padlock, ("A small padlock. It needs a small key.", "小さな南京錠。小さな鍵がいる。"), when="nothing")
R.say(padlock, ("That doesn't fit the padlock.", "それは南京錠に合わない。"), when="item")
# The padlock is big enough to try a key on from the door wall: with an item selected, the
# first tap on the picture goes close and tries it there.
move_pict_lock.components.append({"type": "UseThere", "target": padlock, "target2": None})

V = R.views["pict_open"]
move_pict_open_panel = V.add(R.hotspot("pict_open", "move_pict_open_panel", (0.6, 0.5), (5.2, 3.8), "little_door",
                                       extra=[R.move_to("pict_open", "marks")]))
pict_open2 = V.add(R.sprite("pict_open", "pict_open2", (0.6, 0.5), art.LITTLE_DOOR_OPEN_SIZE, "little_door_open", OVER,
                            shown=False))
move_pict_open_panel_open = V.add(R.hotspot("pict_open", "move_pict_open_panel_open", (0.6, 0.5), (5.2, 3.8),
                                            shown=False, extra=[R.move_to("pict_open", "marks_open")]))

# The picture's close view shows the little door open once the dials have opened it.
pict_swung_open = R.views["pict"].add(R.sprite("pict", "pict_swung_open", (0, 0.5), (11.2, 6.0), "pict_swung_open",
                                               OVER + 2, shown=False))
R.show_with(pict_open2, pict_swung_open)

# Nothing is used on the little door: an item tried on it is told so as the view goes close.
R.say(move_pict_open_panel, ("No keyhole here: its four dials turn by hand.", "鍵穴はない。四つのダイヤルを手で回す。"),
      when="item")

R.keepsake("pict_open", "picture_back", (-4.0, 0.5), (2.8, 5.2),
           said=("The picture, swung aside on its hinge.", "蝶番で横に開いた絵。"))

V = R.views["marks_open"]
get_plant1 = V.add(R.pickup("marks_open", "plant1", (0, -1.12), (2.0, 2.0)))  # its roots on the shelf
get_plant1.shown = False

V = R.views["marks"]
DIAL_X = [-4.8, -1.6, 1.6, 4.8]
dials = []
for k, x in enumerate(DIAL_X):
    dial = V.add(R.hotspot("marks", "dial%d" % (k + 1), (x, 0.45), (2.6, 2.6), "mark_dial"))
    marks = {m: dial.add(R.sprite("marks", "mark_" + m, (x, 0.45), (1.7, 1.7), "mark_" + d.MARKS[m], OVER,
                                  shown=(m == d.MARK_START[k]))) for m in d.MARKS}
    pressed_look(dial, "marks", (x, 0.45), (2.6, 2.6), "mark_dial_down")
    dials.append((dial, marks))
# The little door's four windows show the dials' marks as they are set, from each view that
# shows the door shut: behind the picture, the picture's close view, and the door wall. Each
# is (view, the picture they lie on, the door's centre and width as drawn, order).
for view, parent, (cx, cy), w, order in (
        ("pict_open", move_pict_open_panel, (0.6, 0.5), 5.0, THING + 1),
        ("pict", move_lock_open, (0.6, 0.5), 5.0, OVER + 1),
        ("main", move_pict_open, (2.2 + 0.6 * 3.5 / 8, 1.25 + 0.1 - 0.15 * 3.5 / 8), 5.0 * 3.5 / 8, OVER)):
    for k, (dial, marks) in enumerate(dials):
        at, size = (cx + (k - 1.5) * w * 0.22, cy), (w * 0.15, w * 0.15)
        for m, picture in marks.items():
            R.show_with(picture, parent.add(R.sprite(view, "window%d_%s" % (k + 1, m), at, size,
                                                     "mark_" + d.MARKS[m], order)))
# Behind the picture, from its close view as from the view behind it, a dial's window is big
# enough to press: the tap on it goes to the dials and turns that dial at once.
for view, parent, (cx, cy), w in (("pict_open", move_pict_open_panel, (0.6, 0.5), 5.0),
                                  ("pict", move_lock_open, (0.6, 0.5), 5.0)):
    for k, (dial, marks) in enumerate(dials):
        press = parent.add(R.hotspot(view, "press_dial%d" % (k + 1), (cx + (k - 1.5) * w * 0.22, cy),
                                     (w * 0.21, 1.6), extra=[
                                         # over the door, for the tap; clear, so the mark shows
                                         {"type": "Sprite", "sortingOrder": OVER + 3, "tint": [1, 1, 1, 0]},
                                         R.move_to(view, "marks"), {
                                         "type": "UseThere", "target": dial, "target2": None, "emptyHanded": True}]))
        if view == "pict":  # the picture's close view keeps its swung frame once the door is open
            R.show_with(pict_open2, press, while_gone=True)
# The answer's pictures, wired from the answer: dial k's mark MARK_ANSWER[k].
answer = {"mark_%s%d" % (m, k + 1): dials[k][1][m] for k, m in enumerate(d.MARK_ANSWER)}
assert sorted(answer) == ["mark_a1", "mark_a3", "mark_b2", "mark_b4"], "the dials' fields name this answer"
dials_gave = R.note("note_marks_open", "The four dials click home: the little door swings open.",
                    "四つのダイヤルがカチリと合い、小さな扉が開いた。")
for dial, marks in dials:
    dial.components.insert(2, {
        "type": "Panel_mark_r8", **{"mark_" + m: marks[m] for m in "abcd"}, **answer,
        "maincamera": R.camera, "move_pict_open_panel": move_pict_open_panel,
        "move_pict_open_panel_open": move_pict_open_panel_open, "pict_open2": pict_open2,
        "pict_panel_open1": pict_panel_open1, "get_plant1": get_plant1, "se1": "dial.wav", "se2": SUCCESS,
        "solved": dials_gave})

# --- the television wall ------------------------------------------------------------------------

V = R.views["tv"]
tv_screen = V.add(R.sprite("tv", "tv_screen", (0, 1.05), (5.9, 3.3), "tv_screen", OVER, shown=False))
tv = V.add(R.hotspot("tv", "tv", (0, 1.1), (6.6, 3.7), extra=[{"type": "Use_remocon_r8", "tv_screen": tv_screen}]))
R.say(tv, ("The television is off, and has no buttons.", "テレビは消えている。本体にボタンはない。"), when="nothing")
R.say(tv, ("Nothing happens. A working remote might do it.", "何も起きない。動くリモコンならつけられそうだ。"),
      when="item")
# Once on, the screen takes the taps and says what it shows.
tv_screen.components.append({"type": "BoxCollider2D"})
R.say(tv_screen, ("Nine squares, four of them lit.", "九つのマスのうち、四つが光っている。"))
R.keepsake("tv", "lamp", (-6.6, -0.7), (1.5, 3.8),
           said=("A reading lamp, warm and bright.", "読書用のランプ。暖かい光がともっている。"))
R.keepsake("tv", "plant", (6.5, -0.8), (1.5, 3.4),
           said=("A spiky house plant, well watered.", "とがった葉の観葉植物。水は足りている。"))
# Shut fast, each says what rattles inside: nothing that is needed.
for x, side, said in ((-2.2, "left", ("Stuck shut. Cables rattle about inside.",
                                      "引き出しは開かない。中でケーブルがカタカタ鳴る。")),
                      (2.2, "right", ("Stuck too. Only loose papers slide about inside.",
                                      "こちらも開かない。中で紙がすべる音がするだけだ。"))):
    R.keepsake("tv", "drawer_" + side, (x, -1.95), (4.0, 1.1), said=said)
V.add(R.pickup("tv", "skey", (-3.1, -0.72), (1.2, 1.2)))
V.add(R.pickup("tv", "remocon", (3.0, -0.92), (1.7, 0.7), picture="remote_lying"))

# --- the window wall ------------------------------------------------------------------------

V = R.views["window"]
main2 = V.add(R.sprite("window", "main2", (0, -0.72), (1.8, 1.3), "pot_soil"))
sprout_pot = V.add(R.group("window", "sprout_pot"))
main3 = sprout_pot.add(R.sprite("window", "main3", (0, -0.72), (1.8, 1.3), "pot_sprout", shown=False))
get_plant3 = V.add(R.pickup("window", "plant3", (0, 0.75), (1.9, 2.2), picture="flower_grown"))
get_plant3.shown = False
budding = V.add(R.sprite("window", "budding", (0, 0.75), (1.9, 2.2), "flower_budding", shown=False))
pot = V.add(R.hotspot("window", "pot", (0, -0.55), (2.2, 1.8)))
# Before the planting rule, which leaves nothing selected: planting is not answered as an empty pot.
R.say(pot, ("A pot of soil in the sun, waiting for a plant.", "日の当たる土の鉢。何かが育つのを待っている。"),
      when="nothing")
pot.components.append({
    "type": "Use_plant2_r8", "plant2": icon["plant2"], "get_plant3": get_plant3, "main2": main2,
    "main3": main3, "budding": budding, "se": "place.wav",
    "growing": R.note("note_growing", "Growing in the sun. It will take a moment.",
                      "日を浴びて育っている。少し時間がかかる。"),
    "flowered": R.note("note_flowered", "The bulb has flowered in the sun.", "日を浴びて、球根が花を咲かせた。")})
R.say(pot, ("The soil is damp enough. Only a sprouting plant would take root here.",
            "土はもう湿っている。芽が出たものでなければ、ここには根づかない。"),
      when="item")

# The flower, once taken, covers the spent sprout beneath it in their shared slot, so that
# the flower reads alone when it too is spent: the cover comes only after the sprout has
# grown (the planting hotspot gone) and the flower has been taken.
slot6 = icon["plant3"].parent
grown = Obj("grown", (0, 0), icon["plant3"].size)
grown.parent = slot6
slot6.children.insert(slot6.children.index(icon["plant3"]), grown)
# The cover is the empty slot's own look, so the flower reads as neither selected nor backed.
slot_look = slot6.components[0]
cover = grown.add(Obj("cover", (0, 0), slot6.size, [image(slot_look["picture"], tint=slot_look["tint"])]))
# The slot lights while the flower is selected, as every slot does: the cover lights with it.
LIT = [1, 1, 1, 1]
R.show_with(slot6, cover.add(Obj("cover_lit", (0, 0), slot6.size, [image(slot_look["picture"], tint=LIT)])),
            tint=LIT)
R.show_with(pot, grown, while_gone=True)
R.show_with(get_plant3, cover, while_gone=True)
# Once flowered the pot holds bare soil round the flower's stem, the sprout's own two leaves
# grown into the flower's, so the sill shows the leaves the close-up counts; taken, bare soil.
after_growing = V.add(R.group("window", "after_growing"))
pot_emptied = after_growing.add(R.sprite("window", "pot_emptied", (0, -0.72), (1.8, 1.3), "pot_soil"))
R.show_with(pot, after_growing, while_gone=True)
R.show_with(pot_emptied, sprout_pot, while_gone=True)
V.add(R.pickup("window", "water", (5.9, -0.55), (1.3, 1.6), picture="jug"))
R.keepsake("window", "sampler", (-6.3, 2.1), (3.2, 1.7),
           said=("A stitched sampler: from the door, round to the right, four plates.",
                 "刺しゅうの額。ドアから右回りに、飾り皿が四枚。"))
# Each wall's painted plate, one of the set the sampler counts round the room.
for wall in d.WALLS:
    R.keepsake(wall, "plate_" + wall, art.PLATES[wall], art.PLATE_SIZE,
               said=("A painted plate, one of a set.", "絵付けの飾り皿。そろいの一枚だ。"))
R.keepsake("window", "glass", (0, 1.95), (5.8, 2.6),
           said=("Bright sun outside. A good spot for a plant.", "外は日差しが明るい。植物にいい場所だ。"))
for x, side in ((-3.7, "left"), (3.7, "right")):
    R.keepsake("window", "curtain_" + side, (x, 1.3), (1.3, 4.6),
               said=("Heavy curtains, tied back to let the sun in.", "厚いカーテン。日が入るように開けてある。"))
R.keepsake("window", "stand", (5.9, -2.0), (2.0, 1.1), said=("A plain little stand.", "小さな台。"))

# --- the bookcase wall: box a, shelf b, shelf c, the lever on the floor ----------------------

V = R.views["shelf"]
move_shelf_b_panel = V.add(R.hotspot("shelf", "move_shelf_b_panel", (0, 0.55), (6.0, 2.1), "shelf_b_closed",
                                     extra=[R.move_to("shelf", "b_panel")]))
move_shelf_b_open = V.add(R.hotspot("shelf", "move_shelf_b_open", (0, 0.55), (6.0, 2.1), "shelf_b_open", OVER,
                                    shown=False, extra=[R.move_to("shelf", "shelf_b")]))
move_shelf_c_panel = V.add(R.hotspot("shelf", "move_shelf_c_panel", (0, -1.5), (6.0, 1.8), "shelf_c_closed",
                                     extra=[R.move_to("shelf", "c_panel")]))
move_shelf_c_open = V.add(R.hotspot("shelf", "move_shelf_c_open", (0, -1.5), (6.0, 1.8), "shelf_c_open", OVER,
                                    shown=False, extra=[R.move_to("shelf", "shelf_c")]))
move_a_panel = V.add(R.hotspot("shelf", "move_a_panel", (0, 2.6), (2.8, 1.3), "box_a_closed",
                               extra=[R.move_to("shelf", "a_panel")]))
move_a_open = V.add(R.hotspot("shelf", "move_a_open", (0, 2.6), (2.8, 1.3), "box_a_open_small", OVER,
                              shown=False, extra=[R.move_to("shelf", "box_a")]))
shelf_box_a_drawer = V.add(R.sprite("shelf", "shelf_box_a_drawer", (0, 2.6), (2.8, 1.3), "box_a_drawer_small",
                                    OVER + 1, shown=False))
V.add(R.pickup("shelf", "lever", (5.3, -2.85), (1.9, 0.6), picture="lever_lying", tap=(1.9, 0.7)))
R.keepsake("shelf", "books", (-5.2, -1.7), (1.4, 2.0),
           said=("Three books, all about gardening.", "三冊の本。どれも園芸の本だ。"))
R.keepsake("shelf", "wall_picture", (6.2, 0.8), (2.2, 2.8),
           said=("A print of green hills. Nothing behind it.", "緑の丘の版画。裏には何もない。"))

# Shelf b: nine switches, numbered in reading order.
V = R.views["b_panel"]
SWITCH_AT = [(x, y) for y in (2.15, 0.45, -1.25) for x in (-2.0, 0, 2.0)]
switches, lit = [], []
for k, (x, y) in enumerate(SWITCH_AT):
    s = V.add(R.hotspot("b_panel", "panel%d" % (k + 1), (x, y), (1.5, 1.5), "switch_off"))
    lit.append(V.add(R.sprite("b_panel", "b_panel%d" % (k + 1), (x, y), (1.5, 1.5), "switch_on", OVER, shown=False)))
    switches.append(s)
move_b_panel_open = V.add(R.hotspot("b_panel", "move_b_panel_open", (0, 0.45), (8.6, 6.4), "shelf_b_door_open",
                                    OVER + 5, shown=False, extra=[R.move_to("b_panel", "shelf_b")]))
for k, s in enumerate(switches):
    s.components.append({
        "type": "Panel_b_r8", "b_panel": lit[k], **{"b_panel%d" % (n + 1): b for n, b in enumerate(lit)},
        "move_shelf_b_open": move_shelf_b_open, "move_shelf_b_panel": move_shelf_b_panel,
        "move_b_panel_open": move_b_panel_open, **{"panel%d" % (n + 1): o for n, o in enumerate(switches)},
        "se": "switch.wav", "boxkey": UNLOCK, "remocon_battery": icon["remocon_battery"]})
    pressed_look(s, "b_panel", SWITCH_AT[k], (1.5, 1.5), "switch_down")

# Shelf c: three digit dials; their digits are text on the view's own canvas.
V = R.views["c_panel"]
ui_c = R.view_ui("c_panel")
DIGIT_X = art.C_DIAL_X
digits, digit_texts = [], []
for k, x in enumerate(DIGIT_X):
    b = V.add(R.hotspot("c_panel", "panel_num%d" % (k + 1), (x, 0.35), (2.0, 2.7), "digit_window"))
    pressed_look(b, "c_panel", (x, 0.35), (2.0, 2.7), "digit_window_down")
    digit_texts.append(ui_c.add(Obj("number%d" % (k + 1), R.ui_at((x, 0.35)), R.ui_at((2.0, 2.7)),
                                    [text(str(d.NUMBER_START[k]), 190, DARK)])))
    digits.append(b)
move_c_panel_open = V.add(R.hotspot("c_panel", "move_c_panel_open", (0, 0.35), (9.4, 6.4), "shelf_c_door_open",
                                    OVER + 5, shown=False, extra=[R.move_to("c_panel", "shelf_c")]))
for k, b in enumerate(digits):
    b.components.insert(2, {
        "type": "Panel_num_r8", "number": d.NUMBER_START[k], "number_text": digit_texts[k],
        **{"panel_num%d" % (n + 1): o for n, o in enumerate(digits)},
        **{"Number%d" % (n + 1): o for n, o in enumerate(digits)},
        "move_shelf_c_panel": move_shelf_c_panel, "move_shelf_c_open": move_shelf_c_open,
        "move_c_panel_open": move_c_panel_open, "panel": "dial.wav", "boxkey": UNLOCK, "plant3": icon["plant3"]})

R.keepsake("c_panel", "engraving", (0, art.C_PART_Y), (6.4, 1.3),
           said=("A petal, a leaf and a bud, one above each dial. How many of each?",
                 "ダイヤルの上に花びら・葉・つぼみ。それぞれいくつ？"))

V = R.views["shelf_c"]
# The battery is taken at the first tap wherever it is seen large: in the door just opened, or
# inside it. Either pick-up marks it taken, and both go.
battery2_taken = V.add(R.group("shelf_c", "battery2_taken", shown=False))
get_battery2 = V.add(R.pickup("shelf_c", "battery2", (0.8, -1.78), (1.5, 0.75), picture="battery_lying",
                              back=battery2_taken))
get_battery2_seen = move_c_panel_open.add(R.pickup("c_panel", "battery2", (0.8, -0.72), (1.5, 0.75),
                                                   picture="battery_lying", order=OVER + 6, back=battery2_taken))
for pickup in (get_battery2, get_battery2_seen):
    R.show_with(battery2_taken, pickup, while_gone=True)
# Once open, the dials' digits go.
for dial, digit in zip(digits, digit_texts):
    R.show_with(dial, digit)
ui_shelf = R.view_ui("shelf")
# The bookcase shows the dials' digits as they are set, in its small windows.
SHELF_C_WINDOW_X = (-2.1, -1.4, -0.7)
for k, (x, digit) in enumerate(zip(SHELF_C_WINDOW_X, digit_texts)):
    digit_seen = ui_shelf.add(Obj("number%d_seen" % (k + 1), R.ui_at((x, -1.55)), R.ui_at((0.5, 0.7)),
                                  [text(str(d.NUMBER_START[k]), 44, DARK)]))
    digits[k].components[2]["number_seen"] = digit_seen
    R.show_with(digits[k], digit_seen)
R.show_with(get_battery2, move_shelf_c_open.add(
    R.sprite("shelf", "battery2_seen", (0.4, -1.72), (0.9, 0.45), "battery_lying", OVER + 1)))

# Box a: four letter dials, an up button above each and a down button below.
V = R.views["a_panel"]
ui_a = R.view_ui("a_panel")
# The bookcase shows the box's letters as they are set, on its small tiles.
seen = [ui_shelf.add(Obj("letter%d_seen" % (k + 1), R.ui_at((-0.9 + 0.6 * k, 2.55)), R.ui_at((0.42, 0.5)),
                         [text(d.LETTER_START[k], 40, DARK)])) for k in range(4)]
LETTER_X = [-4.2, -1.4, 1.4, 4.2]
buttons, letters, ups = {}, [], []
for k, x in enumerate(LETTER_X):
    dial = "abcd"[k]
    letters.append(ui_a.add(Obj("letter%d" % (k + 1), R.ui_at((x, 0.45)), R.ui_at((2.0, 2.0)),
                                [text(d.LETTER_START[k], 170, DARK)])))
    for n, (y, look) in enumerate(((2.45, "letter_up"), (-1.55, "letter_down"))):
        b = V.add(R.hotspot("a_panel", "panel_%s%d" % (dial, n + 1), (x, y), (1.6, 1.1), look))
        b.add(R.sprite("a_panel", "pressed", (x, y), (1.6, 1.1), look + "_pressed", PRESSED, shown=False))
        buttons["panel_%s%d" % (dial, n + 1)] = b
    ups.append(buttons["panel_%s1" % dial])
move_a_panel_open = V.add(R.hotspot("a_panel", "move_a_panel_open", (0, 0.45), (11.6, 6.2), "box_a_lid_open",
                                    OVER + 5, shown=False, extra=[R.move_to("a_panel", "box_a")]))
SHARED = {"se": PRESS, **buttons, **{"Alp%d" % (k + 1): b for k, b in enumerate(ups)},
          "move_a_panel": move_a_panel, "move_a_open": move_a_open, "move_a_panel_open": move_a_panel_open,
          "boxkey": UNLOCK}
for k in range(4):
    dial = "abcd"[k]
    up, down = buttons["panel_%s1" % dial], buttons["panel_%s2" % dial]
    up.components.append({"type": "Panel_alp_az_r8", "alp": ord(d.LETTER_START[k]), "alp_text": letters[k],
                          "alp_seen": seen[k], "panel": up.children[0], **SHARED})
    down.components.append({"type": "Panel_alp_za_r8", "Alp": up, "alp_text": letters[k],
                            "alp_seen": seen[k], "panel": down.children[0], **SHARED})

# Once open, the letters go with their buttons.
for k, up in enumerate(ups):
    R.show_with(up, letters[k])
    R.show_with(up, seen[k])

R.keepsake("shelf_b", "letter_blocks", (0, -0.95), (9.4, 2.6),
           said=("Four letter blocks, out of order, each marked with dots.",
                 "文字ブロックが四つ。順番はばらばらで、それぞれに点がついている。"))

V = R.views["box_a"]
box_a_open1 = V.add(R.sprite("box_a", "box_a_open1", (0, 0.2), (9.0, 5.6), "box_a_socket"))
box_a_open2 = V.add(R.sprite("box_a", "box_a_open2", (0, 0.2), (9.0, 5.6), "box_a_drawer", OVER, shown=False))
box_a_open2.add(R.pickup("box_a", "cardkey", (0, -1.55), (1.7, 1.1), picture="cardkey_lying", order=OVER + 2))
socket = V.add(R.hotspot("box_a", "socket", (0, 1.0), (2.4, 2.4), extra=[{
    "type": "Use_lever_r8", "lever": icon["lever"], "box_a_open1": box_a_open1, "box_a_open2": box_a_open2,
    "se": "switch.wav"}]))
R.say(socket, ("An empty socket, the shape of a handle's end.", "空の差し込み口。取っ手の根元の形だ。"), when="nothing")
R.say(socket, ("That doesn't fit the socket.", "それは差し込み口に合わない。"), when="item")
# Until the lever pushes it, the drawer below the socket is shut fast and says so.
drawer_shut = R.keepsake("box_a", "drawer_shut", (0, -1.5), (6.0, 1.1), said=(
    "No handle. Something inside must push it out.", "取っ手がない。中から押し出す仕掛けがありそうだ。"))
R.show_with(box_a_open1, drawer_shut)
# The bookcase shows the drawer out once the lever has pushed it, and the box's open lid shows
# what lies inside as the box's own view does.
R.show_with(box_a_open2, shelf_box_a_drawer)
lid_socket = move_a_panel_open.add(R.sprite("a_panel", "socket_seen", (0, 0.2), (9.0, 5.6), "box_a_socket", OVER + 6))
lid_drawer = move_a_panel_open.add(R.sprite("a_panel", "drawer_seen", (0, 0.2), (9.0, 5.6), "box_a_drawer", OVER + 6))
lid_card = lid_drawer.add(R.sprite("a_panel", "cardkey_seen", (0, -1.55), (1.7, 1.1), "cardkey_lying", OVER + 7))
R.show_with(box_a_open1, lid_socket)
R.show_with(box_a_open2, lid_drawer)
R.show_with(box_a_open2.children[0], lid_card)
# The socket shows from the bookcase and from the open lid: with an item selected, the first
# tap on either goes into the box and tries the item in the socket.
for way in (move_a_open, move_a_panel_open):
    way.components.append({"type": "UseThere", "target": socket, "target2": None})
# The open lid shows the box as its own view does: a tap on the shut drawer there goes in and
# tries the drawer at once, rather than only going in to a view that looks the same.
press_drawer = move_a_panel_open.add(R.hotspot("a_panel", "press_drawer", (0, -1.5), (6.0, 1.1), extra=[
    {"type": "Sprite", "sortingOrder": OVER + 8, "tint": [1, 1, 1, 0]}, R.move_to("a_panel", "box_a"),
    {"type": "UseThere", "target": drawer_shut, "target2": None, "emptyHanded": True}]))
R.show_with(box_a_open1, press_drawer)

# --- the arrival and the exit -------------------------------------------------------------

R.arrival(("The door clicks shut behind you. Its reader wants a card.",
                "背後でドアがカチリと閉まった。読み取り機はカードを待っている。"), seconds=4.0)

accepted = R.note("note_card_accepted", "Beep. The light turns green: the door is unlocked.",
                  "ピッ。ランプが緑になった。ドアの鍵が開いた。")
closing = R.note("note_door_open", "Daylight at last. The door stands open: you're out.",
                 "やっと日の光。ドアが開いた。外へ出られる。")
OPEN_DOOR = {"type": "Open_door_r8", "closing": closing, "main_door": main_door, "door2": door2, "cardkey": icon["cardkey"],
             "doorkey": "beep.wav", "dooropen": "door.wav", "move": R.move, "move2": move2,
             "maincamera": R.camera, "accepted": accepted, "opened_near": door_open_near, "chime": "success.wav"}
# The empty-handed line comes before the opening rule, which leaves nothing selected once it
# takes the card; the refusal after it, so the card is never refused.
for thing, idle in ((door, ("Locked. The reader beside it wants a card.", "鍵がかかっている。横の読み取り機にはカードがいる。")),
                    (reader, ("A card reader. Its light is red.", "カードの読み取り機。ランプは赤い。"))):
    R.say(thing, idle, when="nothing")
    thing.components.append(dict(OPEN_DOOR))
    R.say(thing, ("That is no card: the reader wants a card key.", "カードではない。読み取り機にはカードキーがいる。"),
          when="item")


def main():
    return R.write()

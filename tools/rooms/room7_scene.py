#!/usr/bin/env python3
"""Builds assets/scenes/Room7.json with the scene kit from the room's description
(rooms/room7.py: the views, items and answers). What stays here is where each thing
stands and what it is wired to; the story of the room is told in the description."""
from kit.scene import LIGHT, OVER, PRESSED, THING, Obj, Room, image, label, reading_time
from rooms import room7 as d
from rooms import room7_layout as L
from rooms.room7_layout import placed

PICKUP, PRESS, PLACE, SUCCESS = "pickup.wav", "press.wav", "place.wav", "success.wav"
SPENT = [1, 1, 1, 0.5]  # an item's icon once used

R = Room(d)
R.walls(d.WALLS)
# Lines said by a thing that is gone once it has spoken (a pick-up, the cut rope): held here
# too, so that the next line or a step to another view takes them down as it does any other.
said_by_gone = R.views["main"].add(R.group("main", "said_by_gone"))


def said_by_gone_thing(name, en, ja):
    n = R.note(name, en, ja)
    said_by_gone.components.append({"type": "Notice", "note": n})
    return n


pickup = R.pickup


# The scroll's close views lead back to the room: the alcove view is only where the scroll is
# let down, and a second look at it, barely nearer, would be a step for nothing. So does the
# box's front: once the rope is off, the room leads straight to its buttons.
R.backs({"doorclose": "door", "tokonoma": "main", "kakeziku": "main", "kakeziku_open": "main",
         "table": "main", "ubox": "main", "ubox_open": "ubox", "shelf": "main", "shelf_b": "shelf",
         "shelf_c_l": "shelf", "shelf_c": "shelf"})
R.chrome()

# Shown large, the tied hand scroll unrolls at a tap into the scroll with the signs.
R.closeup["makimono1"].add(Obj("unroll", (0, 0), (600, 600), [
    {"type": "UIImage", "tint": [1, 1, 1, 0]},
    {"type": "Change_item", "flag2": R.number["makimono2"], "item1": R.icon["makimono1"],
     "item1_b": R.closeup["makimono1"], "item2": R.icon["makimono2"], "item2_b": R.closeup["makimono2"],
     "itemsound": "paper.wav"}]))

# --- the main view: the alcove, and the shelves beside it -----------------------------------

V = R.views["main"]
move_tokonoma = V.add(R.hotspot("main", "move_tokonoma", *placed(L.MAIN_SCROLL, *L.SCROLL)))
# Once the scroll is down, the room's scroll leads straight to its frames, and once it has
# swung open, to what lies behind it: a panel is set where the player first meets the frames.
main_to_kakeziku = V.add(R.hotspot("main", "move_kakeziku", *placed(L.MAIN_SCROLL, *L.SCROLL), shown=False,
                                   extra=[R.move_to("main", "kakeziku")]))
main_to_kakeziku_open = V.add(R.hotspot("main", "move_kakeziku_open", *placed(L.MAIN_SCROLL, *L.SCROLL), shown=False,
                                        extra=[R.move_to("main", "kakeziku_open")]))
V.add(R.hotspot("main", "move_table", *placed(L.MAIN_TABLE, (0, -0.4), (9.0, 6.4)), extra=[R.move_to("main", "table")]))
main_to_ubox = V.add(R.hotspot("main", "move_ubox", *placed(L.MAIN_TABLE, (0, -0.4), (9.0, 6.4)), shown=False,
                               extra=[R.move_to("main", "ubox")]))
# Open, the box leads straight inside, so the card in it is read again at one tap.
main_to_ubox_open = V.add(R.hotspot("main", "move_ubox_inside", *placed(L.MAIN_TABLE, (0, -0.4), (9.0, 6.4)),
                                    shown=False, extra=[R.move_to("main", "ubox_open")]))
V.add(R.hotspot("main", "move_shelf", *placed(L.MAIN_SHELF, *L.SHELF_UNIT), extra=[R.move_to("main", "shelf")]))
# What the close views open, as the main view shows it.
main_kakeziku = V.add(R.sprite("main", "main_kakeziku", *placed(L.MAIN_SCROLL, *L.SCROLL), "tokonoma_scroll", OVER,
                               shown=False))
main_kakeziku_open = V.add(R.sprite("main", "main_kakeziku_open", *placed(L.MAIN_SCROLL, *L.SCROLL), "tokonoma_swung",
                                    OVER + 2, shown=False))
# The rope round the box, and once cut, the snipped ends of its knot, as the table shows them.
main_rope_bound = V.add(R.sprite("main", "main_rope_bound", *placed(L.MAIN_TABLE, *L.BOX), "rope_bound", OVER))
main_ubox = V.add(R.sprite("main", "main_ubox", *placed(L.MAIN_TABLE, *L.ROPE_CUT), "rope_cut", OVER, shown=False))
main_ubox_open = V.add(R.sprite("main", "main_ubox_open", *placed(L.MAIN_TABLE, *L.BOX_OPEN), "table_ubox_open",
                                OVER + 1, shown=False))
main_rope = V.add(R.sprite("main", "main_rope", *placed(L.MAIN_SHELF, *L.SHELF_C), "shelf_c_open_wide", OVER,
                           shown=False))
main_shelfb_open = V.add(R.sprite("main", "main_shelfb_open", *placed(L.MAIN_SHELF, *L.SHELF_B), "shelf_b_open", OVER,
                                  shown=False))

# The room's first words, as the player arrives.
R.arrival(d.ARRIVAL, seconds=5)

R.keepsake("main", "vase", *L.VASE, "vase", said=(
    "Plum in an indigo vase, the old master's favourite: pale blossoms, their petals plain to count.",
    "藍色の花瓶に梅の枝。昔の主の好きな花だ。淡い花だが、花びらははっきり数えられる。"))


# --- the door wall and the door -------------------------------------------------------------

V = R.views["door"]
# The ways on from the door wall, hidden while the door opens.
move2 = V.add(R.group("door", "move2"))
move2.add(R.hotspot("door", "move_doorclose", *L.DOOR, extra=[R.move_to("door", "doorclose")]))
main_door = V.add(R.sprite("door", "main_door", *L.DOOR, "door_open", OVER, shown=False))
# A moment after it opens, the door slides wide and the light comes in over the mats.
main_door_wide = main_door.add(R.sprite("door", "main_door_wide", *L.DOOR_WIDE, "door_wide", OVER + 1, shown=False))
# The chest's drawers slide out at a tap, each on what it holds and a line that says it is
# only that; what it holds says so again, and its front slides it back. An upper drawer's
# front, nearer the eye, stands over the slot of the one below.
DRAWN = (("Hand towels, folded and pressed.", "きちんと畳まれた手ぬぐい。"),
         ("The old master's letter: \"My flowers I know by their petals, never by their colours.\"",
          "昔の主の手紙：「わが花は、色ではなく花びらの数で見分けている。」"),
         ("Spare paper for the paper windows.", "障子の張り替え用の紙だ。"))
for k, (((x, y), (w, h)), said) in enumerate(zip(L.DRAWERS, DRAWN)):
    n = k + 1
    opened = V.add(R.group("door", "drawer%d_open" % n, shown=False))
    # The inside shows as a strip too thin for a finger: its tap reaches up into the gap
    # over it and a little down over its own front.
    (iw, _) = L.drawer_inside(k)[1]
    R.say(opened.add(R.hotspot("door", "drawer%d_inside" % n, *L.drawer_inside(k), "drawer%d_inside" % n, OVER + 1,
                               tap=(iw, 0.66, 0, 0.05))),
          said)
    opened.add(R.hotspot("door", "drawer%d_front" % n, *L.drawer_front(k), "drawer%d_front" % n, OVER + 4 - k, extra=[
        {"type": "Sound_SE", "SE": "step.wav"}, {"type": "Set_active", "obje": opened, "state": False}],
        tap=L.drawer_front_tap(k)))
    R.say(V.add(R.hotspot("door", "drawer%d" % n, (x, y), (w, h), extra=[
        {"type": "Sound_SE", "SE": "step.wav"}, {"type": "Set_active", "obje": opened, "state": True}])), said)

V = R.views["doorclose"]
# The door itself, not under `move` or `move2`: its exit sequence must outlive both.
door = V.add(R.hotspot("doorclose", "door", *L.DOOR_CLOSE, "door_close"))
# The key turned, the door slides open on the garden here before the view pulls back.
door_open_close = V.add(R.sprite("doorclose", "door_open_close", *L.DOOR_CLOSE, "door_close_open", OVER + 1,
                                 shown=False))
# Once the key turns, a clear pane over the whole screen takes every tap, so the door's moment
# plays out whole; the closing line stands on it, shown once the door is wide.
exit_hold = R.canvas.add(Obj("exit_hold", (0, 0), (1920, 1080), [image(taps=True, tint=[1, 1, 1, 0])], shown=False))
exit_said = R.note("note_exit", "The door slides wide on a sunlit garden. The old master's room lets you go.",
                   "扉が開き、日の差す庭が広がった。昔の主の部屋を、無事に抜け出した。")
R.canvas.children.remove(exit_said)
exit_hold.add(exit_said)
door.components.append({
    "type": "Open_door_r7", "main_door": main_door, "key": R.icon["key"], "doorkey": "unlock.wav",
    "dooropen": "door.wav", "move": R.move, "move2": move2, "maincamera": R.camera,
    "opened_wide": main_door_wide, "opened_close": door_open_close, "chime": SUCCESS,
    "hold": exit_hold, "said": exit_said})
R.refuse(door, nothing=("Locked. The keyhole is a big one.", "鍵がかかっている。大きな鍵穴だ。"),
       item=("Locked, a big keyhole. That doesn't fit it.", "鍵がかかっている。大きな鍵穴には合わない。"))
# The door is big enough to act on from the wall: with an item selected, the first tap on it
# goes close and tries the item in the lock there (the key's turn pulls the view back onto
# the wall from close, as it must).
move2.children[0].components.append({"type": "UseThere", "target": door, "target2": None})
# The key, once turned, stays in the lock.
R.show_with(R.icon["key"], V.add(R.sprite("doorclose", "door_key", *L.DOOR_KEY, "door_key", OVER)), tint=SPENT)

# --- the window wall: the small key under the bonsai's pot ------------------------------------

V = R.views["window"]
R.keepsake("window", "shoji", (-1.1, 1.35), (9.0, 3.5), said=(
    "Paper windows. The light through them is soft and even.", "障子窓。やわらかな光が差し込んでいる。"))
R.keepsake("window", "desk", (2.4, -1.8), (4.4, 1.7), said=(
    "A low writing desk, neatly kept.", "きちんと片付いた文机だ。"))
# The small key is the bonsai's secret: the first tap tips its pot, and the key slides out
# onto the mat; after that the little pine is only itself.
get_skey = V.add(pickup("window", "skey", *L.SKEY_LYING, "skey_lying", tap=(1.4, 0.8)))
get_skey.shown = False
tip_pot = V.add(R.hotspot("window", "bonsai_pot", *L.BONSAI, "bonsai", THING,
                          extra=[{"type": "Shake"}, {"type": "Sound_SE", "SE": "step.wav"}]))
R.say(tip_pot, ("You tip the little pine's pot: something small slides out from under it.",
                "盆栽の鉢を傾けると、下から小さな物が滑り出てきた。"))
tip_pot.components += [{"type": "Set_active", "obje": get_skey, "state": True},
                       {"type": "Set_active", "obje": tip_pot, "state": False}]
R.show_with(tip_pot, R.keepsake("window", "bonsai", *L.BONSAI, "bonsai", said=(
    "A little pine, trimmed with care, its pot set back in place.", "丁寧に手入れされた松の盆栽。鉢は元に戻した。")),
    while_gone=True)

R.keepsake("left", "screen", (-1.2, 0.1), (10.6, 5.2), said=(
    "A gold screen: a crane flies over the waves.", "金屏風。波の上を鶴が飛んでいる。"))
R.keepsake("left", "lantern", *L.LANTERN, "lantern", said=(
    "A paper lantern, unlit: the day is bright enough.", "火の入っていない行灯。昼間は明るくて要らない。"))

# --- the shelves beside the alcove ------------------------------------------------------------

V = R.views["shelf"]
# The hand scroll lies on the open shelf; the main view's copy of it goes when it is taken.
get_makimono1 = V.add(pickup("shelf", "makimono1", *L.MAKIMONO, "makimono_lying", sound="paper.wav"))
get_makimono1.component("BoxCollider2D")["size"] = [L.MAKIMONO[1][0] + 0.4, L.MAKIMONO[1][1] + 0.5]  # clear of the cupboard above
get_makimono1.add(R.sprite("main", "main_makimono", *placed(L.MAIN_SHELF, *L.MAKIMONO), "makimono_lying", OVER))
# The upper cupboard's close view sees the open shelf below it, and the scroll on it: a tap
# there steps back down to the shelves, where it is taken.
get_makimono1.add(R.hotspot("shelf_c_l", "high_makimono", *L.under_high(*L.MAKIMONO), "makimono_lying", OVER,
                            extra=[R.move_to("shelf_c_l", "shelf")]))
R.keepsake("shelf", "open_shelves", (0, 0.4), (8.4, 1.9), said=(
    "Staggered shelves, as every alcove has.", "床の間らしい違い棚だ。"))
# The upper cupboard: shut fast until the rope pulls it open.
move_shelfc_l = V.add(R.hotspot("shelf", "move_shelfc_l", *L.SHELF_C, extra=[R.move_to("shelf", "shelf_c_l")]))
shelf2 = V.add(R.sprite("shelf", "shelf2", *L.SHELF_C, "shelf_c_open_wide", OVER, shown=False))
move_shelfc_lopen = V.add(R.hotspot("shelf", "move_shelfc_lopen", *L.SHELF_C, shown=False,
                                    extra=[R.move_to("shelf", "shelf_c")]))
# The low cupboard, locked: it rattles without the small key.
move_shelfb_open = V.add(R.hotspot("shelf", "move_shelfb_open", *L.SHELF_B, "shelf_b_open", OVER,
                                   shown=False, extra=[R.move_to("shelf", "shelf_b")]))
shelf_b2 = V.add(R.sprite("shelf", "shelf_b2", *L.SHELF_B, "shelf_b_rattle", PRESSED, shown=False))
LOW_OPEN = ("Click: the little key turns, and the low cupboard's doors swing open.",
            "カチリ。小さな鍵が回り、下の戸棚の戸が開いた。")
use_skey = {"type": "Use_skey_r7", "shelf_b2": shelf_b2, "move_shelfb_open": move_shelfb_open, "skey": R.icon["skey"],
            "boxclose": "locked.wav", "boxkey": "unlock.wav",
            "said": said_by_gone_thing("note_low_open", *LOW_OPEN), "seconds": reading_time(LOW_OPEN[0])}
shelf_b = V.add(R.hotspot("shelf", "shelf_b", *L.SHELF_B, "shelf_b_closed", THING, extra=[use_skey]))
LOCKED_LOW = (("Locked. A small keyhole.", "鍵がかかっている。小さな鍵穴だ。"),
              ("That doesn't fit the little keyhole.", "この小さな鍵穴には合わない。"))
R.refuse(shelf_b, *LOCKED_LOW)
# The low cupboard as the room shows it takes the key too: the view steps in to watch it
# turn (or the doors rattle), so a key tried on the keyhole seen first is not a tap lost.
# The step comes first, as the key's turn retires the hotspot and the tap with it.
main_shelf_b = R.views["main"].add(R.hotspot("main", "shelf_b", *placed(L.MAIN_SHELF, *L.SHELF_B),
                                              extra=[R.move_to("main", "shelf"), dict(use_skey)]))
# The same words for the cupboard as the room shows it: the empty-handed first, the refusal last.
said_low = [c for c in shelf_b.components if c["type"] == "Notice"]
main_shelf_b.components = said_low[:1] + main_shelf_b.components + said_low[1:]
R.show_with(move_shelfb_open, main_shelfb_open)


def until_held(item, *copies):
    """What a cupboard holds shows the moment it opens, in every view of it, and a tap on it
    where it was opened takes it: each copy of `item` (a pick-up, or only its picture) shows
    until the item is held, and while the cupboard's picture it stands in does."""
    for thing in copies:
        R.show_with(R.icon[item], thing, while_gone=True)


until_held("scissors", move_shelfb_open.add(pickup("shelf", "scissors", *L.SCISSORS_IN, order=OVER + 2)),
           main_shelfb_open.add(R.sprite("main", "main_scissors", *placed(L.MAIN_SHELF, *L.SCISSORS_IN),
                                         "icon_scissors", OVER + 1)))
# Whichever of the two the key turned in, both are done with.
R.show_with(move_shelfb_open, shelf_b, while_gone=True)
R.show_with(move_shelfb_open, main_shelf_b, while_gone=True)

V = R.views["shelf_b"]
until_held("scissors", V.add(pickup("shelf_b", "scissors", (0.5, -0.9), (2.2, 2.2))))

V = R.views["shelf_c_l"]
shelf_c_l2 = V.add(R.sprite("shelf_c_l", "shelf_c_l2", *L.CUPBOARD_HIGH, "shelf_c_l_open", OVER, shown=False,
                            extra=[{"type": "BoxCollider2D"}, R.move_to("shelf_c_l", "shelf_c")]))
# The shut doors, under the open cupboard's picture once the rope has pulled them open.
high_doors = V.add(R.hotspot("shelf_c_l", "high_doors", *L.CUPBOARD_HIGH))
ring = V.add(R.hotspot("shelf_c_l", "ring", *L.RING, "ring", OVER))
R.show_with(ring, high_doors)

V = R.views["shelf_c"]
shelf_c2 = V.add(R.sprite("shelf_c", "shelf_c2", (0, 0), (17.78, 10), "shelf_c_doors", THING, shown=False))
# The two panels inside the upper cupboard: in its view inside, in its close view opened, and
# as the shelves and the room show it.
for item, x in (("flower3", -2.4), ("flower4", 2.4)):
    at = L.in_shelf(*L.PANELS_IN[item])
    until_held(item, V.add(pickup("shelf_c", item, (x, -0.5), (1.9, 1.9))),
               shelf_c_l2.add(pickup("shelf_c_l", item, *L.PANELS_IN[item], order=OVER + 2)),
               shelf2.add(R.sprite("shelf", "shelf_" + item, *at, "icon_" + item, OVER + 1)),
               main_rope.add(R.sprite("main", "main_" + item, *placed(L.MAIN_SHELF, *at), "icon_" + item, OVER + 1)))

ROPE_TIED = ("You knot the rope to the ring and haul: the stuck door slides open.",
             "輪に縄を結んで力いっぱい引くと、固い戸が開いた。")
use_rope = {
    "type": "Use_rope_r7", "rope": R.icon["rope"], "move_shelfc_l": move_shelfc_l,
    "move_shelfc_lopen": move_shelfc_lopen, "shelf_c2": shelf_c2, "shelf_c_l2": shelf_c_l2, "shelf2": shelf2,
    "main_rope": main_rope, "swish": "step.wav",
    "said": said_by_gone_thing("note_rope_tied", *ROPE_TIED), "seconds": reading_time(ROPE_TIED[0])}
ring.components.append(use_rope)
# The rope tried on the cupboard's doors rather than its ring ties on all the same, and so it
# does on the cupboard as the shelves show it, the view stepped in to watch (the step first:
# the rope's use retires the hotspot); the ring, tied from there, goes.
high_doors.components.append(dict(use_rope))
R.say(high_doors, ("Stuck fast: fingers slip on the smooth doors.", "固く閉まっていて、滑らかな戸に指がかからない。"))
move_shelfc_l.components.append(dict(use_rope))
R.show_with(move_shelfc_l, ring)
# The upper cupboard as the room shows it: a tap steps to the shelves, and with an item
# selected goes on up to the cupboard and tries it there, the rope tying on at once.
R.views["main"].add(R.hotspot("main", "shelf_c", *placed(L.MAIN_SHELF, *L.SHELF_C), extra=[
    R.move_to("main", "shelf"), {"type": "UseThere", "target": move_shelfc_l, "target2": None}]))
# The small ring gives no grip on doors stuck this fast, and so points to a rope to haul on.
# Pulled open, it takes no tap, so the words only come while it hangs shut.
NO_GRIP = ("That gives no grip to pull with.", "それでは引っぱれない。")
R.refuse(ring, nothing=("The ring is stuck fast: two fingers in it won't shift the door.",
                      "輪に指を二本かけても、固い戸はびくともしない。"), item=NO_GRIP)
# The cupboard as the shelves show it steps close with any item, and says so of a wrong one.
R.say(move_shelfc_l, NO_GRIP, when="item")

# --- the display table and the box on it ------------------------------------------------------------

V = R.views["table"]
table2 = V.add(R.sprite("table", "table2", *L.ROPE_CUT, "rope_cut", OVER, shown=False))
move_table_open = V.add(R.hotspot("table", "move_table_open", *L.BOX, shown=False,
                                  extra=[R.move_to("table", "ubox")]))
table_ubox_open = V.add(R.sprite("table", "table_ubox_open", *L.BOX_OPEN, "table_ubox_open", OVER + 1,
                                 shown=False))
rope = V.add(R.hotspot("table", "rope", *L.BOX, "rope_bound", OVER, extra=[{
    "type": "Use_scissors_r7", "scissors": R.icon["scissors"], "rope": R.icon["rope"], "table2": table2,
    "main_ubox": main_ubox, "move_table_open": move_table_open, "cut": "switch.wav", "itemget": PICKUP,
    "maincamera": R.camera, "buttons": R.views["ubox"],
    "said": said_by_gone_thing("note_rope_cut", "Snip! The rope falls away: you coil it up and keep it.",
                   "チョキン。縄が切れて落ちた。巻き取って持っておこう。")}]))
R.refuse(rope, nothing=("The lid is bound shut, the rope's knot pulled hard and swollen tight.",
                       "ふたが縄で縛られている。結び目は固く締まって、ほどけない。"),
       item=("That won't cut the rope.", "それでは縄は切れない。"))
R.show_with(rope, main_rope_bound)
# The bound box is big enough to act on from the room: an item tried on it there goes close
# and is tried on the rope.
next(o for o in R.views["main"].children if o.name == "move_table").components.append(
    {"type": "UseThere", "target": rope, "target2": None})

R.keepsake("table", "display_table", (0, -2.05), (11.0, 1.3), said=(
    "A low lacquered table, for something worth showing.", "飾るための低い漆塗りの台。"))

V = R.views["ubox"]
# Open, a tap anywhere on the box, down to its foot, looks inside.
move_ubox_open = V.add(R.hotspot("ubox", "move_ubox_open", *L.UBOX_OPEN, "ubox_open", OVER, shown=False,
                                 extra=[R.move_to("ubox", "ubox_open")], tap=(L.UBOX_OPEN[1][0], 6.0, 0, -0.2)))
# A row of marks lights one for each button pressed, so a press is seen to count.
marks = [V.add(R.sprite("ubox", "mark%d" % (k + 1), (x, L.MARK_Y), L.MARK_SIZE, "box_mark_lit", OVER + 1, shown=False))
         for k, x in enumerate(L.MARK_X)]
buttons = []
for sign, x in zip(d.BOX_BUTTONS, L.BUTTON_X):
    b = V.add(R.hotspot("ubox", "button_" + sign, (x, L.BUTTON_Y), L.BUTTON_SIZE, "button_" + sign))
    b.add(R.sprite("ubox", "tokonoma_ubox_button", (x, L.BUTTON_Y), L.BUTTON_SIZE, "button_%s_down" % sign, PRESSED,
                   shown=False))
    buttons.append((b, d.position(d.BOX_ORDER, sign)))
for b, at in buttons:
    b.components.append({
        "type": "Push_button_r7", "number": 0, "oknumber": at, "Number": buttons[0][0],
        "button1": buttons[0][0], "button2": buttons[1][0], "button3": buttons[2][0], "button4": buttons[3][0],
        "tokonoma_ubox_button": b.children[0], "move_ubox_open": move_ubox_open,
        "makimono1": R.icon["makimono1"], "makimono2": R.icon["makimono2"], "kachi": PRESS, "boxkey": "unlock.wav",
        **{"mark%d" % (k + 1): m for k, m in enumerate(marks)}, "wrong": "locked.wav"})
R.show_with(move_ubox_open, table_ubox_open)
R.show_with(move_ubox_open, main_ubox_open)
R.show_with(move_ubox_open, main_to_ubox_open)
# The panels standing in the open box show their tops over its rim from every view of it,
# until they are taken.
for item in L.PEEK_X:
    table_peek = L.peek(item, L.TABLE_RIM, L.TABLE_PEEK_SCALE)
    until_held(item, move_ubox_open.add(R.sprite("ubox", "ubox_peek_" + item, *L.peek(item, L.BOX_RIM, 1.0),
                                                 "peek_" + item, OVER + 1)),
               table_ubox_open.add(R.sprite("table", "table_peek_" + item, *table_peek, "peek_" + item, OVER + 2)),
               main_ubox_open.add(R.sprite("main", "main_peek_" + item, *placed(L.MAIN_TABLE, *table_peek),
                                           "peek_" + item, OVER + 2)))
R.show_with(move_table_open, main_to_ubox)

V = R.views["ubox_open"]
R.keepsake("ubox_open", "flower_card", *L.CARD, said=(
    "A card: beside each of the box's signs, a flower brushed in ink, no colour to it; beside one, only a vase.",
    "絵札。箱の印の一つ一つに、墨で描いた花が添えてある。色はついていない。一つだけ、花瓶の絵だ。"))
V.add(pickup("ubox_open", "flower5", (-4.6, -0.6), (1.9, 1.9)))
V.add(pickup("ubox_open", "flower6", (4.6, -0.6), (1.9, 1.9)))

# --- the hanging scroll ---------------------------------------------------------------------------

# What lies behind the scroll: it swings open there, and the key shows a moment later.
V = R.views["kakeziku_open"]
tokonoma_kakeziku_open = V.add(R.sprite("kakeziku_open", "tokonoma_kakeziku_open", *placed(L.BIG, *L.SCROLL),
                                        "kakeziku_swung", THING, shown=False))
get_key = V.add(pickup("kakeziku_open", "key", placed(L.BIG, *L.NICHE)[0], (1.8, 1.8)))
get_key.shown = False

# The scroll close: four frames top to bottom, each a place that takes one panel.
V = R.views["kakeziku"]
places = {}
pictures = {}
for place, y in zip(d.PLACES, L.PLACE_Y):
    places[place] = V.add(R.hotspot("kakeziku", "place_" + place, (0, y), L.PANEL))
    for n in d.FLOWERS:
        pictures[n, place] = V.add(R.hotspot("kakeziku", "tokonoma_kakeziku%d%s" % (n, place), (0, y), L.PANEL,
                                             "panel_flower%d" % n, OVER, shown=False))
FLOWER_ICON = {n: R.icon["flower%d" % n] for n in d.FLOWERS}
# The four pictures of the answer, by the names the places know them by.
answer = {"tokonoma_kakeziku%d%s" % (n, place): pictures[n, place] for place, n in zip(d.PLACES, d.FLOWER_ANSWER)}
for place, sign in zip(d.PLACES, d.FRAME_SIGNS):
    places[place].components.append({
        "type": "Set_flowerpanel", **{"flower%d" % n: FLOWER_ICON[n] for n in d.FLOWERS},
        **{"tokonoma_kakeziku%d" % n: pictures[n, place] for n in d.FLOWERS}, **answer,
        "tokonoma_kakeziku_open": tokonoma_kakeziku_open, "get_key": get_key, "maincamera": R.camera,
        "kachi": PLACE, "gata": SUCCESS})
    en, ja = d.SIGN_NAMES[sign]
    R.refuse(places[place], nothing=("An empty frame, the %s's sign beside it. A square panel would fit it." % en,
                                     "%sの印が添えられた空の額だ。四角い札がはまりそうだ。" % ja),
           item=("Only a flower panel fits the frame.", "額にはまるのは花の札だけだ。"))
    for n in d.FLOWERS:
        pictures[n, place].components.append({"type": "Get_flowerpanel", "flower": FLOWER_ICON[n],
                                              "set_flower": places[place], "kachi": PLACE})

# The alcove: the scroll rolled up until a tap lets it down.
V = R.views["tokonoma"]
main_view = R.views["main"]
tokonoma2 = V.add(R.sprite("tokonoma", "tokonoma2", *L.SCROLL, "tokonoma_scroll", OVER, shown=False))
# The panels set in the frames, as the alcove shows them.
for place, y in zip(d.PLACES, L.SMALL_Y):
    for n in d.FLOWERS:
        small = V.add(R.sprite("tokonoma", "small%d%s" % (n, place), (0, y), (L.SMALL_SIZE, L.SMALL_SIZE), "panel_flower%d" % n,
                               OVER + 1, shown=False))
        R.show_with(pictures[n, place], small)
        R.show_with(pictures[n, place], main_view.add(R.sprite(
            "main", "main_small%d%s" % (n, place), *placed(L.MAIN_SCROLL, (0, y), (L.SMALL_SIZE, L.SMALL_SIZE)),
            "panel_flower%d" % n, OVER + 1, shown=False)))
tokonoma2_key1 = V.add(R.sprite("tokonoma", "tokonoma2_key1", *L.SCROLL, "tokonoma_swung_key", OVER + 2, shown=False))
tokonoma2_key2 = V.add(R.sprite("tokonoma", "tokonoma2_key2", *L.SCROLL, "tokonoma_swung", OVER + 3, shown=False))
move_tokonoma_kakeziku = V.add(R.hotspot("tokonoma", "move_tokonoma_kakeziku", *L.SCROLL, shown=False,
                                         extra=[R.move_to("tokonoma", "kakeziku")]))
move_tokonoma_kakeziku_open = V.add(R.hotspot("tokonoma", "move_tokonoma_kakeziku_open", *L.SCROLL, shown=False,
                                              extra=[R.move_to("tokonoma", "kakeziku_open")]))
# The rolled scroll's cord is thin: the whole scroll and the cord below it take the tap, and
# letting it down brings the frames near at once (the step first: the scroll retires itself).
kakeziku = V.add(R.hotspot("tokonoma", "kakeziku", *L.ROLLED, "scroll_rolled", OVER + 4, extra=[
    R.move_to("tokonoma", "kakeziku"), {"type": "Set_active", "obje": move_tokonoma, "state": False}, {
    "type": "Open_kakeziku", "key": R.icon["key"], "tokonoma_kakeziku_open": tokonoma_kakeziku_open,
    "tokonoma2": tokonoma2, "tokonoma2_key1": tokonoma2_key1, "tokonoma2_key2": tokonoma2_key2,
    "move_tokonoma_kakeziku": move_tokonoma_kakeziku, "move_tokonoma_kakeziku_open": move_tokonoma_kakeziku_open,
    "swish": "paper.wav"}]))
# The rolled scroll as the room shows it lets it down at the first tap, and the view goes
# straight to its frames: the alcove close up would only be a step to the same tap. Whichever
# lets it down, both are done with.
move_tokonoma.components += [R.move_to("main", "kakeziku"), {"type": "Set_active", "obje": kakeziku, "state": False},
                             dict(kakeziku.component("Open_kakeziku"))]
kakeziku.component("BoxCollider2D")["size"] = list(L.ROLLED_TAP[1])
kakeziku.component("BoxCollider2D")["offset"] = [L.ROLLED_TAP[0][0] - L.ROLLED[0][0], L.ROLLED_TAP[0][1] - L.ROLLED[0][1]]
# Once let down, the alcove keeps showing the scroll as it stands: open with the key behind
# it, then open with the key taken, and the way to it leads behind it.
R.show_with(tokonoma_kakeziku_open, tokonoma2_key1)
R.show_with(R.icon["key"], tokonoma2_key2)
R.show_with(tokonoma_kakeziku_open, move_tokonoma_kakeziku_open)
R.show_with(tokonoma2, main_kakeziku)
R.show_with(tokonoma_kakeziku_open, main_kakeziku_open)
R.show_with(move_tokonoma_kakeziku, main_to_kakeziku)
R.show_with(move_tokonoma_kakeziku_open, main_to_kakeziku_open)


def main():
    return R.write()

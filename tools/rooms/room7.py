"""Room 7, the second room of the play order, a Japanese room: the one place where its facts
live. The scene (room7_scene.py), its pictures (room7_art.py) and the game's code (through
the generated rooms/room7/description.h) all read them from here, so the clue drawn and the
answer tested cannot drift apart.

The story of the room, first tap to the door:
  1. On the open shelves beside the alcove lies a hand scroll, tied shut. Shown large in the
     close-up panel, a tap unrolls it: the four signs painted as a landscape, in no order,
     and a verse that names them by riddle, one after another.
  2. A small key is hidden under the pot of the bonsai by the window: tipped, the pot lets
     it slide out. It opens the low cupboard beside the alcove: the scissors inside.
  3. On the display table in the alcove stands a box, its lid bound with a rope. The
     scissors cut the rope: the rope comes free, and the box's four sign buttons can be
     reached.
  4. The upper cupboard beside the alcove is stuck fast; the rope tied to its ring gives a
     grip to haul it open: two flower panels.
  5. The box's buttons, pressed in the hand scroll's order, open it (the scroll is done
     with): two more flower panels, and a card that gives each of the box's signs a flower,
     brushed in ink: no colour, only its petals to count. A letter in the chest's middle
     drawer, the old master's, says he knows his flowers by their petals, not their colours.
  6. The hanging scroll in the alcove is rolled up; a tap lets it down, and it has four
     frames, each marked with one of the signs. Each frame takes the panel whose flower has
     as many petals as the card's ink flower for its sign, and the scroll swings open: the
     key behind it. Neither the card nor the scroll alone says where a panel goes; together
     they do, once the petals are counted.
  7. The key opens the door.
"""
from kit.description import Gone, Held, Hint, Item, Shown, Spent

NUMBER = 7
MUSIC = "bgm_room2.wav"

# Grid cell (i, j) of each view: its centre is (20 i, -10 j). The fixed camera shifts of
# the room: the solved scroll lifts the camera from the scroll (0, 3) onto what lies behind
# it (0, 2), and the door's key pulls the camera 40 left, from the door (3, 0) onto the
# door wall (1, 0), to watch it open.
VIEWS = {
    "main": (0, 0),            # the alcove wall: the alcove, and the shelves beside it
    "door": (1, 0),            # the door wall
    "window": (2, 0),          # the window wall: the writing desk
    "left": (-1, 0),           # the screen wall
    "doorclose": (3, 0),       # the door, close
    "tokonoma": (0, 1),        # the alcove's hanging scroll
    "kakeziku_open": (0, 2),   # the hanging scroll swung open: what lies behind it
    "kakeziku": (0, 3),        # the hanging scroll, close: its four frames
    "table": (1, 1),           # the display table in the alcove, and the bound box on it
    "ubox": (1, 2),            # the box's four buttons
    "ubox_open": (1, 3),       # the box, open
    "shelf": (-1, 1),          # the shelves beside the alcove
    "shelf_b": (-1, 2),        # the low cupboard, open
    "shelf_c_l": (-2, 1),      # the upper cupboard, shut fast
    "shelf_c": (-2, 2),        # the upper cupboard, open
}
MAIN = "main"
WALLS = ["main", "door", "window", "left"]  # clockwise

# The inventory bar: nine slots; the hand scroll, rolled and unrolled, keeps the first.
SLOT_COUNT = 9
ITEMS = [
    Item(1, "makimono1", 1, title=("Hand scroll", "巻物"),
         line=("Tied shut. In the magnifier, tap the scroll to unroll it.",
               "糸で結ばれている。虫眼鏡で見て、巻物をタップして広げよう。")),
    Item(2, "makimono2", 1, closeup="closeup_makimono2", title=("Hand scroll, unrolled", "広げた巻物"),
         line=("A verse: the still, the restless, the day, the night.", "歌：動かぬもの、休まぬもの、昼、そして夜。")),
    Item(3, "skey", 2, title=("Small key", "小さな鍵"),
         line=("A little iron key, its bit no bigger than a fingernail.", "小さな鉄の鍵。先は爪ほどの大きさだ。")),
    Item(4, "scissors", 3, title=("Scissors", "はさみ"),
         line=("Old scissors, their blades still keen.", "古いはさみ。刃はまだよく切れる。")),
    Item(5, "rope", 4, title=("Rope", "縄"),
         line=("A long coil of thick rope, twisted tight.", "固くよった、太くて長い縄。")),
    Item(6, "flower3", 5, title=("Flower panel", "花の札"),
         line=("A red flower with three petals. It fits a frame.", "花びら三枚の赤い花。額にはまりそうだ。")),
    Item(7, "flower4", 6, title=("Flower panel", "花の札"),
         line=("A yellow flower with four petals. It fits a frame.", "花びら四枚の黄色い花。額にはまりそうだ。")),
    Item(8, "flower5", 7, title=("Flower panel", "花の札"),
         line=("A blue flower with five petals. It fits a frame.", "花びら五枚の青い花。額にはまりそうだ。")),
    Item(9, "flower6", 8, title=("Flower panel", "花の札"),
         line=("A pink flower with six petals. It fits a frame.", "花びら六枚の桃色の花。額にはまりそうだ。")),
    Item(10, "key", 9, title=("Key", "鍵"),
         line=("A heavy brass key with a big, plain bit.", "重い真鍮の鍵。先が大きい。")),
]

# What the player is told on arriving: where they are, and what its master left behind.
# One row: a two-row strip would lie over the top of the alcove's scroll.
ARRIVAL = ("A quiet room, door locked. Its old master hid the key behind signs and flowers.",
           "静かな和室。扉には鍵がかかっている。昔の主は、印と花の奥に鍵を隠したという。")

# --- the answers ---------------------------------------------------------------------------

# How long a box button shows its pressed picture, and the locked cupboard its rattle.
PRESS_SECONDS = 0.2
RATTLE_SECONDS = 0.1

# The box's buttons, left to right, and the order the unrolled hand scroll's verse gives
# them: the mountain stands still, the waves never rest, the sun is the day's, the moon the
# night's. The scroll's painting shows the signs where a landscape has them, in no row.
BOX_BUTTONS = ("sun", "moon", "mountain", "wave")
BOX_ORDER = ("mountain", "wave", "sun", "moon")

# The petals of the flower panel that each frame of the hanging scroll takes, top frame
# (place a) to bottom (place d), and the sign each frame is marked with. The card in the box
# pairs each sign with its flower, listed as the box's buttons run, so it never shows the
# frames' order itself.
PLACES = ("a", "b", "c", "d")
FLOWERS = (3, 4, 5, 6)
FLOWER_ANSWER = (6, 4, 5, 3)
FRAME_SIGNS = ("moon", "sun", "wave", "mountain")


# The sign whose flower the card does not brush but draws as the alcove's vase: its petals
# are counted on the plum standing there, which has as many as that sign's panel.
VASE_SIGN = "wave"


def flower_of(sign):
    """The petals of the panel that the frame marked with `sign` takes: the card's pairing."""
    return FLOWER_ANSWER[FRAME_SIGNS.index(sign)]


def position(order, key):
    """The 0-based place of `key` in `order`: the ordered lock's position of one button."""
    return order.index(key)


# The signs and petal counts as the hints name them, English and Japanese.
SIGN_NAMES = {"sun": ("sun", "太陽"), "moon": ("moon", "月"), "mountain": ("mountain", "山"), "wave": ("wave", "波")}
PETAL_NAMES = {3: ("three", "三枚"), 4: ("four", "四枚"), 5: ("five", "五枚"), 6: ("six", "六枚")}


def spoken(order, names, lang, sep):
    return sep.join(names[k][lang] for k in order)


# What the game's code is given (rooms/room7/description.h), by C++ name.
ANSWERS = {
    "kPressSeconds": PRESS_SECONDS,
    "kRattleSeconds": RATTLE_SECONDS,
    "kBoxOrderLength": len(BOX_ORDER),
    "kFlowerAnswer": FLOWER_ANSWER,
}

# --- hints: the chain of the room, step by step -----------------------------------------------

HINTS = [
    Hint(done=Gone("view_shelf/get_makimono1"),
         nudge=("Look closely at the shelves beside the alcove.", "床の間の横の棚をよく見てみよう。"),
         answer=("Take the hand scroll lying on the open shelf.", "棚に置かれた巻物を手に入れよう。")),
    Hint(done=Held("makimono2"),
         nudge=("The hand scroll is tied shut. Look at it closely.", "巻物は糸で閉じられている。よく見てみよう。"),
         answer=("Select the hand scroll, tap the magnifier, then tap the scroll to unroll it.",
                 "巻物を選んで虫眼鏡をタップし、巻物をタップして広げよう。")),
    Hint(done=Held("skey"),
         nudge=("Something small is hidden by the window.", "窓の近くに小さな物が隠されている。"),
         answer=("Tap the bonsai by the window to tip its pot, and take the small key under it.",
                 "窓のそばの盆栽をタップして鉢を傾け、下の小さな鍵を取ろう。")),
    Hint(done=Spent("skey"),
         nudge=("The low cupboard beside the alcove has a keyhole.", "床の間の横の下の戸棚には鍵穴がある。"),
         answer=("Select the small key and tap the low cupboard.", "小さな鍵を選んで、下の戸棚をタップしよう。")),
    Hint(done=Gone("view_shelf_b/get_scissors"),
         nudge=("The low cupboard is open now.", "下の戸棚が開いた。"),
         answer=("Look inside the low cupboard and take the scissors.", "下の戸棚の中を見て、はさみを取ろう。")),
    Hint(done=Held("rope"),
         nudge=("The box on the display table is bound with a rope.", "床の間の台の箱は縄で縛られている。"),
         answer=("Select the scissors and tap the rope round the box.", "はさみを選んで、箱の縄をタップしよう。")),
    Hint(done=Spent("rope"),
         nudge=("The upper cupboard is stuck fast, but its ring could take a rope.", "上の戸棚は固くて開かないが、輪に縄を結べそうだ。"),
         answer=("Select the rope and tap the ring of the upper cupboard.", "縄を選んで、上の戸棚の輪をタップしよう。")),
    Hint(done=Gone("view_shelf_c/get_flower3"),
         nudge=("The upper cupboard is open.", "上の戸棚が開いた。"),
         answer=("Look inside the upper cupboard and take the red flower panel.", "上の戸棚の中の赤い花の札を取ろう。")),
    Hint(done=Gone("view_shelf_c/get_flower4"),
         nudge=("There is more in the upper cupboard.", "上の戸棚にはまだ何かある。"),
         answer=("Take the yellow flower panel from the upper cupboard.", "上の戸棚から黄色い花の札を取ろう。")),
    Hint(done=Shown("view_ubox/move_ubox_open"),
         nudge=("The box's four signs are painted on the unrolled hand scroll, and its verse names them in turn.",
                "箱の四つの印は広げた巻物に描かれている。添えられた歌が、順に印を言い当てている。"),
         answer=("Press the box's buttons as the verse names them: %s." % spoken(BOX_ORDER, SIGN_NAMES, 0, ", "),
                 "歌の順に箱のボタンを押そう：%s。" % spoken(BOX_ORDER, SIGN_NAMES, 1, "、"))),
    Hint(done=Gone("view_ubox_open/get_flower5"),
         nudge=("The box is open.", "箱が開いた。"),
         answer=("Take the blue flower panel from the box.", "箱の中の青い花の札を取ろう。")),
    Hint(done=Gone("view_ubox_open/get_flower6"),
         nudge=("There is more in the box, and a card too.", "箱にはまだ何かあり、札も入っている。"),
         answer=("Take the pink flower panel, and look at the card of signs and ink flowers.",
                 "桃色の花の札を取り、印と墨の花の絵札を見よう。")),
    Hint(done=Gone("view_tokonoma/kakeziku"),
         nudge=("The hanging scroll in the alcove is rolled up.", "床の間の掛け軸は巻き上げられている。"),
         answer=("Tap the rolled-up hanging scroll to let it down.", "巻き上げられた掛け軸をタップして下ろそう。")),
    Hint(done=Shown("view_kakeziku_open/tokonoma_kakeziku_open"),
         nudge=("Each frame of the scroll bears a sign. The card in the box draws each sign's flower in ink: "
                "count its petals, and find the panel with as many. Where it draws a vase, count the vase's blossoms.",
                "掛け軸の額にはそれぞれ印がある。箱の絵札には印ごとに墨の花が描かれている。"
                "花びらを数えて、同じ数の札を探そう。花瓶が描かれた印は、花瓶の花を数えよう。"),
         answer=("Set the panels top to bottom with %s petals." % spoken(FLOWER_ANSWER, PETAL_NAMES, 0, ", "),
                 "上から花びら%sの札をはめよう。" % spoken(FLOWER_ANSWER, PETAL_NAMES, 1, "、"))),
    Hint(done=Held("key"),
         nudge=("Something lies behind the hanging scroll.", "掛け軸の裏に何かある。"),
         answer=("Take the key from behind the hanging scroll.", "掛け軸の裏の鍵を取ろう。")),
    Hint(done=Spent("key"),
         nudge=("The door has a lock.", "扉には鍵穴がある。"),
         answer=("Select the key and tap the door.", "鍵を選んで、扉をタップしよう。")),
]

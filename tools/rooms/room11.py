"""Room 11, the first room of the play order: the one place where its facts live. The scene
(room11_scene.py), its pictures (room11_art.py) and the game's code (through the generated
rooms/room11/description.h) all read them from here, so the clue drawn and the answer tested
cannot drift apart.

The story of the room, first tap to the door:
  1. The screwdriver's handle lies on the bookshelf (left wall), its bit stands in the
     plant pot (picture wall). Shown large in the close-up panel, one part joins the other
     when the other is selected and the shown part is tapped.
  2. The radio (on cabinet a) marks its three channels with a gull, a boat and a fish; the
     poster on the door is a seaside with 2 gulls, 3 boats and 4 fish. Tuning each channel's
     meter to its count pushes out the memo.
  3. The memo shows six numbers, and "every corner counts": each is the count of corners of
     one of the gems on the picture frame (triangle 3, circle 0, square 4). Pressing the gems
     in that order swings the picture aside, and the knob lies behind it.
  4. The driver unscrews the cover of the switch box (main wall); the knob fits the bare
     switch at OFF, and turning it to ON opens the hatch beside it: the small key, and a card
     with three coloured dots.
  5. The small key opens cabinet b (left wall): box b with three lamps, and the scope.
     Lamps set to the card's colours open box b: the moai figure.
  6. Through the scope the window shows the island's five statues. The moai stands in the
     hollow of box a (in cabinet a), which wakes the box's three moai buttons; pressed in
     the statues' order they open its drawer: the key.
  7. The key opens the door.
"""
from kit.description import Colour, Gone, Held, Hint, Item, Shown, Spent

NUMBER = 11
MUSIC = "bgm_room.wav"

# Grid cell (i, j) of each view: its centre is (20 i, -10 j). The cells below one another
# are the fixed camera shifts of the room: the moai drops the camera from box a onto its
# buttons 10 below, the scope looks from the window onto the view 10 below, the moai
# buttons' back button climbs 20 to cabinet a, and the door's key pulls the camera 60 left
# from the door onto the main view.
VIEWS = {
    "left": (-1, 0),         # left wall: cabinet b, bookshelf
    "main": (0, 0),          # door wall: door, switch box, cabinet a with the radio
    "window": (1, 0),        # window wall
    "picture": (2, 0),       # picture wall: the picture, sofa, plant pot
    "door": (3, 0),          # the door, close
    "radio": (4, 0),         # the radio, close
    "switch": (5, 0),        # the switch box, close
    "cabinet_a": (0, 1),     # cabinet a: radio on top, box a inside
    "box_a": (0, 2),         # box a and its moai-shaped hollow
    "moai": (0, 3),          # box a with the moai standing in it: the moai buttons
    "cabinet_b": (-1, 1),    # inside cabinet b: box b with its lamps, the scope
    "scope": (1, 1),         # the island through the scope
    "painting": (2, 1),      # the picture, close: its frame gems, and the hole behind it
}
MAIN = "main"
WALLS = ["main", "window", "picture", "left"]  # clockwise

# The memo's row of shapes, the order of the gems on the picture frame. The memo writes each
# as the number of its corners, so the player works the shapes out from the gems.
GEM_ORDER = ("triangle", "circle", "square", "circle", "triangle", "square")
CORNERS = {"triangle": 3, "circle": 0, "square": 4}
MEMO_NUMBERS = tuple(CORNERS[g] for g in GEM_ORDER)

# The inventory bar: eight slots; the bit and the joined driver share the fourth. The bar
# fills from the left in the order the player finds the items.
SLOT_COUNT = 8
ITEMS = [
    Item(1, "skey", 1, title=("Small key", "小さな鍵"),
         line=("Small enough for a cabinet lock.", "戸棚の鍵穴に合いそうな小ささだ。")),
    Item(2, "knob", 2, title=("Switch knob", "スイッチのつまみ"),
         line=("It would fit onto a bare switch.", "むき出しのスイッチにはまりそうだ。")),
    Item(3, "driver1", 3, title=("Screwdriver handle", "ドライバーの持ち手"),
         line=("Its socket is empty: it needs a bit.", "先の穴が空いている。ビットが要る。")),
    Item(4, "driver2", 4, title=("Screwdriver bit", "ドライバーのビット"),
         line=("No use without a handle.", "持ち手がないと使えない。")),
    Item(5, "driver", 4, title=("Screwdriver", "ドライバー"),
         line=("Handle and bit joined: ready for screws.", "持ち手とビットがつながった。ネジが回せる。")),
    Item(6, "memo", 5, closeup="closeup_memo", title=("Memo", "メモ"),
         line=("Under six numbers: \"Every corner counts.\"", "六つの数字の下に走り書き：「角の数がすべて」")),
    Item(7, "scope", 6, title=("Telescope", "望遠鏡"),
         line=("Far things look near through it.", "遠くのものが近くに見える。")),
    Item(8, "moai", 7, title=("Moai figure", "モアイ像"),
         line=("A small stone head. Where does it belong?", "小さな石の頭。どこかにはまりそうだ。")),
    Item(9, "key", 8, title=("Door key", "ドアの鍵"),
         line=("A heavy brass key.", "重い真鍮の鍵。")),
]

# --- the answers ---------------------------------------------------------------------------

# How long a puzzle button shows its pressed picture.
PRESS_SECONDS = 0.1

# The radio's three channels tune it at these settings. Each channel is marked with a sign;
# the door's poster is a seaside with as many of each sign's thing as its channel's setting.
RADIO_TUNING = (2, 3, 4)
RADIO_SIGNS = ("gull", "boat", "fish")

# Box b's lamps: each press moves a lamp one tint along the cycle, white first; the box opens
# when the three lamps show the card's three tints, left to right.
LAMP_CYCLE = (
    Colour(1, 1, 1),
    Colour(0.6, 1, 1),      # cyan
    Colour(1, 0.6, 1),      # pink
    Colour(1, 1, 0.6),      # yellow
    Colour(0.6, 1, 0.6),    # green
    Colour(0.6, 0.6, 1),    # blue
)
LAMP_ANSWER = (LAMP_CYCLE[1], LAMP_CYCLE[5], LAMP_CYCLE[4])
# The mark each lamp colour shows over the lamp and on the card's dot, so the pale tints are
# read without telling the colours apart; white, the lamp unlit, shows none.
LAMP_CUES = {LAMP_CYCLE[0]: None, LAMP_CYCLE[1]: "diamond", LAMP_CYCLE[2]: "star", LAMP_CYCLE[3]: "bar",
             LAMP_CYCLE[4]: "cross", LAMP_CYCLE[5]: "ring"}

# The island's statues through the scope, left to right: the order of box a's moai buttons.
MOAI_ORDER = ("red", "teal", "red", "gold", "red")


def positions(order, key):
    """The 0-based places of `key` in `order`: the ordered lock's positions of one button."""
    return [k for k, v in enumerate(order) if v == key]


# --- hints: the room's chain, in order ---------------------------------------------------------

LAMP_NAMES = {LAMP_CYCLE[1]: ("cyan", "水色"), LAMP_CYCLE[5]: ("blue", "青"), LAMP_CYCLE[4]: ("green", "緑")}
SIGN_NAMES = {"gull": (("gull", "gulls"), "カモメ"), "boat": (("boat", "boats"), "ボート"),
              "fish": (("fish", "fish"), "魚")}
_COUNTS = (", ".join("%d %s" % (n, SIGN_NAMES[g][0][n != 1]) for g, n in zip(RADIO_SIGNS, RADIO_TUNING)),
           "・".join("%s%d" % (SIGN_NAMES[g][1], n) for g, n in zip(RADIO_SIGNS, RADIO_TUNING)))
SHAPE_NAMES = {"triangle": ("triangle", "三角"), "circle": ("circle", "丸"), "square": ("square", "四角")}
MOAI_NAMES = {"red": ("red", "赤"), "teal": ("teal", "青緑"), "gold": ("gold", "金")}


def _say(names, order, k):
    return (", " if k == 0 else "・").join(names[v][k] for v in order)


HINTS = [
    Hint(Gone("view_left/get_driver1"),
         ("Something useful lies on the bookshelf.", "本棚に使えそうな物がある。"),
         ("Go to the wall with the bookshelf and take the red handle on its middle shelf.",
          "本棚の壁へ行き、中段の赤い持ち手を取ろう。")),
    Hint(Gone("view_picture/get_driver2"),
         ("Look at the plant pot beside the picture.", "絵の横の植木鉢をよく見よう。"),
         ("Take the metal bit standing in the plant pot.", "植木鉢に刺さった金属のビットを取ろう。")),
    Hint(Held("driver"),
         ("The handle and the bit belong together.", "持ち手とビットは一つの道具だ。"),
         ("Select the handle and tap the magnifier to see it large; then select the bit in the bar and tap the handle.",
          "持ち手を選んで虫めがねで大きく表示し、バーでビットを選んでから持ち手をタップ。")),
    Hint(Spent("driver"),
         ("The metal box beside the door is screwed shut.", "ドアの横の金属の箱はネジで留められている。"),
         ("Select the screwdriver, then tap the cover of the switch box next to the door.",
          "ドライバーを選んで、ドアの横のスイッチ箱のふたをタップ。")),
    Hint(Gone("view_radio/push1"),
         ("The poster on the door shows the things on the radio's channels.",
          "ドアのポスターには、ラジオのチャンネルの印と同じものが描かれている。"),
         ("Count them on the poster (%s) and press each channel's button until its meter shows that many bars."
          % _COUNTS[0],
          "ポスターの数（%s）を数え、各チャンネルのメーターがその本数になるまでボタンを押そう。" % _COUNTS[1])),
    Hint(Held("memo"),
         ("The radio pushed something out.", "ラジオから何かが出てきた。"),
         ("Take the memo from under the radio's speaker.", "ラジオのスピーカーの下のメモを取ろう。")),
    Hint(Spent("memo"),
         ("The memo's numbers count something on the gems of the picture's frame.",
          "メモの数字は、絵の額の宝石の何かを数えたものだ。"),
         ("Each number is a gem's corners (triangle %d, circle %d, square %d): press the picture's gems %s."
          % (CORNERS["triangle"], CORNERS["circle"], CORNERS["square"], _say(SHAPE_NAMES, GEM_ORDER, 0)),
          "数字は宝石の角の数（三角%d・丸%d・四角%d）。絵の宝石を%sの順に押そう。"
          % (CORNERS["triangle"], CORNERS["circle"], CORNERS["square"], _say(SHAPE_NAMES, GEM_ORDER, 1)))),
    Hint(Held("knob"),
         ("Something was hidden behind the picture.", "絵の裏に何か隠されていた。"),
         ("Take the knob in the hole behind the picture.", "絵の裏の穴にあるつまみを取ろう。")),
    Hint(Spent("knob"),
         ("The switch in the switch box is bare.", "スイッチ箱のスイッチはむき出しだ。"),
         ("Select the knob and tap the bare switch in the switch box.", "つまみを選んで、スイッチ箱のスイッチをタップ。")),
    Hint(Shown("view_switch/switch3"),
         ("The knob is on the switch, but it still points at OFF.", "つまみははまったが、まだ「OFF」を指している。"),
         ("Tap the knob on the switch to turn it to ON.", "スイッチのつまみをタップして「ON」に回そう。")),
    Hint(Held("skey"),
         ("The hatch beside the switch has opened.", "スイッチの横の小扉が開いた。"),
         ("Take the small key from the open hatch.", "開いた小扉から小さな鍵を取ろう。")),
    Hint(Spent("skey"),
         ("Which lock is small enough for that key?", "その鍵に合う小さな鍵穴は？"),
         ("Select the small key and tap the cabinet on the bookshelf's wall.", "小さな鍵を選んで、本棚の壁の戸棚をタップ。")),
    Hint(Held("scope"),
         ("Look inside the cabinet.", "戸棚の中を見よう。"),
         ("Take the telescope in the cabinet.", "戸棚の中の望遠鏡を取ろう。")),
    Hint(Shown("view_cabinet_b/move_box_b_open"),
         ("The card in the hatch shows three colours.", "小扉のカードに三つの色が描かれている。"),
         ("Press the lamp buttons until the lamps show %s, left to right." % _say(LAMP_NAMES, LAMP_ANSWER, 0),
          "ランプが左から%sになるようにボタンを押そう。" % _say(LAMP_NAMES, LAMP_ANSWER, 1))),
    Hint(Held("moai"),
         ("The box in the cabinet is open.", "戸棚の箱が開いた。"),
         ("Take the moai figure lying in the open box.", "開いた箱の中のモアイ像を取ろう。")),
    Hint(Spent("moai"),
         ("The stone box under the radio has a hollow of a familiar shape.", "ラジオの下の石の箱に、見覚えのある形のくぼみがある。"),
         ("Select the moai and tap the hollow of the stone box under the radio.", "モアイ像を選んで、石の箱のくぼみをタップ。")),
    Hint(Spent("scope"),
         ("The statues on the island far away give the order.", "遠くの島の像が順番を教えてくれる。"),
         ("Select the telescope and tap the window; then press the moai buttons %s." % _say(MOAI_NAMES, MOAI_ORDER, 0),
          "望遠鏡を選んで窓をタップ。それからモアイのボタンを%sの順に押そう。" % _say(MOAI_NAMES, MOAI_ORDER, 1))),
    Hint(Held("key"),
         ("The stone box's drawer is open.", "石の箱の引き出しが開いた。"),
         ("Take the key from the drawer.", "引き出しから鍵を取ろう。")),
    Hint(Spent("key"),
         ("The key fits the door.", "その鍵はドアに合う。"),
         ("Select the key and tap the door up close.", "鍵を選んで、近くで見たドアをタップ。")),
]

# What the game's code is given (rooms/room11/description.h), by C++ name.
ANSWERS = {
    "kPressSeconds": PRESS_SECONDS,
    "kRadioTuning": RADIO_TUNING,
    "kLampCycle": LAMP_CYCLE,
    "kLampAnswer": LAMP_ANSWER,
    "kPictureOrderLength": len(GEM_ORDER),
    "kMoaiOrderLength": len(MOAI_ORDER),
}

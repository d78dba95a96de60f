"""Room 8, the third room of the play order: the one place where its facts live. The scene
(room8_scene.py), its pictures (room8_art.py) and the game's code (through the generated
rooms/room8/description.h) all read them from here, so the clue drawn and the answer tested
cannot drift apart.

The story of the room, first tap to the door:
  1. A battery lies on the side table by the door; the small key and the remote control sit
     on the television's cabinet; a jug of water stands by the window; a lever lies on the
     floor in front of the bookcase.
  2. The small key opens the padlock of the picture beside the door. Behind the picture is
     a little door with four mark dials.
  3. Each wall has a painted plate with a mark; the sampler beside the window shows the way
     round the room, from the door to the right. The plates so read, sun, moon, sun, moon,
     open the little door: a dry bulb lies inside.
  4. Shown large in the close-up panel, the bulb takes the water and sprouts. Planted in
     the empty pot on the window sill, it grows for ten seconds in the sun and flowers: 8
     petals, 2 leaves, 4 buds.
  5. Above shelf c's three dials are a petal, a leaf and a bud: the flower's counts of each,
     in that order, open it. Inside lies the second battery.
  6. Turned over in the close-up panel, the remote's cover opens; with both batteries held
     it takes them. The remote then switches the television on: it shows a grid of nine
     squares with four of them lit.
  7. The nine switches of shelf b, set like the screen, open it: four letter blocks lying
     out of order, each with one to four dots.
  8. The dials of box a on top of the bookcase have one to four dots above them too: the
     blocks put in the dials' order, N, L, V, I, open it. The lever fits the socket inside;
     pulled, it pushes out a drawer with the card key.
  9. The card key opens the door.
"""
from kit.description import Gone, Held, HeldAny, Hint, Item, Shown, Spent

NUMBER = 8
MUSIC = "bgm_room2.wav"

# Grid cell (i, j) of each view: its centre is (20 i, -10 j). Two camera shifts are fixed:
# the mark dials drop the camera onto their open compartment, 10 below, and the door drops
# it from the door wall onto the open door, 10 below.
VIEWS = {
    "main": (0, 0),          # door wall: the door, the padlocked picture, the side table
    "tv": (1, 0),            # television wall: the television on its cabinet
    "window": (2, 0),        # window wall: the window sill with its pot, the sampler, the jug
    "shelf": (3, 0),         # bookcase wall: box a on top, shelf b, shelf c
    "exit": (0, 1),          # the door, open
    "pict": (4, 0),          # the picture, close, with its padlock
    "pict_open": (5, 0),     # behind the picture: the little door of the mark dials
    "marks": (6, 0),         # the four mark dials
    "marks_open": (6, 1),    # the little compartment, open
    "b_panel": (7, 0),       # shelf b's nine switches
    "shelf_b": (7, 1),       # inside shelf b
    "c_panel": (8, 0),       # shelf c's three digit dials
    "shelf_c": (8, 1),       # inside shelf c
    "a_panel": (9, 0),       # box a's four letter dials
    "box_a": (9, 1),         # inside box a: the lever's socket, and the drawer
}
MAIN = "main"
WALLS = ["main", "tv", "window", "shelf"]  # clockwise

# The inventory bar: nine slots, seven used. The batteries share the first, the remote with
# and without batteries the third, the plant's three stages the sixth.
SLOT_COUNT = 9
ITEMS = [
    Item(1, "battery1", 1, icon="icon_battery", closeup="closeup_battery", own_row=True,
         title=("Battery", "電池"),
         line=("A battery. Something here must run on these.", "電池だ。この部屋の何かがこれで動くはず。")),
    Item(2, "battery2", 1, icon="icon_battery", closeup="closeup_battery", own_row=True,
         title=("Battery", "電池"),
         line=("Another battery. Things that run on these often take two.", "もう一本の電池。電池で動くものは二本いることが多い。")),
    Item(3, "skey", 2,
         title=("Small key", "小さな鍵"),
         line=("A tiny key, too small for any door.", "ドアには小さすぎる鍵。")),
    Item(4, "remocon", 3, closeup="closeup_remocon1", shown_as="remocon1",
         inner=("remocon2", "remocon3", "remocon4"),
         title=("Remote control", "リモコン"),
         line=("Dead. Its back feels loose.",
               "反応がない。裏側がゆるんでいる。")),
    Item(5, "remocon_battery", 3, closeup="closeup_remocon1", shown_as="remocon1",
         title=("Remote control", "リモコン"),
         line=("Batteries in. Its buttons click with life.", "電池が入った。ボタンに手ごたえがある。")),
    Item(6, "water", 4,
         title=("Water jug", "水差し"),
         line=("Fresh water, for something dry, held close.",
               "きれいな水。乾いたものを手元で見て、かけよう。")),
    Item(7, "lever", 5,
         title=("Lever", "レバー"),
         line=("A loose lever handle, its end squared off.", "外れたレバー。根元が四角い。")),
    Item(8, "plant1", 6,
         title=("Dry bulb", "乾いた球根"),
         line=("A dry bulb. Held close like this, it could take water.", "乾いた球根。こうして手元で見ながら水をかけられる。")),
    Item(9, "plant2", 6,
         title=("Sprouting bulb", "芽の出た球根"),
         line=("It has sprouted. It wants soil and sunlight.", "芽が出た。土と日の光がほしそうだ。")),
    Item(10, "plant3", 6, closeup="closeup_plant3",
         title=("Flower", "花"),
         line=("Lifted out, roots and all: petals, leaves and buds.", "根ごと抜いた。花びらに葉、つぼみもある。")),
    Item(11, "cardkey", 7,
         title=("Card key", "カードキー"),
         line=("A key card with a magnetic strip.", "磁気ストライプのついたカードキー。")),
]

# --- the answers ---------------------------------------------------------------------------

PRESS_SECONDS = 0.1

# The four marks of each dial of the little door, in the order a press steps them, by the
# letter of their field (mark_a ... mark_d). Dial k's mark is painted on the plate of the
# kth wall clockwise from the door (WALLS), the way round the sampler by the window shows.
MARKS = {"a": "sun", "b": "moon", "c": "star", "d": "heart"}
MARK_WORDS = {"sun": ("sun", "太陽"), "moon": ("moon", "月"), "star": ("star", "星"), "heart": ("heart", "ハート")}
MARK_ANSWER = ("a", "b", "a", "b")  # dials 1 to 4: mark_a1, mark_b2, mark_a3, mark_b4
# All four alike at the start, so that no pattern reads as a set answer.
MARK_START = ("c", "c", "c", "c")

# The three digit dials of shelf c. Each counts a part of the grown flower, whose picture is
# engraved above it: the flower is drawn with as many of each as its dial's digit.
NUMBER_ANSWER = (8, 2, 4)
NUMBER_START = (0, 0, 0)
FLOWER_PARTS = ("petal", "leaf", "bud")
FLOWER_COUNTS = dict(zip(FLOWER_PARTS, NUMBER_ANSWER))

# Shelf b's switches, numbered 1 to 9 in reading order (3 by 3); those on open it, and the
# television shows the same grid lit.
TOGGLES_ON = (1, 5, 7, 9)

# Box a's letter dials and the letter blocks in shelf b.
LETTER_ANSWER = "NLVI"
LETTER_START = "KEYS"

# The grown plant's pick-up shows this long after the sprout is planted.
GROW_SECONDS = 10.0

# What the game's code is given (rooms/room8/description.h), by C++ name.
ANSWERS = {
    "kPressSeconds": PRESS_SECONDS,
    "kMarkAnswer": "".join(MARK_ANSWER),
    "kNumberAnswer": NUMBER_ANSWER,
    "kTogglesOn": TOGGLES_ON,
    "kLetterAnswer": tuple(ord(c) for c in LETTER_ANSWER),
    "kGrowSeconds": GROW_SECONDS,
}

# --- hints: the chain of the room, step by step ------------------------------------------

HINTS = [
    Hint(Held("skey"),
         ("Look around the television.", "テレビのまわりを見てみよう。"),
         ("The small key lies on the television's cabinet: tap it.", "テレビ台の上の小さな鍵をタップして拾おう。")),
    Hint(Spent("skey"),
         ("The picture beside the door is padlocked.", "ドアの横の絵には南京錠がかかっている。"),
         ("Tap the picture, select the small key and tap the padlock.", "絵をタップし、小さな鍵を選んで南京錠をタップしよう。")),
    Hint(Shown("view_pict_open/pict_open2"),
         ("The sampler by the window shows a way round the room, from the door. Every wall has a plate.",
          "窓の横の刺しゅうは、ドアから部屋を回る順を示している。どの壁にも飾り皿がある。"),
         ("From the door wall, going right, the plates show {}: set the four dials behind the picture so.".format(
             ", ".join(MARK_WORDS[MARKS[m]][0] for m in MARK_ANSWER)),
          "ドアの壁から右回りに、飾り皿は{}。絵の裏の四つのダイヤルをそう合わせよう。".format(
             "・".join(MARK_WORDS[MARKS[m]][1] for m in MARK_ANSWER)))),
    # The bulb's icon goes when it sprouts, so any of its forms in the bar counts.
    Hint(HeldAny("plant1", "plant2", "plant3"),
         ("The little door is open.", "小さな扉が開いた。"),
         ("Take the bulb from the little compartment.", "小さな棚の中の球根を取ろう。")),
    Hint(Held("water"),
         ("Something to drink stands by the window.", "窓のそばに飲み物がある。"),
         ("Tap the water jug by the window to take it.", "窓のそばの水差しをタップして取ろう。")),
    Hint(Held("plant2"),
         ("The bulb is dry.", "球根が乾いている。"),
         ("Select the bulb, tap the magnifier, select the water and tap the bulb.",
          "球根を選んで虫めがねをタップし、水を選んで球根をタップしよう。")),
    Hint(Spent("plant2"),
         ("There is an empty pot in the sun.", "日の当たる場所に空の植木鉢がある。"),
         ("Select the sprouting bulb and tap the pot on the window sill.", "芽の出た球根を選んで窓辺の植木鉢をタップしよう。")),
    Hint(Held("plant3"),
         ("Plants take a little time to grow.", "植物が育つには少し時間がかかる。"),
         ("Wait ten seconds, then tap the flower in the pot.", "十秒待ってから鉢の花をタップしよう。")),
    Hint(Shown("view_shelf/move_shelf_c_open"),
         ("Above the lower door's dials are a petal, a leaf and a bud. Look closely at the flower.",
          "本棚の下の扉のダイヤルの上に、花びら・葉・つぼみの絵がある。花をよく見てみよう。"),
         ("The flower has {} petals, {} leaves and {} buds: set the lower door's dials to {}, {}, {}.".format(
             *NUMBER_ANSWER * 2),
          "花びらが{}枚、葉が{}枚、つぼみが{}個。本棚の下の扉のダイヤルを{}、{}、{}に合わせよう。".format(
             *NUMBER_ANSWER * 2))),
    Hint(Held("battery2"),
         ("The bookcase's lower door is open.", "本棚の下の扉が開いた。"),
         ("Take the battery inside the bookcase's lower door.", "本棚の下の扉の中の電池を取ろう。")),
    # The remote's first icon goes when the batteries go in: its pick-up having gone lasts.
    Hint(Gone("view_tv/get_remocon"),
         ("Look at the television's cabinet.", "テレビ台を見てみよう。"),
         ("Tap the remote control on the television's cabinet.", "テレビ台のリモコンをタップして拾おう。")),
    Hint(Held("battery1"),
         ("Look at the side table by the door.", "ドアの横の小さなテーブルを見てみよう。"),
         ("Tap the battery on the side table by the door.", "ドアの横のテーブルの電池をタップしよう。")),
    Hint(Held("remocon_battery"),
         ("The remote has no batteries.", "リモコンに電池が入っていない。"),
         ("Select the remote, tap the magnifier, tap the remote twice to open its back, then select a battery and tap the hollows.",
          "リモコンを選んで虫めがねをタップし、二回タップして裏ぶたを開け、電池を選んでくぼみをタップしよう。")),
    Hint(Shown("view_tv/tv_screen"),
         ("The television is off.", "テレビが消えている。"),
         ("Select the remote with batteries and tap the television.", "電池の入ったリモコンを選んでテレビをタップしよう。")),
    Hint(Shown("view_shelf/move_shelf_b_open"),
         ("The television shows nine squares.", "テレビに九つのマスが映っている。"),
         ("On the bookcase's upper door, switch on the switches where the screen is lit: top left, middle, bottom left, bottom right.",
          "本棚の上の扉で、テレビで光っているマスと同じ、左上・真ん中・左下・右下のスイッチを入れよう。")),
    Hint(Shown("view_shelf/move_a_open"),
         ("The letter blocks in the bookcase's upper door carry dots, and so do the purple box's dials.",
          "本棚の上の扉の文字ブロックには点がある。紫の箱のダイヤルの上にも点がある。"),
         ("Put the blocks in order of their dots, one to four: set the purple box's dials to {}.".format(
             ", ".join(LETTER_ANSWER)),
          "ブロックを点の数の順、一つから四つに並べよう。紫の箱のダイヤルを {} に合わせよう。".format(
             "、".join(LETTER_ANSWER)))),
    Hint(Held("lever"),
         ("Something lies on the floor by the bookcase.", "本棚の前の床に何か落ちている。"),
         ("Tap the lever on the floor by the bookcase.", "本棚の前の床のレバーをタップしよう。")),
    Hint(Gone("view_box_a/box_a_open1"),
         ("The purple letter box has an empty socket.", "紫の文字の箱に空の差し込み口がある。"),
         ("Select the lever and tap the socket in the purple letter box.", "レバーを選んで紫の文字の箱の差し込み口をタップしよう。")),
    Hint(Held("cardkey"),
         ("A drawer came out of the purple letter box.", "紫の文字の箱から引き出しが出てきた。"),
         ("Tap the card key in the drawer.", "引き出しのカードキーをタップしよう。")),
    Hint(Spent("cardkey"),
         ("The door has a card reader.", "ドアにカードリーダーがある。"),
         ("Select the card key and tap the door.", "カードキーを選んでドアをタップしよう。")),
]

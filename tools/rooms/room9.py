"""Room 9, the study: the one place where its facts live. The scene (room9_scene.py), its
pictures (room9_art.py) and the game's code (through the generated rooms/room9/description.h)
all read them from here, so the clue drawn and the answer tested cannot drift apart.

The story of the room, first tap to the door:
  1. A small key lies on the window sill. It opens the desk's drawer: a rod and the first
     memo, which shows the first three books of an order.
  2. The desk is too dark to read: the wall light over it has burnt out, while the other
     walls' lights burn. The lamp stands on the stool by the left wall; set on
     the desk, it lights the note pinned above it: three questions, one for each wheel of the
     wheel box. How many pens are in the cup, what hour the stopped clock shows, how many
     panes the window has: the room draws each answer.
  3. The three answers open the wheel box on the desk: a second small key, and a card with
     three colours.
  4. Something glints under the sofa; the rod fishes out a ring.
  5. The card's colours, set on the three panels of cabinet b, open it: a locked book and
     a second ring. Inside the cabinet a brass plate engraves three bars, each turned its
     own way and marked with one ring's sign, in another order than the box's sockets.
  6. Shown large, the book's clasp takes the second small key; the book is hollow and holds
     the third ring.
  7. The three rings go into the sockets of the box on the side table; turned like the
     plate's bar under each ring's own sign, they open it: the second memo, the last two
     books of the order.
  8. The five books of the bookshelf, pushed in the memos' order, swing it aside: the door
     behind it. It needs no key. While the order goes right the pushed books stay in and a
     stud lights for each; a wrong push springs them all back.
"""
from kit.description import Gone, Held, Hint, Item, Shown, Spent

NUMBER = 9
MUSIC = "bgm_room2.wav"
# Said as the player steps in: no wall shows a door; the only one is behind the bookshelf.
ARRIVAL = ("You come to in a quiet study with no door in sight. The way out must be hidden here.",
           "気がつくと静かな書斎にいた。扉はどこにも見えない。出口はどこかに隠されているはずだ。")

# Grid cell (i, j) of each view: its centre is (20 i, -10 j). The bookshelf's close view
# sits one across and one up from the main view, so that the shelf's success (a camera move
# of -20, -10) lands back on the main view, where the shelf swings aside.
VIEWS = {
    "main": (0, 0),              # the bookshelf wall: desk, bookshelf (cabinet a)
    "window": (1, 0),            # window wall: window sill, sofa
    "cabinet": (2, 0),           # cabinet b's wall
    "left": (-1, 0),             # left wall: the stool with the lamp, the ring box on its table
    "cabinet_a": (1, -1),        # the bookshelf, close: its five button books
    "desk": (0, 1),              # the desk, close: note, drawer, wheel box, the lamp's place
    "shelf": (0, 2),             # the desk drawer, open
    "desk_panel": (1, 1),        # the wheel box, close
    "panel_inside": (1, 2),      # the wheel box, open
    "cabinet_b": (2, 1),         # cabinet b's door and its colour panels
    "cabinet_b_inside": (2, 2),  # cabinet b, open
    "box": (-1, 1),              # the ring box, close: three sockets in its lid, the rings turn there
    "box_inside": (-1, 2),       # the box, open
}
MAIN = "main"
WALLS = ["main", "window", "cabinet", "left"]  # clockwise

# The inventory bar: nine slots; the two memos share the ninth. The bar fills from the left
# in the order the player finds the items.
SLOT_COUNT = 9
ITEMS = [
    Item(1, "skey1", 1, title=("Small key", "小さな鍵"),
         line=("A small brass key, its bow worn smooth.",
               "小さな真鍮の鍵。持ち手がすり減っている。")),
    Item(2, "skey2", 2, title=("Tiny key", "とても小さな鍵"),
         line=("Hardly longer than a fingernail.", "爪ほどの長さしかない鍵。")),
    Item(3, "lamp", 3, title=("Desk lamp", "電気スタンド"),
         line=("A desk lamp on a long cord. Its bulb is good.", "コードの長い電気スタンド。電球は切れていない。")),
    Item(4, "rod", 4, title=("Long rod", "長い棒"),
         line=("A thin brass rod, hooked at one end.", "先が鉤になった、細い真鍮の棒。")),
    # The book has two more close-ups: open with the ring in its hollow, and empty.
    Item(5, "book1", 5, closeup="closeup_book1", inner=("book2", "book3"), title=("Locked book", "鍵付きの本"),
         line=("A journal, its clasp locked by a tiny keyhole.",
               "日記帳。留め金の小さな鍵穴で閉じられている。")),
    # Each ring has its own socket in the box's lid, rimmed in the ring's metal.
    Item(6, "ring1", 6, title=("Gold ring", "金のリング"),
         line=("A gold ring with a bar across it.", "棒の渡された金のリング。")),
    Item(7, "ring2", 7, title=("Silver ring", "銀のリング"),
         line=("A silver ring with a bar across it.", "棒の渡された銀のリング。")),
    Item(8, "ring3", 8, title=("Red ring", "赤いリング"),
         line=("A red ring with a bar across it.", "棒の渡された赤いリング。")),
    Item(9, "memo1", 9, closeup="closeup_memo1", title=("Memo, first half", "メモ（前半）"),
         line=("Books, numbered 1 to 3. The rest of the order is missing.",
               "本の色に1から3の番号。順番の残りが足りない。")),
    Item(10, "memo2", 9, closeup="closeup_memo2", title=("Both memos", "二枚のメモ"),
         # It shares the first memo's slot and lies over it there: the two are held together.
         line=("Side by side: five books, numbered 1 to 5.", "並べると、五冊の本に1から5の番号。")),
]

# The book's caption once its clasp is open, and once its ring is taken: (title, line), each
# (English, Japanese). The locked caption above goes with the clasp.
BOOK_OPEN = (("Hollow book", "くり抜かれた本"),
             ("Its pages are hollow. Something glints inside.",
              "ページがくり抜かれている。中で何かが光っている。"))
BOOK_EMPTY = (("Hollow book", "くり抜かれた本"),
              ("Its hollow is empty now: you took the ring.", "くり抜きの中は空だ。リングはもう取った。"))

# --- the answers ---------------------------------------------------------------------------

# The answers to the note above the desk, readable only in the lamp's light; the wheel box
# opens at them. The room draws them: the pens in the desk's cup, the hour the wall clock
# stopped at, the panes of the window.
DESK_CODE = (2, 5, 8)
# What the lit note says when tapped: its three questions, left to right as the wheels.
NOTE_READS = ("In the lamp's light the note asks: how many pens? What hour? How many panes?",
              "明かりの下でメモが読める。「ペンは何本？ 時計は何時？ 窓ガラスは何枚？」")

# A colour panel steps through its four pictures in this order, and round again.
PANEL_CYCLE = ("b", "g", "o", "r")
# Light green, mid orange, dark red: apart in lightness too, where red and green meet.
PANEL_COLOURS = {"b": "#4a78c9", "g": "#a6ea8c", "o": "#ef8a2f", "r": "#b5332f"}
# The card in the wheel box: cabinet b opens at these, left to right.
PANEL_ANSWER = ("o", "b", "r")
PANEL_START = "g"
# How long a panel shows its press: long enough to be seen over the colour it turned to.
PANEL_PRESS_SECONDS = 0.2
# The mark each panel colour carries, on the panel and on the card alike, so the colours read
# without colour vision.
PANEL_CUES = {"b": "ring", "g": "cross", "o": "diamond", "r": "square"}

# The box's rings: each tap turns a ring 45 degrees clockwise, and past the last position it
# is back at 0; a tap on a ring's left half turns it back the same step. A ring's bar reads the same turned half a turn, so each ring is right at two
# angles. The plate inside cabinet b draws the bars at the first of each pair.
RING_STEP = -45.0
RING_LAST = -315.0
RING_ANSWER = ((-135.0, -315.0), (-45.0, -225.0), (0.0, -180.0))
RING_START = (0.0, -90.0, -45.0)
# The plate engraves the three bars in plain brass, each with its ring's mark, in this order
# of the rings (0-based), not the sockets': the player matches the marks, not the places.
PLATE_ORDER = (2, 0, 1)
assert sorted(PLATE_ORDER) == [0, 1, 2]

# The bookshelf's five button books, by spine colour, in the order the two memos give:
# the first memo holds the first three, the second the last two.
BOOK_ORDER = ("teal", "gold", "red", "teal", "plum")
MEMO_SPLIT = 3
BOOKS = ("red", "teal", "gold", "plum")
# The mark on each spine's label, on the shelf and in the memos alike.
BOOK_CUES = {"red": "square", "teal": "dot", "gold": "triangle", "plum": "star"}
# The mark of each ring's metal (gold, silver, red), on the ring and above its socket: shapes
# that stay themselves as the ring turns in eighths (a square would turn into a diamond).
RING_CUES = ("triangle", "dot", "star")


def positions(order, key):
    """The 0-based places of `key` in `order`: the ordered lock's positions of one button."""
    return [k for k, v in enumerate(order) if v == key]


# What the game's code is given (rooms/room9/description.h), by C++ name.
ANSWERS = {
    "kDeskCode": DESK_CODE,
    "kPanelPressSeconds": PANEL_PRESS_SECONDS,
    "kRingStep": RING_STEP,
    "kRingLast": RING_LAST,
    "kRing1Angles": RING_ANSWER[0],
    "kRing2Angles": RING_ANSWER[1],
    "kRing3Angles": RING_ANSWER[2],
    "kBookOrderLength": len(BOOK_ORDER),
}

# --- hints: the room's chain, in order -------------------------------------------------------

# Names of the colours in the answers, (English, Japanese).
NAMES = {"b": ("blue", "青"), "g": ("green", "緑"), "o": ("orange", "オレンジ"), "r": ("red", "赤"),
         "red": ("red", "赤"), "teal": ("teal", "青緑"), "gold": ("gold", "金"), "plum": ("plum", "紫")}
# How a ring's bar lies at its answer, (English, Japanese): 0 level, -45 falling, -135 rising.
BAR = {0.0: ("level", "水平"), -45.0: ("falling", "右下がり"), -90.0: ("upright", "垂直"), -135.0: ("rising", "右上がり")}


def said(keys, lang, table=NAMES):
    return (", " if lang == 0 else "、").join(table[k][lang] for k in keys)


DESK_SAID = ", ".join(str(n) for n in DESK_CODE)

HINTS = [
    Hint(Held("skey1"),
         ("Something small glints on the window sill.", "窓辺で何か小さな物が光っている。"),
         ("Take the small key from the window sill.", "窓辺の小さな鍵を拾おう。")),
    Hint(Shown("view_desk/move_shelf_open"),
         ("The desk has a drawer with a keyhole.", "机の引き出しに鍵穴がある。"),
         ("Select the small key and tap the desk drawer.", "小さな鍵を選んで、机の引き出しをタップ。")),
    Hint(Held("rod"),
         ("Look inside the open drawer.", "開いた引き出しの中を見てみよう。"),
         ("Take the rod from the drawer.", "引き出しの棒を拾おう。")),
    Hint(Held("memo1"),
         ("There is paper in the drawer too.", "引き出しには紙もある。"),
         ("Take the memo from the drawer.", "引き出しのメモを拾おう。")),
    Hint(Held("lamp"),
         ("A lamp stands by the left wall.", "左の壁のそばに電気スタンドがある。"),
         ("Take the lamp from the stool.", "スツールの上の電気スタンドを拾おう。")),
    Hint(Spent("lamp"),
         ("The desk is too dark to read the note above it.", "机が暗くて、上のメモが読めない。"),
         ("Select the lamp and tap the empty place on the desk.", "電気スタンドを選んで、机の空いた場所をタップ。")),
    Hint(Shown("view_desk/move_desk_panel_open"),
         ("The lit note asks three questions, one for each wheel. Look at the pen cup, the wall clock and the window.",
          "明るくなったメモには、ダイヤルごとに一つずつ問いがある。ペン立て、掛け時計、窓を見てみよう。"),
         ("%d pens, %d o'clock, %d panes: set the wheel box's wheels to %s." % (*DESK_CODE, DESK_SAID),
          "ペン%d本、%d時、窓ガラス%d枚。箱のダイヤルを %s に合わせよう。" % (*DESK_CODE, DESK_SAID.replace(", ", "、")))),
    Hint(Held("skey2"),
         ("Look inside the wheel box.", "ダイヤルの箱の中を見てみよう。"),
         ("Take the tiny key from the box.", "箱の中のとても小さな鍵を拾おう。")),
    Hint(Spent("rod"),
         ("Something glints under the sofa.", "ソファの下で何かが光っている。"),
         ("Select the rod and tap the gap under the sofa.", "長い棒を選んで、ソファの下のすき間をタップ。")),
    Hint(Held("ring2"),
         ("The rod pulled something out from under the sofa.", "棒でソファの下から何かが出てきた。"),
         ("Take the ring in front of the sofa.", "ソファの前のリングを拾おう。")),
    Hint(Shown("view_cabinet/move_cabinet_b_open"),
         ("The card in the wheel box shows three colours.", "箱の中のカードに三つの色がある。"),
         ("Set the tall cabinet's panels to %s, left to right." % said(PANEL_ANSWER, 0),
          "戸棚のパネルを左から %s にしよう。" % said(PANEL_ANSWER, 1))),
    Hint(Held("book1"),
         ("Look inside the cabinet.", "戸棚の中を見てみよう。"),
         ("Take the book from the cabinet.", "戸棚の本を拾おう。")),
    Hint(Held("ring1"),
         ("There is more in the cabinet.", "戸棚にはまだ何かある。"),
         ("Take the ring from the cabinet.", "戸棚のリングを拾おう。")),
    Hint(Spent("skey2"),
         ("The book's clasp has a tiny keyhole.", "本の留め金に小さな鍵穴がある。"),
         ("Select the book, tap the magnifier, then select the tiny key and tap the clasp.",
          "本を選んで虫めがねをタップ。次に小さな鍵を選んで留め金をタップ。")),
    Hint(Held("ring3"),
         ("The open book is hollow.", "開いた本の中はくり抜かれている。"),
         ("Tap the ring inside the open book.", "開いた本の中のリングをタップ。")),
    Hint(Gone("view_box/sockets"),
         ("The box on the side table has three round sockets.", "サイドテーブルの箱に丸いくぼみが三つある。"),
         ("Select each ring in turn and tap the box's lid: each has the socket rimmed in its colour.",
          "リングを一つずつ選んで箱のふたをタップ。それぞれ同じ色のふちのくぼみに入る。")),
    Hint(Shown("view_left/move_box_open"),
         ("The plate in the tall cabinet puts a ring's sign by each bar: match the signs, not the places.",
          "戸棚の中の板の棒には、それぞれリングの印がある。並び順ではなく印で合わせよう。"),
         ("Tap the rings until their bars lie like the plate's: %s."
          % said([a[0] for a in RING_ANSWER], 0, BAR),
          "リングをタップして、棒を板と同じ向き（%s）にしよう。" % said([a[0] for a in RING_ANSWER], 1, BAR))),
    Hint(Held("memo2"),
         ("Look inside the open box.", "開いた箱の中を見てみよう。"),
         ("Take the memo from the box.", "箱の中のメモを拾おう。")),
    Hint(Shown("view_main/open_door_r9"),
         ("The two memos number the colours of five books.", "二枚のメモは五冊の本の色に番号を付けている。"),
         ("Push the bookshelf's books in the memos' order: %s." % said(BOOK_ORDER, 0),
          "本棚の本をメモの順に押そう：%s。" % said(BOOK_ORDER, 1))),
    Hint(Shown("view_main/main_door"),
         ("A door stood behind the bookshelf.", "本棚の後ろに扉があった。"),
         ("Tap the door to leave.", "扉をタップして脱出しよう。")),
]

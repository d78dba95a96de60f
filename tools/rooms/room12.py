"""Room 12, the last room of the play order: an office. The one place where its facts live:
the scene (room12_scene.py), its pictures (room12_art.py) and the game's code (through the
generated rooms/room12/description.h) all read them from here, so the clue drawn and the
answer tested cannot drift apart.

The story of the room, first tap to the door:
  1. A small key with a red tag lies on the side table under the air conditioner; it opens the red
     drawer of cabinet b (cabinets wall). In it, a crumpled memo: shown large and tapped,
     it smooths out, but what Mr Ota wrote on it is scribbled over in pencil.
  2. The eraser lies by the pencil cup on the desk. Shown large, the memo takes the
     selected eraser: under the scribble, a calendar sheet with three blanks and a slice of
     cake with one, and his line: my last day, month then day, then the hour of my cake.
     The desk's calendar rings his last day, 17 April; a note on the cork board by the door
     says his cake is at three: 4, 17, 3.
  3. The keypad of cabinet c, set to 4 1 7 3, opens its door: the remote control and the
     teal-tagged small key, which opens the teal drawer of cabinet b: a plain white mug.
  4. The remote wakes the air conditioner right of the door, above the side table; its flap opens on a sticker of
     five coloured beans, the order of the coffee machine's buttons (kitchen wall).
  5. The machine, started, opens its cup bay; the mug set in it fills with hot coffee in
     a few seconds, and the hot mug shows arrows that were not there: the safe's turns.
  6. The safe under the counter, turned right, left, right, right, right, left, left, left,
     left, opens: a sheet of blank paper and a note. Turned over, the note reads L H T.
  7. The terminal on the desk, given L H T, unlocks and offers to print. The blank paper
     in the printer's tray, printing opens the printer: a printed page of three coloured
     digits, green 7, blue 6, red 1, each with its colour's mark.
  8. The door's panel, its wheels blue, red, green, each set to the page's digit of its own
     colour and mark (blue 6, red 1, green 7), opens the door.
"""
import datetime

from kit.description import Colour, Gone, Held, HeldAny, Hint, Item, Shown, Spent  # noqa: F401

NUMBER = 12
MUSIC = "bgm_room2.wav"

# Grid cell (i, j) of each view: its centre is (20 i, -10 j). The door's panel sits right
# above the exit view, 10 below it, where the opening door pulls the camera.
VIEWS = {
    "main": (0, 0),             # the door wall: door and its panel, air conditioner, side table
    "desk": (1, 0),             # the desk: terminal, printer, pencil cup
    "kitchen": (2, 0),          # the counter: coffee machine, and the safe under it
    "cabinets": (-1, 0),        # cabinet b with its two drawers, cabinet c
    "door_panel": (0, 1),       # the door's three-wheel panel, close
    "exit": (0, 2),             # the door, opening
    "aircon_mark": (0, 3),      # the sticker behind the air conditioner's flap
    "pc": (1, 1),               # terminal and printer, close
    "coffee": (2, 1),           # the coffee machine, close
    "coffee_panel": (2, 2),     # its buttons
    "kinko": (3, 1),            # the safe's dial
    "kinko_inside": (3, 2),     # inside the safe
    "cabinet_c_panel": (-1, 1), # cabinet c's keypad and door
    "cabinet_c_inside": (-1, 2),
    "drawer_a": (-2, 1),        # cabinet b's red drawer, open
    "drawer_b": (-3, 1),        # cabinet b's teal drawer, open
}
MAIN = "main"
WALLS = ["main", "desk", "kitchen", "cabinets"]  # clockwise

# The inventory bar: eight slots; the states of one thing share a slot. The bar fills from
# the left in the order the player finds the items.
SLOT_COUNT = 8
ITEMS = [
    Item(1, "skey_a", 1, title=("Small key (red tag)", "小さな鍵（赤い札）"),
         line=("Its tag is red, like one of the drawers of the low cabinet.", "札が赤い。低い棚の引き出しの一つと同じ色だ。")),
    Item(2, "skey_b", 2, title=("Small key (teal tag)", "小さな鍵（青緑の札）"),
         line=("Its tag is teal, like the other drawer of the low cabinet.", "札が青緑。低い棚のもう一つの引き出しと同じ色だ。")),
    Item(3, "memo_a1", 3, title=("Crumpled memo", "くしゃくしゃのメモ"),
         line=("Select it, tap the magnifier, then tap it to smooth it.", "選んで虫めがねをタップし、メモをタップして広げよう。")),
    Item(4, "memo_a2", 3, title=("Scribbled memo", "塗りつぶされたメモ"),
         line=("Mr Ota's hand, scribbled over in pencil. Pencil rubs out.", "鉛筆で塗りつぶされた太田さんの字。鉛筆なら消せる。")),
    Item(5, "memo_a3", 3, title=("Mr Ota's memo", "太田さんのメモ"),
         line=("\"Cabinet: my last day, month then day; my cake's hour.\"",
               "「棚：わたしの最後の日の月と日、ケーキの時刻」")),
    Item(6, "paper_a", 4, title=("Blank paper", "白い紙"),
         line=("A clean sheet, just right for a printer.", "まっさらな紙。プリンターにちょうどいい。")),
    Item(7, "paper_b", 4, title=("Printed page", "印刷された紙"),
         line=("The door wheels' colours and marks, in another order.",
               "ドアのダイヤルと同じ色と印。でも並び順が違う。")),
    Item(8, "remocon", 5, title=("Remote control", "リモコン"),
         line=("The remote of the air conditioner above the side table.", "サイドテーブルの上の壁にあるエアコンのリモコンだ。")),
    Item(9, "eraser", 6, title=("Eraser", "消しゴム"),
         line=("It rubs out pencil. Use it on something shown large.", "鉛筆の字を消せる。拡大したものに使ってみよう。")),
    Item(10, "memo_b1", 7, title=("Note", "メモ"),
         line=("Curly arrow: select it, tap the magnifier, then tap it.", "曲がった矢印。選んで虫めがねを押し、タップして裏返そう。")),
    Item(11, "memo_b2", 7, title=("Note: L H T", "メモ：L H T"),
         line=("Three letters on the back, for the terminal on the desk.", "裏に3つの文字。机の端末に使えそうだ。")),
    Item(12, "cup1", 8, title=("White mug", "白いマグカップ"),
         line=("Plain and empty. A coffee machine would fill it.", "からっぽの無地のマグ。コーヒーを入れられそうだ。")),
    Item(13, "cup2", 8, title=("Mug of hot coffee", "熱いコーヒーのマグ"),
         line=("Arrows in the heat: read them row by row, like a page.", "熱で矢印が出た。上の段から、左から右へ読もう。")),
]

# --- the answers ---------------------------------------------------------------------------

# How long a puzzle button shows its pressed picture.
PRESS_SECONDS = 0.1
# How long cabinet c's keypad shows its code set, lamp lit, before the door opens.
SOLVED_LOOK_SECONDS = 0.8
# How long a lock that opens a store is seen open before the view steps in to its contents.
OPENED_LOOK_SECONDS = 0.7
DENIED_SECONDS = 2.5  # how long the terminal shows a wrong code refused, as long as a line stays
# The door stands open in full light, with its closing line, this long before the fade.
OPEN_DOOR_SECONDS = 2.5

# Cabinet c's keypad. The memo under the scribble does not give it: it says "my last day,
# month then day, then the hour of my cake", and the room holds the rest, drawn from this
# code: the desk's calendar rings the day, a note on the cork board gives the cake's hour.
CABINET_C_CODE = (4, 1, 7, 3)
LAST_MONTH = CABINET_C_CODE[0]
LAST_DAY = CABINET_C_CODE[1] * 10 + CABINET_C_CODE[2]
CAKE_HOUR = CABINET_C_CODE[3]
# The year on the calendar, one where the last day falls on the Friday the cork board names.
CALENDAR_YEAR = 2026
assert datetime.date(CALENDAR_YEAR, LAST_MONTH, LAST_DAY).weekday() == 4, "the last day is a Friday"
MONTH_NAME = datetime.date(CALENDAR_YEAR, LAST_MONTH, 1).strftime("%B")
HOUR_WORD = ("", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine")[CAKE_HOUR]

# The sticker behind the air conditioner's flap: the order of the machine's buttons.
COFFEE_BUTTONS = ("red", "teal", "gold")
# The mark of each colour, wherever the room draws it (the beans and the buttons, the page's
# digits and the door's wheels, the key's tag and its keyhole), so no clue rests on colour
# alone; the game's rooms give a colour the same mark throughout.
CUES = {"red": "square", "teal": "dot", "gold": "triangle", "blue": "ring", "green": "cross"}
COFFEE_ORDER = ("red", "teal", "red", "gold", "teal")
COFFEE_SECONDS = 3.5  # how long the coffee runs into the mug

# The arrows on the hot mug, left to right: the safe dial's turns.
SAFE_TURNS = ("R", "L", "R", "R", "R", "L", "L", "L", "L")
TURN_SECONDS = 0.5          # both turn buttons hidden while the dial turns
TURN_DEGREES = 40           # how far one turn moves the dial, drawn in that time
TURN_REST_ALPHA = 0.56      # the turn buttons at rest

# The back of the note, and the terminal's three letters.
TERMINAL_CODE = "LHT"

# The printed page: the door panel's wheels, in the page's colours.
DOOR_WHEELS = ("blue", "red", "green")
DOOR_CODE = (6, 1, 7)
# The page prints the same digits in another order than the wheels stand: each digit is read
# by its colour and mark, not copied left to right.
PAGE_WHEELS = DOOR_WHEELS[2:] + DOOR_WHEELS[:2]
assert PAGE_WHEELS != DOOR_WHEELS
# Dark red, light green: apart in lightness too, where red and green meet.
DOOR_COLOUR = {"blue": Colour(0.30, 0.50, 0.85), "red": Colour(0.72, 0.20, 0.20),
               "green": Colour(0.52, 0.84, 0.44)}


def positions(order, key):
    """The 0-based places of `key` in `order`: the ordered lock's positions of one button."""
    return [k for k, v in enumerate(order) if v == key]


# What the game's code is given (rooms/room12/description.h), by C++ name.
ANSWERS = {
    "kPressSeconds": PRESS_SECONDS,
    "kOpenedLookSeconds": OPENED_LOOK_SECONDS,
    "kSolvedLookSeconds": SOLVED_LOOK_SECONDS,
    "kDeniedSeconds": DENIED_SECONDS,
    "kOpenDoorSeconds": OPEN_DOOR_SECONDS,
    "kCabinetCCode": CABINET_C_CODE,
    "kCoffeeOrderLength": len(COFFEE_ORDER),
    "kCoffeeButtons": len(COFFEE_BUTTONS),
    "kCoffeeSeconds": COFFEE_SECONDS,
    "kSafeRightTurns": tuple(positions(SAFE_TURNS, "R")),
    "kSafeLeftTurns": tuple(positions(SAFE_TURNS, "L")),
    "kSafeTurnCount": len(SAFE_TURNS),
    "kTurnSeconds": TURN_SECONDS,
    "kTurnRestAlpha": TURN_REST_ALPHA,
    "kTerminalCode": tuple(ord(c) for c in TERMINAL_CODE),
    "kDoorCode": DOOR_CODE,
}

# --- hints: the room's chain, in order -----------------------------------------------------
# Paths are the scene's (room12_scene.py).

HINTS = [
    Hint(Held("skey_a"),
         ("Look along the door wall: something small lies on the side table.", "ドアのある壁を見てみよう。サイドテーブルに何かある。"),
         ("Tap the red-tagged key on the side table under the air conditioner.", "エアコンの下のサイドテーブルにある赤い札の鍵をタップ。")),
    Hint(Spent("skey_a"),
         ("The low cabinet has two drawers with coloured keyholes.", "低い棚に色つきの鍵穴の引き出しが二つある。"),
         ("Select the red-tagged key and tap the red keyhole of the low cabinet.", "赤い札の鍵を選んで、低い棚の赤い鍵穴をタップ。")),
    Hint(HeldAny("memo_a1", "memo_a2", "memo_a3"),
         ("The red drawer is open now.", "赤い引き出しが開いた。"),
         ("Tap the open red drawer and take the crumpled memo.", "開いた赤い引き出しをタップして、くしゃくしゃのメモを取ろう。")),
    Hint(HeldAny("memo_a2", "memo_a3"),
         ("Look at the crumpled memo closely.", "くしゃくしゃのメモをよく見てみよう。"),
         ("Select the memo, tap the magnifier, then tap the memo to smooth it out.", "メモを選んで虫めがねをタップし、メモをタップして広げよう。")),
    Hint(Held("eraser"),
         ("Pencil rubs out. Something on the desk can do it.", "鉛筆は消せる。机の上に使えるものがある。"),
         ("Take the eraser lying by the pencil cup on the desk.", "机のペン立てのそばにある消しゴムを取ろう。")),
    Hint(Held("memo_a3"),
         ("The scribble on the memo is only pencil.", "メモの塗りつぶしは鉛筆だけだ。"),
         ("Show the memo large, select the eraser in the bar, then tap the memo.", "メモを拡大し、バーの消しゴムを選んでメモをタップ。")),
    Hint(Shown("view_cabinets/move_door_cabinet_c_open"),
         ("The memo asks for a day and an hour: this office has a calendar and a cork board.",
          "メモは日付と時刻を求めている。事務所にはカレンダーと掲示板がある。"),
         ("Month %d, day %d on the desk's calendar, cake at %d on the cork board: set the tall cabinet's keypad to %s."
          % (LAST_MONTH, LAST_DAY, CAKE_HOUR, " ".join(map(str, CABINET_C_CODE))),
          "机のカレンダーは%d月%d日、掲示板のケーキは%d時。背の高い棚のキーパッドを%sに合わせよう。"
          % (LAST_MONTH, LAST_DAY, CAKE_HOUR, " ".join(map(str, CABINET_C_CODE))))),
    Hint(Held("remocon"),
         ("The tall cabinet is open.", "背の高い棚が開いた。"),
         ("Look inside the tall cabinet and take the remote control.", "背の高い棚の中を見て、リモコンを取ろう。")),
    Hint(Held("skey_b"),
         ("Something else lies in the tall cabinet.", "背の高い棚にはもう一つ何かある。"),
         ("Take the teal-tagged key from the tall cabinet.", "背の高い棚から青緑の札の鍵を取ろう。")),
    Hint(Spent("skey_b"),
         ("The teal key has a teal keyhole.", "青緑の鍵には青緑の鍵穴がある。"),
         ("Select the teal-tagged key and tap the teal keyhole of the low cabinet.", "青緑の札の鍵を選んで、低い棚の青緑の鍵穴をタップ。")),
    Hint(HeldAny("cup1", "cup2"),
         ("The teal drawer is open now.", "青緑の引き出しが開いた。"),
         ("Tap the open teal drawer and take the mug.", "開いた青緑の引き出しをタップして、マグを取ろう。")),
    Hint(Spent("remocon"),
         ("The air conditioner above the side table is off.", "サイドテーブルの上のエアコンが止まっている。"),
         ("Select the remote and tap the air conditioner.", "リモコンを選んで、エアコンをタップ。")),
    Hint(Shown("view_kitchen/coffee2"),
         ("The air conditioner's flap opened on a sticker.", "エアコンのふたの奥にシールがある。"),
         ("Press the coffee machine's buttons in the sticker's colours: red, teal, red, gold, teal.",
          "コーヒーメーカーのボタンをシールの色の順に押そう：赤、青緑、赤、金、青緑。")),
    Hint(Spent("cup1"),
         ("The coffee machine has opened its cup bay.", "コーヒーメーカーのカップ置き場が開いた。"),
         ("Select the mug and tap the machine's cup bay.", "マグを選んで、コーヒーメーカーのカップ置き場をタップ。")),
    Hint(Held("cup2"),
         ("Coffee takes a few seconds.", "コーヒーは数秒かかる。"),
         ("Wait for the coffee to run, then take the full mug.", "コーヒーが入るのを待って、いっぱいのマグを取ろう。")),
    Hint(Shown("view_kitchen/move_a_b_kinko_open"),
         ("Look at the hot mug closely: arrows.", "熱いマグをよく見よう：矢印がある。"),
         ("Turn the safe's dial right, left, right, right, right, left, left, left, left.",
          "金庫のダイヤルを右、左、右、右、右、左、左、左、左に回そう。")),
    Hint(HeldAny("memo_b1", "memo_b2"),
         ("The safe is open.", "金庫が開いた。"),
         ("Look inside the safe and take the note.", "金庫の中を見て、メモを取ろう。")),
    Hint(HeldAny("paper_a", "paper_b"),
         ("Something else lies in the safe.", "金庫にはもう一つ何かある。"),
         ("Take the blank paper from the safe.", "金庫から白い紙を取ろう。")),
    Hint(Held("memo_b2"),
         ("The note has a curly arrow on it.", "メモに曲がった矢印が描いてある。"),
         ("Show the note large and tap it to turn it over.", "メモを拡大してタップし、裏返そう。")),
    Hint(Gone("view_pc/pc1"),
         ("Three letters: the terminal on the desk asks for three.", "3つの文字。机の端末が3文字を求めている。"),
         ("Set the terminal's letters to L H T and press the tick under them.", "端末の文字をL H Tに合わせて、下のチェックのボタンを押そう。")),
    Hint(Spent("paper_a"),
         ("A printer needs paper.", "プリンターには紙が必要だ。"),
         ("Select the blank paper and tap the printer.", "白い紙を選んで、プリンターをタップ。")),
    Hint(Shown("view_pc/printer_open1"),
         ("The terminal is unlocked and the printer has paper.", "端末が開き、プリンターに紙が入った。"),
         ("Tap the green printer button on the terminal's screen.", "端末の画面の緑のプリンターのボタンをタップ。")),
    Hint(Held("paper_b"),
         ("The printer has opened.", "プリンターが開いた。"),
         ("Take the printed page from the printer.", "プリンターから印刷された紙を取ろう。")),
    Hint(Spent("paper_b"),
         ("Each digit on the page has a colour and a mark: so has each wheel of the door's panel.",
          "紙の数字にはそれぞれ色と印がある。ドアのパネルのダイヤルにも。"),
         ("Set the door panel to blue 6, red 1, green 7.", "ドアのパネルを青6、赤1、緑7に合わせよう。")),
]

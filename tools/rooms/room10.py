"""Room 10, the workshop: the one place where its facts live. The scene (room10_scene.py), its
pictures (room10_art.py) and the game's code (through the generated rooms/room10/description.h)
all read them from here, so the clue drawn and the answer tested cannot drift apart.

The story of the room, first tap to the door:
  1. A coil of rope lies by the door, a cork by the empty bottle on the side table.
  2. The strip of four pictures over the workbench shows the cabinet's three small doors opening one
     after another; opened in that order, the cabinet's big door gives way: the hammer.
  3. The hammer breaks open the nailed crate (box a): a magnet, and a card of three hours.
     It also breaks the cracked floorboard by the tall shelf: something small glints far
     down the hole.
  4. The rope tied to the magnet, shown large, makes a fishing line; let down the hole it
     brings up the small key, and the magnet comes off the rope again.
  5. The card gives three hours; cabinet b's three pointers, set as a clock's hour hand shows
     them (the workshop clock by the door has the same face), open it: a memo, and box b with
     four buttons. The memo counts points, not shapes: the button with that many points, in
     the memo's order, opens box b: the cork gun.
  6. The cork loads the gun; shot at the toolbox on top of the tall shelf it knocks it down.
     The small key opens the toolbox: the screwdriver, and a note in the lid.
  7. The screwdriver takes the cover off box c. On its panel the magnet sits on its plate,
     and the wheels set to the note's letters open it: the key.
  8. The key opens the door.
"""
from kit.description import Gone, Held, Hint, Item, Shown, Spent

NUMBER = 10
MUSIC = "bgm_room2.wav"

# Grid cell (i, j) of each view: its centre is (20 i, -10 j). The cells above and below one
# another are the room's fixed camera shifts: the door's key drops the camera from the door
# onto the main view 10 below it, cabinet a opens onto its inside 10 below, and the
# screwdriver takes the camera from the metal box's screws down to its panel.
VIEWS = {
    "door": (0, -1),            # the door, close
    "main": (0, 0),             # door wall: the door, cabinet a, the rope
    "shelf": (1, 0),            # the tall shelf with the toolbox on top, the cracked board
    "bench": (2, 0),            # workbench wall: cabinet b, the crate, the picture strip
    "desk": (3, 0),             # desk wall: box c, the side table with the bottle
    "cabinet_a": (0, 1),        # cabinet a, close: three small doors over the big one
    "cabinet_a_inside": (0, 2), # cabinet a, open
    "shelf_top": (1, 1),        # the top of the tall shelf: the toolbox, out of reach
    "toolbox": (1, 2),          # the toolbox on the floor, padlocked; open, the note and the screwdriver
    "floor": (1, 4),            # the cracked floorboard, close
    "cabinet_b": (2, 1),        # cabinet b's three pointers; open, box b and the memo
    "box_b": (2, 2),            # box b's four buttons; open, the cork gun
    "box_a": (4, 1),            # the crate, close; broken, the magnet and the card
    "strip": (2, 3),            # the picture strip over the workbench, shown large
    "box_c": (3, 1),            # box c with its screwed cover
    "box_c_panel": (3, 2),      # box c's panel: the magnet plate and three letter wheels; open, the key
}
MAIN = "main"
WALLS = ["main", "shelf", "bench", "desk"]  # clockwise

# The inventory bar: nine slots; the magnet and the rope-and-magnet share the fourth, the gun
# and the loaded gun the sixth. The bar fills from the left in the order the player finds them.
SLOT_COUNT = 9
ITEMS = [
    Item(1, "rope", 1, title=("Rope", "ロープ"),
         line=("A strong rope, long enough to reach a long way down.",
               "丈夫なロープ。かなり深いところまで届く長さだ。")),
    Item(2, "rope_magnet", 4, title=("Magnet on a rope", "ロープ付き磁石"),
         line=("A magnet on a line, to fish up something of iron.",
               "糸の先に磁石。鉄のものを釣り上げられそうだ。")),
    Item(3, "cork", 2, title=("Cork", "コルク栓"),
         line=("A wine cork. It would fit snugly in a narrow tube.",
               "ワインのコルク。細い筒にぴったり入りそうだ。")),
    Item(4, "hummer", 3, title=("Hammer", "ハンマー"),
         line=("A heavy hammer. Nails and cracked boards beware.",
               "重いハンマー。釘やひびの入った板なら壊せそうだ。")),
    Item(5, "magnet", 4, title=("Magnet", "磁石"),
         line=("A strong horseshoe magnet, a small ring at its bend.",
               "強いU字磁石。曲がり目に小さな輪がある。")),
    Item(6, "memo", 5, closeup="closeup_memo", title=("Memo", "メモ"),
         line=("\"Count the points,\" then four numbers in a row.",
               "「とがった角を数えよ」。その下に四つの数字が順に並ぶ。")),
    # The panel keeps this caption under the loaded gun's picture too, so it holds either way.
    Item(7, "gun1", 6, icon="icon_gun", inner=[("gun2", "icon_gun")], title=("Cork gun", "コルク銃"),
         line=("A toy cork gun. With a cork in its muzzle, it shoots.",
               "おもちゃのコルク銃。銃口に栓を詰めれば撃てる。")),
    Item(8, "gun_cork1", 6, icon="icon_gun_cork", inner=[("gun_cork2", "closeup_gun_cork")],
         title=("Loaded cork gun", "コルク銃（装填済み）"),
         line=("Loaded: a good hit could knock something down.",
               "装填済み。うまく当てれば、高いところの物を落とせそうだ。")),
    Item(9, "skey", 7, title=("Small key", "小さな鍵"),
         line=("A small key from under the floor. It fits a padlock.",
               "床下から釣り上げた小さな鍵。南京錠に合いそうだ。")),
    Item(10, "driver", 8, title=("Screwdriver", "ドライバー"),
         line=("A screwdriver. Four screws somewhere are waiting for it.",
               "ドライバー。どこかの四本のネジに使えそうだ。")),
    Item(11, "key", 9, title=("Key", "鍵"),
         line=("The door key, at last.", "ついに見つけた、ドアの鍵。")),
]

# --- the answers ---------------------------------------------------------------------------

# Cabinet a's three small doors and the order in which the picture strip opens them: four
# openings, so one door opens twice.
CABINET_DOORS = ("left", "middle", "right")
CABINET_A_ORDER = ("middle", "left", "right", "left")

# Cabinet b's pointers turn a quarter clockwise a tap (the angle is counter-clockwise, so each
# tap adds -90) and come round after -270. The card gives the pointers' right angles as the
# hours an hour hand shows there: pointing right, up and down, 3, 12 and 6.
DIAL_STEP = -90.0
DIAL_LAST = -270.0
DIAL_ANSWER = (-90.0, 0.0, -180.0)
DIAL_START = (-180.0, -90.0, 0.0)  # how the pointers stand when the room begins


def hour(angle):
    """The hour a clock's hour hand shows standing at `angle` (a pointer's angle, counter-
    clockwise from straight up): the card of the crate gives the pointers as hours."""
    return round(-angle / 30.0) % 12 or 12


DIAL_HOURS = tuple(hour(a) for a in DIAL_ANSWER)

# Box b's four buttons and the memo's order for them.
BOX_B_BUTTONS = ("circle", "triangle", "square", "star")
BOX_B_ORDER = ("triangle", "star", "circle", "square")
# The memo gives each button by the points of its shape, so the order is read, not copied.
POINTS = {"circle": 0, "triangle": 3, "square": 4, "star": 5}
MEMO_POINTS = tuple(POINTS[shape] for shape in BOX_B_ORDER)

# Box c's three letter wheels open at these letters, with the magnet on its plate; the note in
# the toolbox's lid shows them.
LETTERS = "rgo"
LETTERS_START = "mdt"
# Where the magnet's plate and the three wheels stand across box c's panel (x, at scale 1),
# inside its rim, for the picture and the scene alike.
PANEL_PLATE_X = -2.9
PANEL_WHEEL_X = (-0.3, 1.45, 3.2)


def positions(order, key):
    """The 0-based places of `key` in `order`: the ordered lock's positions of one button."""
    return [k for k, v in enumerate(order) if v == key]


# What the game's code is given (rooms/room10/description.h), by C++ name.
ANSWERS = {
    "kCabinetAOrderLength": len(CABINET_A_ORDER),
    "kDialStep": DIAL_STEP,
    "kDialLast": DIAL_LAST,
    "kDialAnswer": DIAL_ANSWER,
    "kBoxBOrderLength": len(BOX_B_ORDER),
    "kLetterAnswer": tuple(ord(c) for c in LETTERS),
}

# --- hints: the room's chain, in order ------------------------------------------------------
# Each step is judged by something that stays true once it is done: an icon that another use
# hides (the magnet while it hangs on the rope, the gun once loaded) is no sign of holding it.

HINTS = [
    Hint(Held("rope"),
         ("Something lies on the floor by the door.", "ドアのそばの床に何か落ちている。"),
         ("Tap the coil of rope by the door to take it.", "ドアのそばのロープをタップして拾おう。")),
    Hint(Held("cork"),
         ("Look at the small table by the desk.", "机のそばの小さなテーブルを見てみよう。"),
         ("Tap the cork beside the bottle to take it.", "瓶の横のコルク栓をタップして拾おう。")),
    Hint(Shown("view_cabinet_a/move_cabinet_a_open"),
         ("The picture strip over the workbench shows the cabinet's three small doors.",
          "作業台の上の四コマの絵は、小さな扉の戸棚の小さな扉を描いている。"),
         ("Open the small doors middle, left, right, left, then tap the big door.",
          "小さな扉を 真ん中・左・右・左 の順に開けて、大きな扉をタップしよう。")),
    Hint(Held("hummer"),
         ("The cabinet with the small doors stands open.", "小さな扉の戸棚が開いている。"),
         ("Take the hammer from inside the cabinet with the small doors.", "小さな扉の戸棚の中のハンマーを取ろう。")),
    Hint(Shown("view_box_a/box_ab2"),
         ("The crate by the workbench is nailed shut.", "作業台のそばの木箱は釘で閉じられている。"),
         ("Select the hammer and tap the crate.", "ハンマーを選んで木箱をタップしよう。")),
    Hint(Gone("view_box_a/move_box_a_open/get_magnet"),
         ("The crate is broken open.", "木箱が壊れて開いた。"),
         ("Look inside the crate and take the magnet.", "木箱の中を見て、磁石を取ろう。")),
    Hint(Shown("view_floor/floor2"),
         ("One floorboard by the tall shelf is cracked.", "背の高い棚のそばの床板にひびが入っている。"),
         ("Select the hammer and tap the cracked board.", "ハンマーを選んでひびの入った床板をタップしよう。")),
    Hint(Spent("rope"),
         ("Something glints far down the hole. A hand cannot reach it.",
          "穴の奥で何かが光っている。手は届かない。"),
         ("Show the magnet large, select the rope, and tap the magnet.",
          "磁石を拡大表示して、ロープを選び、磁石をタップしよう。")),
    Hint(Held("skey"),
         ("The magnet on its rope could reach down the hole.", "ロープ付きの磁石なら穴の底まで届きそうだ。"),
         ("Select the magnet on the rope and tap the hole; take the small key.",
          "ロープ付き磁石を選んで穴をタップし、小さな鍵を拾おう。")),
    Hint(Shown("view_cabinet_b/move_cabinet_b_panel_open"),
         ("The card from the crate gives three hours. The grey safe's pointers are shaped like a clock's short hand.",
          "木箱のカードには三つの時刻。灰色の金庫の針は、時計の短針と同じ形だ。"),
         ("Set each pointer like a clock's hour hand at 3, 12 and 6 o'clock: right, up, down.",
          "針は時計の短針だ。3時・12時・6時、つまり 右・上・下 に合わせよう。")),
    Hint(Held("memo"),
         ("The grey safe stands open.", "灰色の金庫が開いている。"),
         ("Take the memo from inside the grey safe.", "灰色の金庫の中のメモを取ろう。")),
    Hint(Spent("memo"),
         ("The memo says to count the points. Count the corners on each shape button.",
          "メモには「とがった角を数えよ」。形のボタンそれぞれの角を数えてみよう。"),
         ("3, 5, 0, 4 points: press triangle, star, circle, square.",
          "角が 3・5・0・4 の順：三角・星・丸・四角 の順に押そう。")),
    Hint(Gone("view_box_b/move_box_b_panel_open/get_gun1"),
         ("The box of shape buttons stands open.", "形のボタンの箱が開いている。"),
         ("Take the cork gun from the box of shape buttons.", "形のボタンの箱の中のコルク銃を取ろう。")),
    Hint(Held("gun_cork1"),
         ("The gun's muzzle is empty.", "銃口が空っぽだ。"),
         ("Show the gun large, select the cork, and tap the gun.",
          "コルク銃を拡大表示して、コルク栓を選び、銃をタップしよう。")),
    Hint(Shown("view_shelf/main_toolbox"),
         ("A toolbox sits on top of the tall shelf, out of reach.", "背の高い棚の上に工具箱がある。手は届かない。"),
         ("Look up at the top of the shelf, select the loaded gun and tap the toolbox.",
          "棚の上を見上げて、装填したコルク銃を選び、工具箱をタップしよう。")),
    Hint(Shown("view_toolbox/move_toolbox_open"),
         ("The toolbox fell to the floor. It has a padlock.", "工具箱が床に落ちた。南京錠がかかっている。"),
         ("Select the small key and tap the toolbox's padlock.", "小さな鍵を選んで工具箱の南京錠をタップしよう。")),
    Hint(Held("driver"),
         ("The toolbox is open.", "工具箱が開いた。"),
         ("Look inside the toolbox and take the screwdriver.", "工具箱の中を見て、ドライバーを取ろう。")),
    Hint(Gone("view_desk/move_box_c_screw"),
         ("Box c on the desk is held shut by four screws.", "机の上の金属の箱は四本のネジで留められている。"),
         ("Select the screwdriver and tap the metal box's cover.", "ドライバーを選んで金属の箱のふたをタップしよう。")),
    Hint(Shown("view_box_c_panel/box_c_panel_magnet"),
         ("Box c's panel has a plate shaped like a magnet.", "金属の箱のパネルに磁石の形の板がある。"),
         ("Select the magnet and tap the plate.", "磁石を選んで板をタップしよう。")),
    Hint(Shown("view_box_c_panel/move_box_c_panel_open"),
         ("The note in the toolbox's lid has three letters.", "工具箱のふたのメモには三つの文字。"),
         ("Set the metal box's wheels to r, g, o.", "金属の箱のダイヤルを r・g・o に合わせよう。")),
    Hint(Held("key"),
         ("Box c stands open.", "金属の箱が開いている。"),
         ("Take the key from the metal box.", "金属の箱の中の鍵を取ろう。")),
    Hint(Spent("key"),
         ("The door is locked.", "ドアには鍵がかかっている。"),
         ("Look at the door, select the key and tap the door.", "ドアを見て、鍵を選び、ドアをタップしよう。")),
]

"""Room 11, the first room of the play order: the one place where its facts live. The scene
(room11_scene.py), its pictures (room11_art.py) and the game's code (through the generated
rooms/room11/description.h) all read them from here, so the clue drawn and the answer tested
cannot drift apart.

The story of the room, first tap to the door:
  1. The screwdriver's handle lies on the bookshelf (left wall), its bit stands in the
     plant pot (picture wall). Shown large in the close-up panel, one part joins the other
     when the other is selected and the shown part is tapped.
  2. The door carries a poster of the radio with its three meters at 2, 3 and 4 bars.
     Tuning the radio (on cabinet a) like that pushes out the memo.
  3. The memo shows six shapes in a row; pressing the gems on the picture frame in that
     order swings the picture aside, and the knob lies behind it.
  4. The driver unscrews the cover of the switch box (main wall); the knob fits the bare
     switch, and turning it opens the hatch beside it: the small key, and a card with three
     coloured dots.
  5. The small key opens cabinet b (left wall): box b with three lamps, and the scope.
     Lamps set to the card's colours open box b: the moai figure.
  6. Through the scope the window shows the island's five statues. The moai stands in the
     hollow of box a (in cabinet a), which wakes the box's three moai buttons; pressed in
     the statues' order they open its drawer: the key.
  7. The key opens the door.
"""
from kit.description import Colour, Item

NUMBER = 11
MUSIC = "bgm_room.wav"

# Grid cell (i, j) of each view: its centre is (20 i, -10 j). The cells below one another
# are the fixed camera shifts of the room: the picture opens onto the view 10 below it, the
# moai drops the camera from box a onto its buttons 10 below, the scope looks from the
# window onto the view 10 below, the moai buttons' back button climbs 20 to cabinet a, and
# the door's key pulls the camera 60 left from the door onto the main view.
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
    "box_a_inside": (0, 4),  # box a's drawer, open
    "cabinet_b": (-1, 1),    # inside cabinet b: box b with its lamps, the scope
    "box_b_inside": (-1, 2), # box b, open
    "scope": (1, 1),         # the island through the scope
    "painting": (2, 1),      # the picture, close: its frame gems
    "behind": (2, 2),        # the hole behind the picture
}
MAIN = "main"
WALLS = ["main", "window", "picture", "left"]  # clockwise

# The inventory bar: eight slots; the bit and the joined driver share the fourth.
SLOT_COUNT = 8
ITEMS = [
    Item(1, "skey", 1),
    Item(2, "knob", 2),
    Item(3, "driver1", 3),   # the handle
    Item(4, "driver2", 4),   # the bit
    Item(5, "driver", 4),    # handle and bit joined
    Item(6, "memo", 5, closeup="closeup_memo"),
    Item(7, "scope", 6),
    Item(8, "moai", 7),
    Item(9, "key", 8),
]

# --- the answers ---------------------------------------------------------------------------

# How long a puzzle button shows its pressed picture.
PRESS_SECONDS = 0.1

# The radio's three channels tune it at these settings; the door's poster shows them as
# lit meter bars.
RADIO_TUNING = (2, 3, 4)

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

# The memo's row of shapes, the order of the gems on the picture frame.
GEM_ORDER = ("triangle", "circle", "square", "circle", "triangle", "square")

# The island's statues through the scope, left to right: the order of box a's moai buttons.
MOAI_ORDER = ("red", "teal", "red", "gold", "red")


def positions(order, key):
    """The 0-based places of `key` in `order`: the ordered lock's positions of one button."""
    return [k for k, v in enumerate(order) if v == key]


# What the game's code is given (rooms/room11/description.h), by C++ name.
ANSWERS = {
    "kPressSeconds": PRESS_SECONDS,
    "kRadioTuning": RADIO_TUNING,
    "kLampCycle": LAMP_CYCLE,
    "kLampAnswer": LAMP_ANSWER,
    "kPictureOrderLength": len(GEM_ORDER),
    "kMoaiOrderLength": len(MOAI_ORDER),
}

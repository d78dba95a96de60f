#!/usr/bin/env python3
"""Begins a new room from the example room (tests/fixtures/kitroom/room90.py, rooms/room90/):

    python3 tools/new_room.py N

writes, for room N, its description, scene and art (tools/rooms/roomN.py, roomN_scene.py,
roomN_art.py), its C++ folder (rooms/roomN/: the inventory bar, the close-up, a two-button
lock, the exit, the registration), a walkthrough from the room-select screen to the exit
(assets/walkthroughs/RoomN.txt) and a test (tests/roomN_test.cpp), and adds N to the end of
the play order in rooms/rooms.txt. Then

    python3 tools/generate.py --build

makes its header, builds the game and makes its pictures and scenes, and the room plays.
Nothing is overwritten: a room that exists is refused."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import paths, rooms  # noqa: E402

EXAMPLE = 90
EXAMPLE_FOLDER = os.path.join("tests", "fixtures", "kitroom")
# The example's files and where the new room's go; "{n}" is the new room's number.
COPIES = [(os.path.join(EXAMPLE_FOLDER, "room90%s.py" % part), os.path.join("tools", "rooms", "room{n}%s.py" % part))
          for part in ("", "_scene", "_art")] + \
         [(os.path.join("rooms", "room90", name), os.path.join("rooms", "room{n}", name))
          for name in ("bg_manager.h", "item_about.h", "button_lock.h", "button_lock.cpp", "exit_door.h",
                       "exit_door.cpp", "register.cpp")]

TEST = '''// Room {n}: its walkthrough from the room-select screen to the exit, and the rules of its
// lock and its door where a slip would show.

#include <gtest/gtest.h>

#include "rooms/room{n}/button_lock.h"
#include "rooms/room{n}/description.h"
#include "shell/scene_flow.h"
#include "room_test.h"
#include "test_support.h"

namespace escape {{
namespace {{

TEST(Room{n}Walkthrough, PlaysFromTheRoomSelectScreenToTheExit) {{
  test::TempDir dir;
  {{
    PreferenceStore seed(dir.File("progress.json"));
    for (int room : PlayOrder()) {{
      if (room == {n}) break;
      seed.SetInt(ClearKeyOf(room), 1);
    }}
    ASSERT_TRUE(seed.Save());
  }}
  auto game = test::StartGame("RoomSelect", dir.File("progress.json"), AssetRoot());
  ScriptResult r = RunScriptFile(AssetRoot() + "/walkthroughs/Room{n}.txt", *game);
  EXPECT_TRUE(r.ok) << r.message;
  if (!ClearKeyOf({n}).empty()) {{
    EXPECT_EQ(game->engine().prefs().GetInt(ClearKeyOf({n})), 1);
  }}
}}

class Room{n} : public test::RoomTest {{
 protected:
  Room{n}() : RoomTest("Room{n}", room{n}::kItems) {{}}
  void Press(const std::string& colour) {{
    Tap("view_panel/button_" + colour);
    test::Advance(*game, 0.2);
  }}
  int Count() {{ return O("view_panel/button_red").Find<Button_lock_r{n}>()->number; }}
}};

TEST_F(Room{n}, AWrongPressStartsTheOrderAgain) {{
  Look("panel");
  Press("red");
  Press("teal");
  EXPECT_EQ(Count(), 2);
  Press("red");  // the order wants teal here; red is the right first press, so it counts 1
  EXPECT_EQ(Count(), 1);
  EXPECT_FALSE(Shown("view_panel/panel_open"));
}}

TEST_F(Room{n}, TheDoorStaysShutUntilThePanelIsOpen) {{
  Look("door");
  Tap("view_door/door");
  test::Advance(*game, 1);
  EXPECT_FALSE(Shown("view_door/door_open"));
  EXPECT_EQ(e().sceneName(), "Room{n}");
}}

}}  // namespace
}}  // namespace escape
'''


def renumbered(text, n):
    """The example's text for room n: every "90" that is the room's number, and its story."""
    text = re.sub(r"(?<![0-9.])90(?![0-9])", str(n), text)
    return text.replace("the example room: made with nothing but the kits, to show and test what a room\nneeds.",
                        "begun from the example room (tools/new_room.py): change it into a room of its own.")


def walkthrough(n, card):
    """The example's walkthrough, played from the room-select screen through card `card`."""
    with open(os.path.join(paths.REPO, EXAMPLE_FOLDER, "walkthrough.txt"), encoding="utf-8") as f:
        steps = [line for line in f.read().splitlines() if line and not line.startswith("#")]
    # The example is played from its own folder and stops at its clear key; here the fade
    # back to the room-select screen comes too.
    steps = [s for s in steps if not s.startswith("expect pref")]
    return "\n".join(["# Room %d from the room-select screen (card %d) to its exit." % (n, card),
                      "tap start_main%d" % card, "wait 1", "expect scene Room%d" % n,
                      *(renumbered(s, n) for s in steps), "wait 3", "expect scene RoomSelect", ""])


def add_to_list(n):
    """Room n, after the last room of the play order in the list."""
    path = os.path.join(paths.REPO, rooms.LIST)
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    last = max(k for k, line in enumerate(lines) if line.strip().isdigit())
    lines.insert(last + 1, str(n))
    paths.write_text(path, "\n".join(lines) + "\n")


def main(argv):
    if len(argv) != 1 or not argv[0].isdigit() or int(argv[0]) <= 0:
        print("usage: tools/new_room.py N   (N, the new room's number, a whole number above 0)", file=sys.stderr)
        return 2
    n = int(argv[0])
    play, examples = rooms.read()
    if n in play or n in examples:
        print("new_room: room %d is already in %s" % (n, rooms.LIST), file=sys.stderr)
        return 1
    files = [(os.path.join(paths.REPO, src), os.path.join(paths.REPO, dst.format(n=n))) for src, dst in COPIES]
    files += [(None, os.path.join(paths.REPO, "assets", "walkthroughs", "Room%d.txt" % n)),
              (None, os.path.join(paths.REPO, "tests", "room%d_test.cpp" % n))]
    there = [dst for _, dst in files if os.path.exists(dst)]
    if there:
        print("new_room: refusing to overwrite " + ", ".join(os.path.relpath(p, paths.REPO) for p in there),
              file=sys.stderr)
        return 1
    texts = {}
    for src, dst in files[:len(COPIES)]:
        with open(src, encoding="utf-8") as f:
            texts[dst] = renumbered(f.read(), n)
    texts[files[-2][1]] = walkthrough(n, len(play) + 1)
    texts[files[-1][1]] = TEST.format(n=n)
    for dst, text in texts.items():
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        paths.write_text(dst, text)
        print("wrote", os.path.relpath(dst, paths.REPO))
    add_to_list(n)
    print("added room %d to the end of the play order in %s (card %d)" % (n, rooms.LIST, len(play) + 1))
    print("next: python3 tools/generate.py --build")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

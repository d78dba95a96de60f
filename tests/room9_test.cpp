// Room 9 as shipped: its walkthrough end to end, and the rules of its locks and item uses
// where a slip would show, played on the real scene with time stepped one 1/60 s frame at
// a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "framework/slot_rule.h"
#include "rooms/room9/bookshelf.h"
#include "rooms/room9/description.h"
#include "rooms/room9/ring_box.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"
#include "room_test.h"
#include "test_support.h"

namespace escape {
namespace {

const std::string kWalkthrough = AssetRoot() + "/walkthroughs/Room9.txt";
const std::map<std::string, int> kRoom8Cleared = {{"main11", 1}, {"main7", 1}, {"main8", 1}};

TEST(Room9Walkthrough, PlaysFromTheRoomSelectScreenToSlotFiveOpen) {
  test::Game g("RoomSelect", "en", kRoom8Cleared);
  ScriptResult r = RunScriptFile(kWalkthrough, *g.game);
  EXPECT_TRUE(r.ok) << r.message;
  // The clear was saved, not only kept in memory.
  EXPECT_NE(test::ReadFile(g.prefsPath).find("\"main9\""), std::string::npos);
}

// The real room, with shortcuts a player has not: looking at any view, holding an item
// without fetching it first, and hearing the effects without the title's managers.
class Room9 : public test::RoomTest {
 protected:
  Room9() : RoomTest("Room9", room9::kItems) {}
  void SetUp() override { Start(""); }
  void Start(const std::string& prefs) {
    game = test::StartGame("Room9", prefs, AssetRoot());
    SceneObject& sm = e().CreateObject("SoundManager");
    auto& source = sm.Add<AudioSource>();
    sm.Add<Soundmanager>().efxSource = &source;
    effects = &source;
  }

  void Select(const std::string& item) {
    Hold(item);
    if (!IsSelected(e(), ItemNumber(item))) Tap(IconOf(item));
  }
  static int ItemNumber(const std::string& item) {
    for (const RoomItem& it : room9::kItems)
      if (item == it.name) return it.number;
    return -1;
  }
  bool Spent(const std::string& item) { return !O(IconOf(item)).Find<UIImage>()->takesTaps; }
  // A press, and its sequence's first wait to pass.
  void Press(const std::string& path, double seconds = 0.25) {
    Tap(path);
    test::Advance(*game, seconds);
  }
  std::string LastSound() const { return effects->clip.file; }

  int BookCount() { return O("view_cabinet_a/book_red").Find<Panel_a_r9>()->number; }
  Panel_box_r9& Ring(int k) { return *O("view_box/move_box_panel/ring" + std::to_string(k)).Find<Panel_box_r9>(); }
  // Digit shown by one wheel of the wheel box, -1 for none.
  int WheelDigit(char wheel) {
    for (int n = 0; n < 10; ++n)
      if (Shown(std::string("view_desk_panel/panel_") + wheel + "/digit" + std::to_string(n))) return n;
    return -1;
  }
  void SetRingsInBox() {
    Look("box");
    for (const char* r : {"ring1", "ring2", "ring3"}) {
      Select(r);
      Tap("view_box/sockets");
    }
  }

  AudioSource* effects = nullptr;
};

TEST_F(Room9, ARingStepsRoundItsEightPositionsAndBackToExactlyZero) {
  SetRingsInBox();
  Panel_box_r9& ring = Ring(1);
  ASSERT_EQ(ring.angle, 0.0f);
  const float expected[] = {-45, -90, -135, -180, -225, -270, -315, 0, -45};
  for (float want : expected) {
    Tap("view_box/move_box_panel/ring1");
    EXPECT_EQ(ring.angle, want);
    EXPECT_EQ(O("view_box/move_box_panel/ring1").rotation, want);
    EXPECT_EQ(O("view_left/mini_ring1").rotation, want) << "the wall's view of the box agrees";
    // -135 is one of ring 1's answers; the others are still wrong, so the box stays shut.
    EXPECT_FALSE(Shown("view_box/move_box_panel_open"));
  }
}

TEST_F(Room9, TheBoxOpensOnTheTurnThatCompletesThePatternAtEitherAngleOfEachBar) {
  struct Case {
    std::array<float, 3> before;  // the rings' angles before the last turn
    int last;                     // the ring turned last
  };
  // Each bar reads the same half a turn on: both angles of every ring open the box.
  const Case cases[] = {
      {{-90, -45, 0}, 1},      // ring 1 to -135
      {{-270, -225, -180}, 1}, // ring 1 to -315
      {{-135, 0, -180}, 2},    // ring 2 to -45
      {{-315, -180, 0}, 2},    // ring 2 to -225
      {{-135, -45, -315}, 3},  // ring 3 round to 0
      {{-315, -225, -135}, 3}, // ring 3 to -180
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    SetUp();
    SetRingsInBox();
    // Set directly, a right pattern waits for a turn to be noticed.
    for (int k = 1; k <= 3; ++k) Ring(k).angle = c.before[k - 1];
    std::string ring = "view_box/move_box_panel/ring" + std::to_string(c.last);
    Tap(ring);
    EXPECT_EQ(LastSound(), "unlock.wav") << "the turn's click, then the lock's";
    for (int k = 1; k <= 3; ++k)
      EXPECT_FALSE(O("view_box/move_box_panel/ring" + std::to_string(k)).Find<CircleCollider2D>()->enabled);
    // The rings are seen in line a moment before the lid lifts with its line.
    test::Advance(*game, 0.3);
    EXPECT_FALSE(Shown("view_box/move_box_panel_open"));
    test::Advance(*game, 0.35);
    EXPECT_TRUE(Shown("view_box/move_box_panel_open"));
    EXPECT_TRUE(Shown("Canvas/note_rings_open"));
    EXPECT_TRUE(Shown("view_left/move_box_open"));
    EXPECT_TRUE(Shown("view_box/move_box_panel")) << "the rings stay in the open box's lid";
    EXPECT_EQ(LastSound(), "success.wav");
  }
}

// A tap on a ring's left half turns it back a step, round from 0 to its last angle, and
// the wall's small ring turns with it; the box opens on a turn back as on a turn on.
TEST_F(Room9, ARingsLeftHalfTurnsItBack) {
  struct Case {
    std::array<float, 3> before;
    int ring;
    float after;
    bool opens;
  };
  const Case cases[] = {
      {{0, 0, 0}, 1, -315, false},
      {{-90, 0, 0}, 1, -45, false},
      {{-180, -45, -180}, 1, -135, true},  // ring 1 back into line with the others
      {{-135, -90, -180}, 2, -45, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ring);
    SetUp();
    SetRingsInBox();
    for (int k = 1; k <= 3; ++k) Ring(k).angle = c.before[k - 1];
    effects->clip = {};
    Tap("view_box/move_box_panel/ring" + std::to_string(c.ring) + "_back");
    EXPECT_EQ(Ring(c.ring).angle, c.after);
    EXPECT_EQ(O("view_box/move_box_panel/ring" + std::to_string(c.ring)).rotation, c.after);
    EXPECT_EQ(O("view_left/mini_ring" + std::to_string(c.ring)).rotation, c.after);
    EXPECT_EQ(LastSound(), c.opens ? "unlock.wav" : "dial.wav");
    test::Advance(*game, 0.7);
    EXPECT_EQ(Shown("view_box/move_box_panel_open"), c.opens);
    if (c.opens) {
      EXPECT_FALSE(O("view_box/move_box_panel/ring1_back").Find<BoxCollider2D>()->enabled);
    }
  }
}

// Each ring's clockwise arrow stands beyond its rim and takes its own taps: every tap turns
// that ring one step on, round past its last angle, and no other ring; once the box opens
// the arrows turn nothing.
TEST_F(Room9, EachRingsClockwiseArrowTurnsItAStepATap) {
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    SetUp();
    SetRingsInBox();
    const std::string arrow = "view_box/move_box_panel/turn_on" + std::to_string(k);
    const std::array<float, 3> start = {Ring(1).angle, Ring(2).angle, Ring(3).angle};
    float want = start[k - 1];
    for (int tap = 0; tap < 9; ++tap) {
      want = want - 45 < -315 ? 0 : want - 45;
      Tap(arrow);
      test::Advance(*game, 0.1);
      EXPECT_EQ(Ring(k).angle, want) << "tap " << tap + 1;
      EXPECT_EQ(O("view_box/move_box_panel/ring" + std::to_string(k)).rotation, want);
      for (int other = 1; other <= 3; ++other) {
        if (other != k) {
          EXPECT_EQ(Ring(other).angle, start[other - 1]);
        }
      }
    }
  }
  // Opened, the box's rings stay as they were turned.
  SetUp();
  SetRingsInBox();
  Ring(1).angle = -90;
  Ring(2).angle = -45;
  Ring(3).angle = 0;
  Tap("view_box/move_box_panel/turn_on1");
  test::Advance(*game, 0.7);
  ASSERT_TRUE(Shown("view_box/move_box_panel_open"));
  ASSERT_EQ(Ring(1).angle, -135.0f);
  O("view_box/move_box_panel/turn_on1").Find<Turn_ring_r9>()->OnTap();
  O("view_box/move_box_panel/ring1_back").Find<Turn_ring_r9>()->OnTap();
  test::Advance(*game, 0.1);
  EXPECT_EQ(Ring(1).angle, -135.0f);
}

TEST_F(Room9, TheRingsGoIntoTheBoxInAnyOrderAndTheLastOneWakesThem) {
  std::array<int, 3> order = {1, 2, 3};
  do {
    SCOPED_TRACE(order[0] * 100 + order[1] * 10 + order[2]);
    SetUp();
    Look("box");
    for (const char* r : {"ring1", "ring2", "ring3"}) Hold(r);
    // With no ring in hand the lid only says what it is.
    Tap("view_box/sockets");
    EXPECT_FALSE(Shown("view_box/box1") || Shown("view_box/box2") || Shown("view_box/box3"));
    EXPECT_TRUE(Shown("Canvas/note_sockets_nothing"));
    for (size_t i = 0; i < order.size(); ++i) {
      std::string n = std::to_string(order[i]);
      Select("ring" + n);
      Tap("view_box/sockets");
      EXPECT_TRUE(Shown("view_box/box" + n));
      EXPECT_TRUE(Spent("ring" + n));
      EXPECT_TRUE(Shown("view_left/mini_ring" + n));
      EXPECT_EQ(Shown("view_box/move_box_panel"), i == 2);
      EXPECT_EQ(Gone("view_box/sockets"), i == 2);
      if (i == 2) break;
      // Empty hands after a ring is set hear why it does not turn yet, not what the lid is.
      Tap("view_box/sockets");
      EXPECT_TRUE(Shown("Canvas/note_sockets_waiting"));
      EXPECT_FALSE(Shown("Canvas/note_sockets_nothing"));
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Room9, DeskWheelsStepRoundNineToZeroAndOpenAtTheNotesDigits) {
  Look("desk_panel");
  for (int press = 1; press <= 10; ++press) {
    Tap("view_desk_panel/panel_a");
    // The wheel looks pressed at once and steps when the press ends.
    EXPECT_TRUE(Shown("view_desk_panel/panel_a/pressed"));
    EXPECT_EQ(WheelDigit('a'), (press - 1) % 10);
    test::Advance(*game, 0.1);
    EXPECT_EQ(WheelDigit('a'), press % 10) << "press " << press;
    EXPECT_FALSE(Shown("view_desk_panel/panel_a/pressed"));
  }
  // A wheel showing no digit stays blank, but still answers with its sound.
  O("view_desk_panel/panel_c/digit0").Hide();
  effects->clip = {};
  Press("view_desk_panel/panel_c");
  EXPECT_EQ(WheelDigit('c'), -1);
  EXPECT_EQ(LastSound(), "dial.wav");
  O("view_desk_panel/panel_c/digit0").Show();
  const std::array<char, 3> wheels = {'a', 'b', 'c'};
  // Every wheel reads 0 again; the last press opens the box and takes its wheel away.
  for (int k = 0; k < 3; ++k)
    for (int n = 0; n < room9::kDeskCode[k]; ++n) {
      EXPECT_FALSE(Shown("view_desk_panel/move_panel_open"));
      Press(std::string("view_desk_panel/panel_") + wheels[k], 0.12);
    }
  // The solved wheels are seen a moment, clicked home and deaf to taps, before the lid opens.
  EXPECT_FALSE(Shown("view_desk_panel/move_panel_open"));
  EXPECT_EQ(LastSound(), "unlock.wav");
  for (char w : wheels)
    EXPECT_FALSE(O(std::string("view_desk_panel/panel_") + w).Find<BoxCollider2D>()->enabled) << w;
  test::Advance(*game, 0.6);
  EXPECT_TRUE(Shown("view_desk_panel/move_panel_open"));
  EXPECT_TRUE(Shown("Canvas/note_wheels_open"));
  EXPECT_EQ(camera(), O("view_panel_inside").position) << "the opened box is looked into at once";
  EXPECT_TRUE(Shown("view_desk/move_desk_panel_open"));
  EXPECT_FALSE(Shown("view_desk/move_desk_panel"));
  EXPECT_TRUE(Shown("view_main/main_wheelbox_open"));
  EXPECT_TRUE(Gone("view_desk_panel/panel_c"));
  EXPECT_FALSE(Shown("view_desk_panel/panel_a"));
}

TEST_F(Room9, ColourPanelsCycleFromBlueAndOpenTheCabinetAtTheCardsColours) {
  Look("cabinet_b");
  auto shownPicture = [&](int panel) {
    std::string found;
    for (const char* c : {"b", "g", "o", "r"})
      if (Shown("view_cabinet_b/panel" + std::to_string(panel) + "/panel_" + c)) found += c;
    return found;
  };
  // A blank panel starts at blue.
  for (const char* c : {"b", "g", "o", "r"}) O(std::string("view_cabinet_b/panel1/panel_") + c).Hide();
  for (const char* want : {"b", "g", "o", "r", "b"}) {
    effects->clip = {};
    Tap("view_cabinet_b/panel1");
    // Every tap is a turn seen and heard at once: the new colour under the press, its click.
    EXPECT_EQ(shownPicture(1), want);
    EXPECT_TRUE(Shown("view_cabinet_b/panel1/pressed"));
    EXPECT_EQ(LastSound(), "press.wav");
    test::Advance(*game, room9::kPanelPressSeconds + 0.02);
    EXPECT_FALSE(Shown("view_cabinet_b/panel1/pressed"));
    EXPECT_EQ(Shown(std::string("view_cabinet/mini1_") + want), true) << "the wall view agrees";
  }
  // o, b, r from b, g, g: two, three and two presses.
  for (auto [panel, presses] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 2}})
    for (int k = 0; k < presses; ++k) {
      EXPECT_FALSE(Shown("view_cabinet/move_cabinet_b_open"));
      Press("view_cabinet_b/panel" + std::to_string(panel));
    }
  EXPECT_TRUE(Shown("view_cabinet/move_cabinet_b_open"));
  EXPECT_TRUE(Shown("view_cabinet_b/move_cabinet_b_panel_open"));
  EXPECT_EQ(camera(), O("view_cabinet_b_inside").position) << "the opened cabinet is looked into at once";
  EXPECT_FALSE(Shown("view_cabinet/move_cabinet_b_panel"));
  EXPECT_TRUE(Gone("view_cabinet_b/panel3"));
  EXPECT_FALSE(Shown("view_cabinet_b/panel1"));
  EXPECT_FALSE(Shown("view_cabinet/mini1_o"));
}

TEST_F(Room9, TheBookshelfCountsPushesInARowAndAWrongOneStartsAgain) {
  // Teal, gold, red, teal, plum.
  // Each push says how it went: '+' this book stays in, '-' the books spring back, '=' this
  // book is in already and not next: it stays put and the run goes on.
  struct Case {
    std::vector<const char*> presses;
    const char* said;
    int count;
  };
  const Case cases[] = {
      {{"teal", "gold", "red", "teal", "gold"}, "++++=", 4},
      {{"teal", "gold", "red", "plum"}, "+++-", 0},
      {{"teal", "gold", "gold"}, "++=", 2},
      {{"teal", "gold", "plum"}, "++-", 0},
      {{"teal", "teal", "gold", "red"}, "+=++", 3},
      {{"red"}, "-", 0},
  };
  for (const Case& c : cases) {
    Start("");
    Look("cabinet_a");
    for (size_t k = 0; k < c.presses.size(); ++k) {
      const std::string b = c.presses[k];
      Press("view_cabinet_a/book_" + b);
      EXPECT_EQ(Shown("Canvas/note_book_" + b + "_in"), c.said[k] == '+') << k << " " << b;
      EXPECT_EQ(Shown("Canvas/note_books_broken"), c.said[k] == '-') << k << " " << b;
      EXPECT_EQ(Shown("Canvas/note_book_already_in"), c.said[k] == '=') << k << " " << b;
    }
    EXPECT_EQ(BookCount(), c.count) << c.presses.size() << " presses";
    EXPECT_FALSE(Shown("view_main/main_move"));
  }
}

// The shelf shows the run so far, close up and in the room's view alike: the books of a
// right run stay set in and one stud lights for each right push. A push that breaks the run
// springs every book back with the wrong sound; a book already in stays put, run and all.
TEST_F(Room9, TheShelfShowsTheRightRunSoFarInItsBooksAndStuds) {
  struct Case {
    std::vector<const char*> presses;
    std::set<std::string> in;
    int studs;
    bool broken;
  };
  const Case cases[] = {
      {{"teal", "gold"}, {"teal", "gold"}, 2, false},
      {{"teal", "gold", "red", "teal"}, {"teal", "gold", "red"}, 4, false},
      {{"teal", "gold", "plum"}, {}, 0, true},
      {{"teal", "gold", "red", "teal", "teal"}, {"teal", "gold", "red"}, 4, false},
      {{"gold"}, {}, 0, true},
  };
  for (const Case& c : cases) {
    Start("");
    Look("cabinet_a");
    for (const char* b : c.presses) Press(std::string("view_cabinet_a/book_") + b);
    const std::string label = std::to_string(c.presses.size()) + " presses ending " + c.presses.back();
    for (const char* b : {"red", "teal", "gold", "plum"})
      for (const std::string where : {"view_cabinet_a/books_in/", "view_main/move2/"})
        EXPECT_EQ(Shown(where + "book_" + b + "_in"), c.in.count(b) == 1) << label << ": " << where << b;
    for (int k = 1; k <= room9::kBookOrderLength; ++k)
      for (const std::string where : {"view_cabinet_a/studs/", "view_main/move2/"})
        EXPECT_EQ(Shown(where + "stud" + std::to_string(k)), k <= c.studs) << label << ": " << where << k;
    EXPECT_EQ(LastSound() == "wrong.wav", c.broken) << label;
    EXPECT_FALSE(Shown("view_main/main_move")) << label;
  }
  // The right five after a broken run open it as ever.
  for (const char* b : {"teal", "gold", "red", "teal", "plum"}) Press(std::string("view_cabinet_a/book_") + b);
  EXPECT_TRUE(Shown("view_main/main_move"));
}

TEST_F(Room9, TheFifthRightPushSlidesTheShelfUsesBothMemosAndShowsTheDoorLater) {
  Hold("memo1");  // the second memo is never fetched: it goes all the same
  Look("cabinet_a");
  for (const char* b : {"teal", "gold", "red", "teal"}) Press(std::string("view_cabinet_a/book_") + b);
  Tap("view_cabinet_a/book_plum");
  EXPECT_TRUE(Shown("view_cabinet_a/book_plum/cabinet_a_book"));
  test::Advance(*game, 0.2);
  EXPECT_EQ(camera(), O("view_main").position);
  EXPECT_TRUE(Shown("view_main/main_move"));
  EXPECT_FALSE(Shown("view_main/main"));
  EXPECT_FALSE(Shown("view_main/main_lamp"));
  EXPECT_FALSE(Shown("view_main/move2"));
  EXPECT_TRUE(Spent("memo1"));
  EXPECT_TRUE(Spent("memo2"));
  EXPECT_FALSE(Shown(IconOf("memo2")));
  EXPECT_FALSE(Shown("view_main/open_door_r9"));
  test::Advance(*game, 0.5);
  EXPECT_TRUE(Shown("view_main/open_door_r9"));
  EXPECT_TRUE(Gone("view_cabinet_a/book_plum"));
  EXPECT_EQ(camera(), O("view_main").position) << "the camera moved once";
}

// The study's first line greets the player and goes with the first step to another wall.
TEST_F(Room9, TheFirstLineIsSaidOnArrivalAndGoesWithTheFirstMove) {
  test::Advance(*game, 0.1);
  EXPECT_TRUE(Shown("Canvas/note_arrival"));
  Tap("move/main/right");
  test::Advance(*game, 0.1);
  EXPECT_FALSE(Shown("Canvas/note_arrival"));
}

TEST_F(Room9, TheDoorTappedTwiceStandsOpenAMomentThenClearsTheRoomOnce) {
  test::TempDir dir;
  Start(dir.File("progress.json"));
  O("view_main/open_door_r9").Show();
  auto at = e().ScreenPointOf(O("view_main/open_door_r9"));
  ASSERT_TRUE(at);
  // A quick double tap: both taps in one frame.
  game->Tap(at->x, at->y);
  game->Tap(at->x, at->y);
  game->Frame();
  EXPECT_TRUE(Shown("view_main/main_door"));
  EXPECT_FALSE(O("view_main/open_door_r9").Find<BoxCollider2D>()->enabled);
  // The open door is seen in full light, its line up, before the fade begins.
  test::Advance(*game, 2.4);
  EXPECT_FALSE(e().fader().fading());
  test::Advance(*game, 0.2);
  EXPECT_EQ(e().prefs().GetInt("main9"), 1);
  EXPECT_NE(test::ReadFile(dir.File("progress.json")).find("\"main9\""), std::string::npos);
  EXPECT_TRUE(e().fader().fading());
  // A later tap reaches nothing: the fade runs once.
  game->Tap(at->x, at->y);
  game->Frame();
  EXPECT_EQ(e().HitTest(at->x, at->y), nullptr);
  test::Advance(*game, 2.1);
  EXPECT_EQ(e().sceneName(), "RoomSelect");
  test::Advance(*game, 2.0);
  EXPECT_FALSE(e().fader().fading());
}

TEST_F(Room9, UseHotspotsIgnoreTheWrongItemAndTheLockedDrawerRattlesEveryTime) {
  Select("rod");
  Look("desk");
  Tap("view_desk/lamp_place");
  EXPECT_TRUE(Shown("view_desk/desk_a1"));
  EXPECT_TRUE(IsSelected(e(), room9::kRod));
  for (int k = 0; k < 2; ++k) {
    Tap("view_desk/shelf");
    EXPECT_TRUE(Shown("view_desk/desk_shelf2"));
    EXPECT_EQ(LastSound(), "locked.wav");
    test::Advance(*game, 0.1);
    EXPECT_FALSE(Shown("view_desk/desk_shelf2"));
  }
  EXPECT_FALSE(Shown("view_desk/move_shelf_open"));
  EXPECT_TRUE(IsSelected(e(), room9::kRod));
  Look("window");
  Select("lamp");
  Tap("view_window/sofa_gap");
  EXPECT_TRUE(Shown("view_window/effect"));
  EXPECT_FALSE(Shown("view_window/get_ring2"));
  // The lamp on the desk lights it in every view.
  Look("desk");
  Tap("view_desk/lamp_place");
  EXPECT_FALSE(Shown("view_desk/desk_a1"));
  EXPECT_TRUE(Shown("view_desk/desk_b1"));
  EXPECT_TRUE(Shown("view_desk_panel/desk_lamp_open2"));
  EXPECT_TRUE(Shown("view_main/main_lamp"));
  EXPECT_FALSE(Shown("view_main/main"));
  EXPECT_TRUE(Spent("lamp"));
}

// Each use place says why a tap changed nothing: one line with empty hands, another with the
// wrong item, and neither once the right item is taken. From the wall too, where the way in
// covers it, the first tap with an item selected goes close and does the same there.
TEST_F(Room9, AUsePlaceSaysWhyItRefusesAndIsQuietWhenItTakesTheRightItem) {
  struct Case {
    const char* view;
    const char* target;
    const char* right;
    const char* wall;  // the wall whose way in uses the item there, or none
    const char* way;
  };
  const Case cases[] = {{"desk", "shelf", "skey1", "main", "move2/move_drawer"},
                        {"window", "sofa_gap", "rod", nullptr, nullptr},
                        {"desk", "lamp_place", "lamp", "main", "move2/move_lamp_place"},
                        {"box", "sockets", "ring1", "left", "move_box"}};
  for (const Case& c : cases) {
    for (const bool fromWall : {false, true}) {
      if (fromWall && !c.way) continue;
      SCOPED_TRACE(std::string(c.target) + (fromWall ? " from the wall" : ""));
      const std::string path = fromWall ? std::string("view_") + c.wall + "/" + c.way
                                        : std::string("view_") + c.view + "/" + c.target;
      const std::string note = std::string("Canvas/note_") + c.target;
      for (const char* held : {"", "memo1", c.right}) {
        if (fromWall && !*held) continue;  // with empty hands the way in only goes close
        SetUp();
        Look(fromWall ? c.wall : c.view);
        if (*held) Select(held);
        Tap(path);
        const bool right = std::string(held) == c.right, wrong = *held && !right;
        EXPECT_EQ(Shown(note + "_nothing"), !*held) << held;
        EXPECT_EQ(Shown(note + "_item"), wrong) << held;
        if (right) {
          EXPECT_TRUE(Spent(held));
        }
      }
    }
  }
  // The rest of the desk only goes close, whatever is held.
  SetUp();
  Select("memo1");
  Tap("view_main/move2/move_desk");
  for (const char* target : {"shelf", "lamp_place"}) EXPECT_FALSE(Shown(std::string("Canvas/note_") + target + "_item"));
}

// The wall socket takes the lamp as the mat beside it does; another item leaves the desk dark.
TEST_F(Room9, TheWallSocketTakesTheLampAsItsMatDoes) {
  Select("rod");
  Look("desk");
  Tap("view_desk/socket");
  EXPECT_TRUE(Shown("view_desk/desk_a1"));
  EXPECT_TRUE(IsSelected(e(), room9::kRod));
  Select("lamp");
  Tap("view_desk/socket");
  EXPECT_FALSE(Shown("view_desk/desk_a1"));
  EXPECT_TRUE(Shown("view_desk/desk_b1"));
  EXPECT_TRUE(Shown("view_main/main_lamp"));
  EXPECT_TRUE(Spent("lamp"));
}

TEST_F(Room9, TheNoteAboveTheDeskIsTooDarkToReadUntilTheLampStandsThere) {
  Look("desk");
  Tap("view_desk/desk_a1/note_dark");
  EXPECT_TRUE(Shown("Canvas/note_note_dark"));
  test::Advance(*game, 5.0);
  Select("lamp");
  Tap("view_desk/lamp_place");
  Tap("view_desk/desk_b1/note_lit");
  EXPECT_TRUE(Shown("Canvas/note_note_lit"));
  EXPECT_FALSE(Shown("Canvas/note_note_dark"));
}

// Taken from the cabinet with the tiny key held, the book opens there and then; with
// anything else held, or nothing, it is only taken, still locked.
TEST_F(Room9, TheBookTakenWithTheTinyKeyHeldOpensWhereItLies) {
  for (const char* held : {"skey2", "rod", ""}) {
    SCOPED_TRACE(held);
    Start("");
    Hold("skey2");
    if (*held) Select(held);
    Look("cabinet_b_inside");
    Tap("view_cabinet_b_inside/get_book1");
    const bool opens = std::string(held) == "skey2";
    EXPECT_TRUE(Shown(IconOf("book1")));
    EXPECT_EQ(Spent("skey2"), opens);
    EXPECT_EQ(Gone("canvas_itemabout/book1_b/clasp"), opens);
    EXPECT_EQ(O("canvas_itemabout/book1_b/open_book1").shownSelf(), opens);
    EXPECT_EQ(Shown("Canvas/note_book_opened_there"), opens);
    EXPECT_EQ(O(IconOf("book1")).Find<UIImage>()->picture.file == "room9/icon_book1_open.svg", opens);
  }
}

TEST_F(Room9, TheBookOpensWithTheTinyKeyAndItsRingTakesTheBookUpWhateverIsSelected) {
  Hold("skey2");
  Select("book1");
  Tap("Canvas/bar/itemabout");
  EXPECT_TRUE(Shown("canvas_itemabout/book1_b"));
  EXPECT_TRUE(Shown("canvas_itemabout/book1_b/clasp/closed/caption/title_en"));
  // The clasp wants the tiny key.
  Tap("canvas_itemabout/book1_b/clasp");
  EXPECT_FALSE(Shown("canvas_itemabout/book1_b/open_book1"));
  Tap(IconOf("skey2"));
  Tap("canvas_itemabout/book1_b/clasp");
  EXPECT_TRUE(Shown("canvas_itemabout/book1_b/open_book1"));
  EXPECT_TRUE(Spent("skey2"));
  EXPECT_EQ(O(IconOf("book1")).Find<UIImage>()->picture.file, "room9/icon_book1_open.svg")
      << "the bar shows the book open too";
  // The closed book and its "locked" caption went with the clasp; the open book has its own.
  EXPECT_TRUE(Gone("canvas_itemabout/book1_b/clasp"));
  EXPECT_TRUE(Shown("canvas_itemabout/book1_b/open_book1/caption/title_en"));
  // The ring asks for nothing selected.
  ASSERT_FALSE(IsSelected(e(), room9::kBook1));
  effects->clip = {};
  Tap("canvas_itemabout/book1_b/open_book1/ring");
  EXPECT_EQ(LastSound(), "pickup.wav");
  EXPECT_TRUE(Spent("book1"));
  EXPECT_TRUE(Shown(IconOf("ring3")));
  EXPECT_TRUE(Shown("canvas_itemabout/book3_b"));
  EXPECT_TRUE(O("canvas_itemabout/book1_b/open_book2").shownSelf());
  EXPECT_FALSE(O("canvas_itemabout/book1_b/open_book1").shownSelf());
  // One empty book, lying exactly where book3_b draws it, under one caption.
  EXPECT_EQ(O("canvas_itemabout/book1_b/open_book2").size, O("canvas_itemabout/book3_b").size);
  EXPECT_TRUE(Shown("canvas_itemabout/book1_b/open_book2/caption/title_en"));
  // The close-up with the book selected shows the book alone, in the state it is in.
  FlagManager::Instance(e()).flags[room9::kBook1] = true;
  Tap("Canvas/bar/itemabout");
  EXPECT_TRUE(Shown("canvas_itemabout/book1_b"));
  EXPECT_TRUE(Shown("canvas_itemabout/book1_b/open_book2"));
  EXPECT_FALSE(Shown("canvas_itemabout/book2_b"));
  EXPECT_FALSE(Shown("canvas_itemabout/book3_b"));
}

// What the cabinet and the box hold is drawn in the room's other views too, but only while
// that view shows the place open: never through its closed doors or over its lock.
TEST_F(Room9, WhatAClosedPlaceHoldsShowsOnlyOnceThatViewShowsItOpen) {
  struct Case {
    const char* open;
    std::vector<const char*> held;
  };
  const Case cases[] = {
      {"view_cabinet/move_cabinet_b_open",
       {"view_cabinet_b_inside/get_book1/cabinet_book", "view_cabinet_b_inside/get_ring1/cabinet_ring"}},
      {"view_cabinet_b/move_cabinet_b_panel_open",
       {"view_cabinet_b_inside/get_book1/cabinet_b_book", "view_cabinet_b_inside/get_ring1/cabinet_b_ring"}},
      {"view_left/move_box_open", {"view_box_inside/get_memo2/left_memo"}},
      {"view_box/move_box_panel_open", {"view_box_inside/get_memo2/box_memo"}},
  };
  game->Frame();
  for (const Case& c : cases)
    for (const char* held : c.held) EXPECT_FALSE(Shown(held)) << held << " shows before " << c.open;
  for (const Case& c : cases) {
    O(c.open).Show();
    game->Frame();
    for (const char* held : c.held) EXPECT_TRUE(Shown(held)) << held << " once " << c.open << " shows";
  }
}

TEST_F(Room9, BothMemosLightTheNinthSlot) {
  for (const char* memo : {"memo1", "memo2"}) {
    SCOPED_TRACE(memo);
    SetUp();
    Hold("memo1");
    Select(memo);
    game->Frame();
    EXPECT_EQ(O("Canvas/bar/bg9").Find<UIImage>()->tint, SlotRule::kLit);
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(O("Canvas/bar/bg" + std::to_string(s)).Find<UIImage>()->tint, SlotRule::kDim);
  }
}

// The fifth push moves the camera once its 0.2 s press ends. A player who went back and
// left inside it is brought to the moved shelf in the room's view, not past the grid.
TEST_F(Room9, BackAndLeftDuringTheFifthPushStillEndOnTheMovedShelf) {
  Look("cabinet_a");
  for (const char* b : {"teal", "gold", "red", "teal"}) Press(std::string("view_cabinet_a/book_") + b);
  Tap("view_cabinet_a/book_plum");
  test::Advance(*game, 0.1);
  Tap("move/cabinet_a/back");
  Tap("move/main/left");
  test::Advance(*game, 0.7);
  EXPECT_EQ(camera(), O("view_main").position);
  EXPECT_TRUE(Shown("view_main/main_move"));
  EXPECT_TRUE(Shown("view_main/open_door_r9"));
  EXPECT_TRUE(e().ScreenPointOf(O("move/main/left")));
}

// The locked drawer rattles for 0.1 s; the key used inside it opens the drawer, and the
// rattle ends on its own time.
TEST_F(Room9, TheRattleEndsOnTimeWhenTheKeyOpensTheDrawerDuringIt) {
  Look("desk");
  Tap("view_desk/shelf");
  EXPECT_TRUE(Shown("view_desk/desk_shelf2"));
  Select("skey1");
  Tap("view_desk/shelf");
  EXPECT_TRUE(Shown("view_desk/move_shelf_open"));
  test::Advance(*game, 0.15);
  EXPECT_FALSE(Shown("view_desk/desk_shelf2"));
}

}  // namespace
}  // namespace escape

// Room 11 as shipped: its walkthrough end to end, and the rules of its puzzles where a
// slip would show, played on the real scene with time stepped one 1/60 s frame at a time.

#include <gtest/gtest.h>

#include <filesystem>

#include "rooms/room11/color_lamps.h"
#include "rooms/room11/description.h"
#include "rooms/room11/exit_door.h"
#include "framework/slot_rule.h"
#include "rooms/room11/moai_puzzle.h"
#include "shell/flag_manager.h"
#include "room_test.h"
#include "test_support.h"

namespace escape {
namespace {

const std::string kWalkthrough = AssetRoot() + "/walkthroughs/Room11.txt";

TEST(Room11Walkthrough, PlaysFromTheRoomSelectScreenToSlotTwoOpen) {
  test::TempDir dir;
  auto game = test::StartGame("RoomSelect", dir.File("progress.json"), AssetRoot());
  ScriptResult r = RunScriptFile(kWalkthrough, *game);
  EXPECT_TRUE(r.ok) << r.message;
  // The clear was saved, not only kept in memory.
  EXPECT_NE(test::ReadFile(dir.File("progress.json")).find("\"main11\""), std::string::npos);
}

// The real room, with shortcuts a player has not: looking at any view, and holding an item
// without fetching it first.
class Room11 : public test::RoomTest {
 protected:
  Room11() : RoomTest("Room11", room11::kItems) {}

  // The room started afresh with its progress in `dir`, the gold key held and selected.
  void StartWithTheKeySelected(test::TempDir& dir) {
    game = test::StartGame("Room11", dir.File("progress.json"), AssetRoot());
    Hold("key");
    Tap(IconOf("key"));
  }

  // A button press, and the pressed picture's time to pass.
  void Press(const std::string& path) {
    Tap(path);
    test::Advance(*game, 0.2);
  }
  int MoaiCount() { return O("view_moai/button_teal").Find<Panel_box_a_r11>()->number; }
  // The marks on box a's lid lit: the first `count` of them, and no others.
  void ExpectMarksLit(int count) {
    for (int m = 1; m <= room11::kMoaiOrderLength; ++m)
      EXPECT_EQ(Shown("view_moai/entered/mark" + std::to_string(m)), m <= count) << "mark " << m;
  }

};

TEST_F(Room11, MoaiButtonsCountRightPressesInARowAndAWrongOneStartsAgain) {
  Look("moai");
  // Red, teal, red, gold, red. Teal after four right presses: teal is no first button,
  // so the count falls to 0; red out of turn counts as the first press again.
  struct Case {
    std::vector<const char*> presses;
    int count;
  };
  const Case cases[] = {
      {{"red", "teal", "red", "gold", "teal"}, 0},
      {{"red", "teal", "red", "gold", "gold"}, 0},
      {{"red", "teal", "red", "red"}, 1},
      {{"red", "teal", "red", "gold", "teal", "red", "teal"}, 2},
  };
  for (const Case& c : cases) {
    O("view_moai/button_teal").Find<Panel_box_a_r11>()->number = 0;
    for (const char* b : c.presses) Press(std::string("view_moai/button_") + b);
    EXPECT_EQ(MoaiCount(), c.count) << c.presses.size() << " presses";
    ExpectMarksLit(c.count);
    EXPECT_FALSE(Shown("view_moai/move_box_a_open"));
  }
}

TEST_F(Room11, LeavingTheMoaiButtonsWipesTheOrderAndFiveRightPressesOpenTheBox) {
  Hold("scope");
  Hold("memo");
  Tap(IconOf("memo"));  // another item selected: the scope still goes
  Look("moai");
  for (const char* b : {"red", "teal", "red", "gold"}) Press(std::string("view_moai/button_") + b);
  ExpectMarksLit(4);
  Tap("move/moai/back");
  EXPECT_EQ(camera(), O("view_cabinet_a").position);
  EXPECT_EQ(MoaiCount(), 0);
  ExpectMarksLit(0);
  Look("moai");
  Press("view_moai/button_red");  // would have been the fifth
  EXPECT_FALSE(Shown("view_moai/move_box_a_open"));
  for (const char* b : {"teal", "red", "gold", "red"}) Press(std::string("view_moai/button_") + b);
  EXPECT_TRUE(Shown("view_moai/move_box_a_open"));
  EXPECT_TRUE(Shown("Canvas/note_box_a_open_line")) << "the box says it opened";
  ExpectMarksLit(room11::kMoaiOrderLength);
  // The views outside the close-up draw the lid's marks lit too.
  game->Frame();
  for (const char* outside : {"view_cabinet_a/cabinet_a_box_a_marks", "view_main/main_box_a_marks"})
    EXPECT_TRUE(Shown(outside)) << outside;
  EXPECT_EQ(e().FindObject("move/moai/back"), nullptr);
  EXPECT_EQ(e().FindObject("view_moai/button_red"), nullptr);
  auto* scope = O(IconOf("scope")).Find<UIImage>();
  EXPECT_FALSE(scope->takesTaps);
  EXPECT_EQ(scope->tint, (Color{1, 1, 1, 0.5f}));
  EXPECT_TRUE(Selected(6));
  // The key lies in the open drawer, a tap away, and a plain back button leads out.
  game->Frame();
  Tap("view_moai/move_box_a_open/get_key");
  EXPECT_TRUE(Shown(IconOf("key")));
  Tap("move/moai/back_open");
  EXPECT_EQ(camera(), O("view_cabinet_a").position);
}

TEST_F(Room11, RadioChannelsStepToFourAndRoundToNothing) {
  Look("radio");
  const std::string marks = "view_radio/radio1_";
  for (int press = 1; press <= 5; ++press) {
    Press("view_radio/push1");
    int setting = press % 5;
    for (int m = 1; m <= 4; ++m)
      EXPECT_EQ(Shown(marks + std::to_string(m)), m <= setting) << "press " << press << ", mark " << m;
  }
  // Tuned by whichever channel completes 2, 3, 4: here the first, last.
  for (int k = 0; k < 4; ++k) Press("view_radio/push3");
  for (int k = 0; k < 3; ++k) Press("view_radio/push2");
  EXPECT_FALSE(Shown("view_radio/radio_memo"));
  Press("view_radio/push1");
  EXPECT_FALSE(Shown("Canvas/note_radio_tuned_line"));
  Press("view_radio/push1");
  EXPECT_TRUE(Shown("view_radio/radio_memo"));
  EXPECT_TRUE(Shown("Canvas/note_radio_tuned_line")) << "the tuned radio says so";
  EXPECT_TRUE(Shown("view_radio/radio_memo/cabinet_a_memo"));
  EXPECT_TRUE(Shown("view_radio/radio_memo/main_memo"));
  // The buttons go, and in their place they are drawn held in, lit.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(e().FindObject("view_radio/push" + std::to_string(k)), nullptr) << k;
    EXPECT_TRUE(Shown("view_radio/radio" + std::to_string(k) + "_set")) << k;
  }
  // Taking the memo takes it out of every view.
  Tap("view_radio/radio_memo");
  game->Frame();
  EXPECT_EQ(e().FindObject("view_radio/radio_memo/main_memo"), nullptr);
  EXPECT_TRUE(Shown(IconOf("memo")));
}

TEST_F(Room11, LampsCycleThroughFiveTintsBackToWhiteAndTheCluesTintsOpenBoxB) {
  Look("cabinet_b");
  auto tint = [&](int lamp) { return O("view_cabinet_b/color" + std::to_string(lamp)).Find<Sprite>()->tint; };
  for (int press = 1; press <= 6; ++press) {
    Press("view_cabinet_b/button3");
    EXPECT_EQ(tint(3), room11::kLampCycle[press % 6]) << "press " << press;
  }
  EXPECT_EQ(tint(3), (Color{1, 1, 1, 1}));
  Press("view_cabinet_b/button1");
  for (int k = 0; k < 5; ++k) Press("view_cabinet_b/button2");
  for (int k = 0; k < 3; ++k) Press("view_cabinet_b/button3");
  EXPECT_FALSE(Shown("view_cabinet_b/move_box_b_open"));
  EXPECT_FALSE(Shown("Canvas/note_box_b_open_line"));
  Press("view_cabinet_b/button3");
  EXPECT_TRUE(Shown("view_cabinet_b/move_box_b_open"));
  EXPECT_TRUE(Shown("Canvas/note_box_b_open_line")) << "the box says it opened";
  EXPECT_EQ(e().FindObject("view_cabinet_b/button3"), nullptr);
}

// A box opened stands over the lamps and buttons that opened it: they would flash their
// pressed pictures over it and step tints no one sees.
TEST_F(Room11, AnOpenBoxTakesTheTapsOfTheButtonsItCovers) {
  struct Case {
    const char* view;
    const char* open;
    std::vector<const char*> covered;
  };
  const Case cases[] = {
      {"cabinet_b", "view_cabinet_b/move_box_b_open",
       {"view_cabinet_b/button1", "view_cabinet_b/button2", "view_cabinet_b/button3", "view_cabinet_b/color1"}},
      {"moai", "view_moai/move_box_a_open", {"view_moai/button_red", "view_moai/button_gold"}},
  };
  for (const Case& c : cases) {
    Look(c.view);
    O(c.open).Show();
    game->Frame();
    for (const char* b : c.covered) {
      auto at = e().ScreenPointOf(O(b));
      ASSERT_TRUE(at) << b;
      EXPECT_EQ(e().HitTest(at->x, at->y), &O(c.open)) << b;
    }
  }
}

TEST_F(Room11, TheDriverPartsJoinTheSameWayWhicheverIsSelected) {
  // With one part shown large, select the other and tap the one shown.
  struct Case {
    const char* shown;
    const char* other;
  };
  for (Case c : {Case{"driver1", "driver2"}, Case{"driver2", "driver1"}}) {
    SCOPED_TRACE(c.shown);
    SetUp();
    Hold("driver1");
    Hold("driver2");
    Tap(IconOf(c.shown));
    Tap("Canvas/bar/itemabout");
    EXPECT_TRUE(Shown(std::string("canvas_itemabout/") + c.shown + "_b"));
    Tap(IconOf(c.other));
    game->Frame();
    if (std::string(c.other) == "driver2") {
      EXPECT_EQ(O("Canvas/bar/bg4").Find<UIImage>()->tint, SlotRule::kLit);
    }
    Tap(std::string("canvas_itemabout/") + c.shown + "_b/join");
    EXPECT_FALSE(Selected(3));
    EXPECT_FALSE(Selected(4));
    EXPECT_FALSE(Selected(5));
    auto* handle = O(IconOf("driver1")).Find<UIImage>();
    EXPECT_TRUE(Shown(IconOf("driver1")));
    EXPECT_FALSE(handle->takesTaps);
    EXPECT_EQ(handle->tint, (Color{1, 1, 1, 0.5f}));
    EXPECT_FALSE(Shown(IconOf("driver2")));
    EXPECT_TRUE(Shown(IconOf("driver")));
    EXPECT_TRUE(Shown("canvas_itemabout/driver_b"));
    EXPECT_FALSE(Shown("canvas_itemabout/driver1_b"));
    EXPECT_FALSE(Shown("canvas_itemabout/driver2_b"));
    // The driver in the bit's slot lights the same slot, and its close-up alone shows.
    Tap("canvas_itemabout/close");
    Tap(IconOf("driver"));
    game->Frame();
    EXPECT_EQ(O("Canvas/bar/bg4").Find<UIImage>()->tint, SlotRule::kLit);
    Tap("Canvas/bar/itemabout");
    for (const char* b : {"skey_b", "knob_b", "driver1_b", "driver2_b", "memo_b", "scope_b", "moai_b", "key_b"})
      EXPECT_FALSE(Shown(std::string("canvas_itemabout/") + b)) << b;
    EXPECT_TRUE(Shown("canvas_itemabout/driver_b"));
  }
}

TEST_F(Room11, UseHotspotsIgnoreTheWrongItemAndTheEmptyHand) {
  Hold("knob");
  Hold("moai");
  Tap(IconOf("knob"));
  Look("left");
  Tap("view_left/cabinet_b");  // wants the small key
  EXPECT_FALSE(Shown("view_left/move_cabinet_b_open"));
  EXPECT_TRUE(Selected(2));
  Look("window");
  Vec2 before = camera();
  Tap("view_window/window");  // wants the scope, and says so
  EXPECT_EQ(camera(), before);
  EXPECT_TRUE(Shown("Canvas/note_window_item"));
  // The hollow of box a flashes for 0.1 s, with the knob or with nothing.
  Look("box_a");
  for (bool knobSelected : {true, false}) {
    if (!knobSelected) Tap(IconOf("knob"));
    Tap("view_box_a/hollow");
    EXPECT_TRUE(Shown("view_box_a/box_a2"));
    test::Advance(*game, 0.1);
    EXPECT_FALSE(Shown("view_box_a/box_a2"));
    EXPECT_EQ(camera(), O("view_box_a").position);
    EXPECT_TRUE(O(IconOf("moai")).Find<UIImage>()->takesTaps);
  }
  // With the moai it stands in the hollow, and the buttons are the next view down.
  Tap(IconOf("moai"));
  Tap("view_box_a/hollow");
  EXPECT_EQ(camera(), O("view_moai").position);
  EXPECT_TRUE(Shown("view_cabinet_a/cabinet_a_moai"));
  EXPECT_TRUE(Shown("view_main/main_moai"));
  EXPECT_FALSE(Shown("view_cabinet_a/move_cabinet_a_box_a"));
}

// Where the thing is big enough to act on from outside its close view, the first tap on the
// way in goes close and uses the selected item there, or says why not and keeps it selected.
TEST_F(Room11, TheFirstTapOnAWayInUsesTheSelectedItem) {
  struct Case {
    const char* from;
    const char* way;
    const char* item;
    const char* refusal;  // said with the wrong item
    const char* done;     // shown once the item is used
  };
  const Case cases[] = {
      {"main", "view_main/move2/move_switch", "driver", "cover", "view_main/main_switch"},
      {"main", "view_main/move2/move_switch", "knob", "use_knob", "view_main/main_switch_fitted"},
      {"cabinet_a", "view_cabinet_a/move_cabinet_a_box_a", "moai", "hollow", "view_cabinet_a/cabinet_a_moai"},
      {"main", "view_main/move2/move_door", "key", "door", "view_main/main_door1"},
  };
  Hold("memo");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Tap(IconOf("memo"));
    Look(c.from);
    Tap(c.way);
    game->Frame();
    EXPECT_TRUE(Shown(std::string("Canvas/note_") + c.refusal + "_item"));
    EXPECT_TRUE(Selected(Number("memo")));
    test::Advance(*game, 2.0);
    Hold(c.item);
    Tap(IconOf(c.item));
    Look(c.from);
    Tap(c.way);
    test::Advance(*game, 0.2);
    EXPECT_TRUE(Shown(c.done));
    EXPECT_FALSE(Selected(Number(c.item)));
  }
}

// The knob goes on the bare switch at OFF, and the hatch stays shut until a tap turns it to
// ON; the switch box across the room shows each of the three states.
TEST_F(Room11, TheKnobFitsAtOffAndATurnOpensTheHatch) {
  Hold("driver");
  Hold("knob");
  Look("switch");
  Tap(IconOf("driver"));
  Tap("view_switch/cover");
  EXPECT_TRUE(Shown("view_main/main_switch"));
  EXPECT_TRUE(Shown("Canvas/note_cover_off_line")) << "the cover coming off says so";
  Tap(IconOf("knob"));
  Tap("view_switch/switch2/use_knob");
  game->Frame();
  EXPECT_TRUE(Shown("view_switch/switch_fitted"));
  EXPECT_TRUE(Shown("Canvas/note_knob_fitted_line")) << "fitting the knob says so";
  EXPECT_TRUE(Shown("view_switch/door2")) << "fitting is not yet turning";
  EXPECT_FALSE(Shown("view_switch/door3"));
  EXPECT_TRUE(Shown("view_main/main_switch_fitted"));
  Tap("view_switch/switch_fitted");
  game->Frame();
  EXPECT_TRUE(Shown("Canvas/note_switch_fitted")) << "the turn says the hatch opened";
  EXPECT_TRUE(Shown("view_switch/switch3"));
  EXPECT_TRUE(Shown("view_switch/door3"));
  EXPECT_FALSE(Shown("view_switch/door2"));
  EXPECT_FALSE(Shown("view_main/main_switch_fitted"));
  EXPECT_TRUE(Shown("view_main/main_switch_on"));
}

// Each lock that wants an item says why it did nothing: one line with empty hands, another
// with the wrong item (which stays selected), and neither once the right item is used. In the
// room's order: the driver's case takes the cover off the switch for the knob's.
TEST_F(Room11, LocksSayWhyTheyRefuseAndKeepQuietForTheRightItem) {
  struct Case {
    const char* view;
    const char* target;
    const char* note;
    const char* item;
  };
  const Case cases[] = {
      {"left", "view_left/cabinet_b", "cabinet_b", "skey"},
      {"switch", "view_switch/cover", "cover", "driver"},
      {"switch", "view_switch/switch2/use_knob", "use_knob", "knob"},
      {"box_a", "view_box_a/hollow", "hollow", "moai"},
      {"door", "view_door/door", "door", "key"},
  };
  Hold("memo");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const std::string empty = std::string("Canvas/note_") + c.note + "_nothing";
    const std::string wrong = std::string("Canvas/note_") + c.note + "_item";
    Look(c.view);
    Tap(c.target);
    EXPECT_TRUE(Shown(empty));
    EXPECT_FALSE(Shown(wrong));
    test::Advance(*game, 2.0);
    Tap(IconOf("memo"));
    Tap(c.target);
    EXPECT_TRUE(Shown(wrong));
    EXPECT_FALSE(Shown(empty));
    EXPECT_TRUE(Selected(Number("memo")));
    test::Advance(*game, 2.0);
    Hold(c.item);
    Tap(IconOf(c.item));
    Tap(c.target);
    EXPECT_FALSE(Shown(wrong));
    EXPECT_FALSE(Shown(empty));
    EXPECT_FALSE(Selected(Number(c.item)));
  }
}

// The poster on the door has its own line for empty hands, but an item in hand is tried on
// the door behind it: the wrong one gets the door's refusal, the key opens it.
TEST_F(Room11, ThePosterSaysWhatItIsAndPassesAnItemToTheDoor) {
  Hold("memo");
  Hold("key");
  Look("door");
  Tap("view_door/poster");
  EXPECT_TRUE(Shown("Canvas/note_poster_nothing"));
  EXPECT_FALSE(Shown("Canvas/note_door_nothing"));
  test::Advance(*game, 2.0);
  Tap(IconOf("memo"));
  Tap("view_door/poster");
  EXPECT_TRUE(Shown("Canvas/note_door_item"));
  EXPECT_FALSE(Shown("Canvas/note_poster_nothing"));
  EXPECT_TRUE(Selected(Number("memo")));
  Tap(IconOf("key"));
  Tap("view_door/poster");
  EXPECT_FALSE(Selected(Number("key")));
  test::Advance(*game, 0.5);
  EXPECT_TRUE(Shown("view_main/main_door2")) << "the key in hand opened the door";
}

// What is left open in a close-up is drawn open from the room too.
TEST_F(Room11, DrawersAndDoorsLeftOpenShowOpenFromTheRoom) {
  Look("cabinet_a");
  for (const char* k : {"1", "2"}) {
    const std::string seen = std::string("view_main/main_drawer") + k + "_open";
    Tap(std::string("view_cabinet_a/drawer") + k);
    test::Advance(*game, 0.1);
    EXPECT_TRUE(Shown(seen));
    EXPECT_TRUE(Shown(std::string("Canvas/note_drawer") + k)) << "an empty drawer says so";
    Tap(std::string("view_cabinet_a/drawer") + k + "_open");
    test::Advance(*game, 0.1);
    EXPECT_FALSE(Shown(seen));
  }
  Hold("skey");
  Tap(IconOf("skey"));
  Look("left");
  Tap("view_left/cabinet_b");
  test::Advance(*game, 0.1);
  EXPECT_TRUE(Shown("view_left/cabinet_b_doors"));
}

TEST_F(Room11, TheMemoOrderOpensThePictureWhereThePlayerStands) {
  Hold("memo");
  Look("painting");
  for (const char* g : {"triangle", "circle", "square", "circle", "triangle"}) Press(std::string("view_painting/gem_") + g);
  EXPECT_FALSE(Shown("view_painting/move_pict_open"));
  Press("view_painting/gem_square");
  EXPECT_EQ(camera(), O("view_painting").position) << "no zoom behind the picture";
  EXPECT_FALSE(O(IconOf("memo")).Find<UIImage>()->takesTaps);
  EXPECT_TRUE(Shown("view_painting/move_pict_open"));
  EXPECT_TRUE(Shown("Canvas/note_pict_open_line")) << "the picture says it opened";
  // The knob is seen in the hole from the picture's close-up and the wall until it is taken,
  // at the first tap in the close-up.
  const char* seen[] = {"view_painting/move_pict_open/get_knob", "view_picture/picture_open/picture_knob"};
  for (const char* s : seen) EXPECT_TRUE(Shown(s)) << s;
  Tap("view_painting/move_pict_open/get_knob");
  game->Frame();
  for (const char* s : seen) EXPECT_FALSE(Shown(s)) << s;
  EXPECT_TRUE(Shown(IconOf("knob")));
}

// Coming in, the room says where the player is; the first step elsewhere takes the line down.
TEST_F(Room11, TheRoomSaysWhereThePlayerIsAsItComesIn) {
  game->Frame();
  EXPECT_TRUE(Shown("Canvas/note_arrival"));
  Tap("move/main/left");
  game->Frame();
  EXPECT_FALSE(Shown("Canvas/note_arrival"));
}

TEST_F(Room11, ASecondTapOnTheDoorDuringTheExitChangesNothing) {
  test::TempDir dir;
  StartWithTheKeySelected(dir);
  Look("door");
  auto at = e().ScreenPointOf(O("view_door/door"));
  ASSERT_TRUE(at);
  // A quick double tap: both taps in one frame.
  game->Tap(at->x, at->y);
  game->Tap(at->x, at->y);
  game->Frame();
  EXPECT_EQ(camera(), O("view_main").position);
  EXPECT_FALSE(Shown("move"));
  EXPECT_FALSE(Shown("view_main/move2"));
  test::Advance(*game, 0.5);
  // A tap on the door itself while it swings (the door is off screen by now).
  O("view_door/door").Find<Open_door_r11>()->OnTap();
  game->Frame();
  EXPECT_EQ(e().runningSequences(), 1u);
  EXPECT_EQ(camera(), O("view_main").position);
  test::Advance(*game, 0.1 - kFrameSeconds);
  EXPECT_TRUE(Shown("view_main/main_door1"));
  EXPECT_FALSE(Shown("view_main/main"));
  EXPECT_TRUE(Shown("Canvas/note_exit_line")) << "the door opening says the player is out";
  // The door already stands wide on the daylight, in full light, before the fade begins.
  EXPECT_TRUE(Shown("view_main/main_door2"));
  EXPECT_FALSE(e().fader().fading());
  // It stays so, the closing line up, for 2.5 s; a tap on the room meanwhile neither
  // leads anywhere nor starts a second exit.
  test::Advance(*game, 1.5);
  EXPECT_TRUE(Shown("Canvas/note_exit_line")) << "the closing line stays up while the door stands open";
  EXPECT_TRUE(Shown("view_main/main_door2"));
  EXPECT_FALSE(e().fader().fading());
  auto room = e().ScreenPointOf(O("view_main"));
  ASSERT_TRUE(room);
  game->Tap(room->x, room->y);
  game->Frame();
  EXPECT_EQ(camera(), O("view_main").position);
  EXPECT_EQ(e().runningSequences(), 1u);
  // The tail runs 2.9 s after the tap, the door 2.5 s wide open: the selection is cleared and
  // the clear is saved.
  test::Advance(*game, 0.8 - 2 * kFrameSeconds);
  EXPECT_FALSE(e().fader().fading());
  game->Frame();
  EXPECT_TRUE(Shown("view_main/main_door2"));
  EXPECT_TRUE(e().fader().fading());
  EXPECT_EQ(e().prefs().GetInt("main11"), 1);
  EXPECT_NE(test::ReadFile(dir.File("progress.json")).find("\"main11\""), std::string::npos);
  EXPECT_FALSE(Selected(9));
  // One fade: covered after 2 s, the room-select screen in, clear again 2 s later.
  test::Advance(*game, 2.1);
  EXPECT_EQ(e().sceneName(), "RoomSelect");
  test::Advance(*game, 2.0);
  EXPECT_FALSE(e().fader().fading());
}

TEST_F(Room11, TheKeySelectedATapOnTheDoorFromTheRoomOpensIt) {
  test::TempDir dir;
  StartWithTheKeySelected(dir);
  Look("main");
  Tap("view_main/move2/move_door");
  game->Frame();
  EXPECT_FALSE(Shown("move"));
  EXPECT_EQ(camera(), O("view_main").position);
  test::Advance(*game, 2.9);
  EXPECT_TRUE(Shown("view_main/main_door2"));
  EXPECT_TRUE(e().fader().fading());
  EXPECT_EQ(e().prefs().GetInt("main11"), 1);
}

}  // namespace
}  // namespace escape

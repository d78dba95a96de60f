// Room 8 as shipped: its walkthrough end to end, and the rules of its locks and item uses
// where a slip would show, played on the real scene with time stepped one 1/60 s frame at a
// time.

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/slot_rule.h"
#include "rooms/room8/description.h"
#include "rooms/room8/exit_door.h"
#include "rooms/room8/letter_lock.h"
#include "rooms/room8/number_lock.h"
#include "shell/flag_manager.h"
#include "room_test.h"
#include "test_support.h"

namespace escape {
namespace {

const std::string kWalkthrough = AssetRoot() + "/walkthroughs/Room8.txt";

TEST(Room8Walkthrough, PlaysFromTheRoomSelectScreenToSlotFourOpen) {
  test::Game g("RoomSelect", "en", {{"main11", 1}, {"main7", 1}});
  ScriptResult r = RunScriptFile(kWalkthrough, *g.game);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_NE(test::ReadFile(g.prefsPath).find("\"main8\""), std::string::npos);
}

// The real room, with shortcuts a player has not: looking at any view, and holding an item
// without fetching it first.
class Room8 : public test::RoomTest {
 protected:
  Room8() : RoomTest("Room8", room8::kItems) {}

  bool Spent(const std::string& item) { return !Icon(item).takesTaps && Icon(item).tint == Color{1, 1, 1, 0.5f}; }
  // A button press, and the press's time to pass.
  void Press(const std::string& path, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Tap(path);
      test::Advance(*game, 0.2);
    }
  }
  std::string Letter(int dial) { return O("ui_a_panel/letter" + std::to_string(dial)).Find<Text>()->text; }

};

TEST_F(Room8, LetterDialsWrapBothWaysAndTheTextFollows) {
  Look("a_panel");
  auto& up = *O("view_a_panel/panel_a1").Find<Panel_alp_az_r8>();
  struct Case {
    int from;
    const char* button;  // panel_a1 raises dial a, panel_a2 lowers it
    int to;
  };
  for (Case c : {Case{'Z', "panel_a1", 'A'}, Case{'A', "panel_a2", 'Z'}, Case{'M', "panel_a1", 'N'},
                 Case{'N', "panel_a2", 'M'}}) {
    up.alp = c.from;
    Tap(std::string("view_a_panel/") + c.button);
    EXPECT_TRUE(Shown(std::string("view_a_panel/") + c.button + "/pressed"));
    test::Advance(*game, 0.2);
    EXPECT_FALSE(Shown(std::string("view_a_panel/") + c.button + "/pressed"));
    EXPECT_EQ(up.alp, c.to) << char(c.from) << " " << c.button;
    EXPECT_EQ(Letter(1), std::string(1, char(c.to)));
    // The bookcase's view of the box shows the same letter.
    EXPECT_EQ(O("ui_shelf/letter1_seen").Find<Text>()->text, std::string(1, char(c.to)));
  }
  // Codes off the alphabet come back onto it the way the dials step.
  up.alp = 100;
  Press("view_a_panel/panel_a1");
  EXPECT_EQ(up.alp, 'A');
  up.alp = 40;
  Press("view_a_panel/panel_a2");
  EXPECT_EQ(up.alp, 'Z');
}

TEST_F(Room8, TheLetterLockOpensOnTheCompletingPressUpOrDown) {
  for (const char* last : {"panel_d1", "panel_d2"}) {
    SCOPED_TRACE(last);
    SetUp();
    Look("a_panel");
    const char* dials[] = {"panel_a1", "panel_b1", "panel_c1", "panel_d1"};
    for (int k = 0; k < 4; ++k) O(std::string("view_a_panel/") + dials[k]).Find<Panel_alp_az_r8>()->alp = room8::kLetterAnswer[k];
    // The last dial one off the answer, on the side the last press comes from.
    auto& d = *O("view_a_panel/panel_d1").Find<Panel_alp_az_r8>();
    d.alp = std::string(last) == "panel_d1" ? room8::kLetterAnswer[3] - 1 : room8::kLetterAnswer[3] + 1;
    EXPECT_FALSE(Shown("view_a_panel/move_a_panel_open"));
    Press(std::string("view_a_panel/") + last);
    EXPECT_TRUE(Shown("view_a_panel/move_a_panel_open"));
    EXPECT_TRUE(Shown("view_shelf/move_a_open"));
    EXPECT_FALSE(Shown("view_shelf/move_a_panel"));
    EXPECT_TRUE(Gone(std::string("view_a_panel/") + last));
    for (const char* b : {"panel_a1", "panel_a2", "panel_b1", "panel_b2", "panel_c1", "panel_c2"})
      EXPECT_FALSE(Shown(std::string("view_a_panel/") + b)) << b;
  }
  // The opened lid's shut drawer answers at the first tap, from inside the box.
  test::Advance(*game, 1.0);
  Tap("view_a_panel/move_a_panel_open/press_drawer");
  EXPECT_EQ(camera(), O("view_box_a").position);
  EXPECT_TRUE(Shown("Canvas/note_drawer_shut"));
}

TEST_F(Room8, TogglesOpenShelfBOnlyWithExactlyTheScreensSquaresOn) {
  Look("b_panel");
  auto on = [&](int k) { return Shown("view_b_panel/b_panel" + std::to_string(k)); };
  Press("view_b_panel/panel2", 2);
  EXPECT_FALSE(on(2));  // twice restores it
  // The answer's switches and one more: still shut. Turning the extra one off opens it.
  for (int k : {1, 5, 7, 3, 9}) Press("view_b_panel/panel" + std::to_string(k));
  EXPECT_TRUE(on(9));
  EXPECT_FALSE(Shown("view_b_panel/move_b_panel_open"));
  Press("view_b_panel/panel3");
  EXPECT_TRUE(Shown("view_b_panel/move_b_panel_open"));
  EXPECT_TRUE(Shown("view_shelf/move_shelf_b_open"));
  EXPECT_FALSE(Shown("view_shelf/move_shelf_b_panel"));
  EXPECT_TRUE(Gone("view_b_panel/panel3"));
  for (int k : {1, 2, 4, 5, 6, 7, 8, 9}) EXPECT_FALSE(Shown("view_b_panel/panel" + std::to_string(k))) << k;
  // The remote is spent though it was never in the bar: dim, and it will take no tap.
  EXPECT_TRUE(Spent("remocon_battery"));
}

TEST_F(Room8, DigitDialsCountUpRoundNineToZeroAndOpenShelfCOn824) {
  Look("c_panel");
  auto text = [&](int k) { return O("ui_c_panel/number" + std::to_string(k)).Find<Text>()->text; };
  Press("view_c_panel/panel_num1", 9);
  EXPECT_EQ(text(1), "9");
  // The bookcase's view of the door shows the same digit.
  EXPECT_EQ(O("ui_shelf/number1_seen").Find<Text>()->text, "9");
  Press("view_c_panel/panel_num1");
  EXPECT_EQ(text(1), "0");
  EXPECT_EQ(O("view_c_panel/panel_num1").Find<Panel_num_r8>()->number, 0);
  Hold("plant3");
  Press("view_c_panel/panel_num1", 8);
  Press("view_c_panel/panel_num2", 2);
  Press("view_c_panel/panel_num3", 3);
  EXPECT_FALSE(Shown("view_c_panel/move_c_panel_open"));
  Press("view_c_panel/panel_num3");
  EXPECT_TRUE(Shown("view_c_panel/move_c_panel_open"));
  EXPECT_TRUE(Shown("view_shelf/move_shelf_c_open"));
  EXPECT_FALSE(Shown("view_shelf/move_shelf_c_panel"));
  EXPECT_FALSE(Shown("view_c_panel/panel_num1"));
  EXPECT_TRUE(Gone("view_c_panel/panel_num3"));
  EXPECT_TRUE(Spent("plant3"));
}

// The battery behind shelf c is taken at the first tap from either view of it, and is then
// gone from both.
TEST_F(Room8, TheShelfCBatteryIsTakenFromEitherViewOfIt) {
  for (const char* taken : {"view_c_panel/move_c_panel_open/get_battery2", "view_shelf_c/get_battery2"}) {
    SetUp();
    SCOPED_TRACE(taken);
    Look("c_panel");
    Hold("plant3");
    Press("view_c_panel/panel_num1", 8);
    Press("view_c_panel/panel_num2", 2);
    Press("view_c_panel/panel_num3", 4);
    Look(std::string(taken).rfind("view_c_panel", 0) == 0 ? "c_panel" : "shelf_c");
    Tap(taken);
    game->Frame();
    EXPECT_TRUE(Shown(IconOf("battery2")));
    EXPECT_FALSE(Shown("view_c_panel/move_c_panel_open/get_battery2"));
    EXPECT_FALSE(Shown("view_shelf_c/get_battery2"));
    EXPECT_FALSE(Shown("view_shelf/move_shelf_c_open/battery2_seen"));
  }
}

TEST_F(Room8, MarkDialsCycleAndTheOpenPanelDropsTheViewThenOffersTheBulb) {
  Look("marks");
  auto mark = [&](int dial) {
    for (const char* m : {"a", "b", "c", "d"})
      if (Shown("view_marks/dial" + std::to_string(dial) + "/mark_" + m)) return std::string(m);
    return std::string("none");
  };
  std::string start = mark(1);
  Press("view_marks/dial1", 4);
  EXPECT_EQ(mark(1), start);
  // Set the answer, dial 4 last; the view stays until the last dial completes it.
  for (int k = 0; k < 4; ++k) {
    std::string want(1, room8::kMarkAnswer[k]);
    for (int guard = 0; mark(k + 1) != want && guard < 4; ++guard) {
      EXPECT_EQ(camera(), O("view_marks").position);
      Press("view_marks/dial" + std::to_string(k + 1));
    }
  }
  // The completing press opens the door behind at once, but the set dials stay in sight
  // with the line that they gave; a press meanwhile turns none of them.
  EXPECT_EQ(camera(), O("view_marks").position);
  EXPECT_TRUE(Shown("Canvas/note_marks_open"));
  EXPECT_TRUE(Shown("view_pict_open/pict_open2"));
  EXPECT_TRUE(Shown("view_main/pict_panel_open1"));
  EXPECT_FALSE(Shown("view_pict_open/move_pict_open_panel"));
  Press("view_marks/dial1");
  EXPECT_EQ(mark(1), std::string(1, room8::kMarkAnswer[0]));
  // Then the view drops onto the compartment with the bulb already in it, and the way
  // back leads straight to the door wall, not through the nested close views.
  test::Advance(*game, 0.8);
  EXPECT_EQ(camera(), O("view_marks_open").position);
  EXPECT_TRUE(Shown("view_marks_open/get_plant1"));
  Tap("move/marks_open/back");
  EXPECT_EQ(camera(), O("view_main").position);
}

// The little door's windows, seen from behind the picture, show each dial's mark as it is set.
TEST_F(Room8, TheLittleDoorsWindowsShowTheDialsMarks) {
  const std::string windows = "view_pict_open/move_pict_open_panel/window";
  Look("marks");
  Press("view_marks/dial2");  // from the star on to the heart
  EXPECT_TRUE(Shown(windows + "2_d"));
  EXPECT_FALSE(Shown(windows + "2_c"));
  EXPECT_TRUE(Shown(windows + "1_c"));  // the others as they started
  EXPECT_TRUE(Shown(windows + "3_c"));
}

TEST_F(Room8, TheBatteriesGoInOnlyTogetherAndEitherCarriesTheOther) {
  Hold("remocon");
  Hold("battery2");
  Tap(IconOf("remocon"));
  Tap("Canvas/bar/itemabout");
  Tap("canvas_itemabout/remocon1_b/change_remocon1");
  Tap("canvas_itemabout/remocon2_b/change_remocon2");
  ASSERT_TRUE(Shown("canvas_itemabout/remocon3_b"));
  Tap(IconOf("battery2"));
  Tap("canvas_itemabout/remocon3_b/use_battery");  // one battery only: it says it wants two
  EXPECT_TRUE(Shown("Canvas/note_use_battery_item"));
  EXPECT_TRUE(Shown("canvas_itemabout/remocon3_b"));
  EXPECT_TRUE(Selected(room8::kBattery2));
  EXPECT_FALSE(Spent("battery2"));
  Hold("battery1");
  Tap("canvas_itemabout/remocon3_b/use_battery");  // with both held, battery 2 selected serves
  EXPECT_TRUE(Spent("battery1"));
  EXPECT_TRUE(Spent("battery2"));
  EXPECT_FALSE(Selected(room8::kBattery2));
  EXPECT_TRUE(Shown("canvas_itemabout/remocon4_b"));
  EXPECT_FALSE(Shown("canvas_itemabout/remocon3_b"));
  EXPECT_FALSE(Shown(IconOf("remocon")));
  EXPECT_TRUE(Shown(IconOf("remocon_battery")));
  EXPECT_TRUE(Gone("canvas_itemabout/remocon3_b/use_battery"));
  // The front no longer turns over, and the panel opens on it again.
  Tap(IconOf("remocon_battery"));
  Tap("Canvas/bar/itemabout");
  EXPECT_TRUE(Shown("canvas_itemabout/remocon1_b"));
  EXPECT_FALSE(Shown("canvas_itemabout/remocon1_b/change_remocon1"));
  for (const char* inner : {"remocon2_b", "remocon3_b", "remocon4_b"})
    EXPECT_FALSE(Shown(std::string("canvas_itemabout/") + inner)) << inner;
}

TEST_F(Room8, TheTelevisionWantsTheRemoteWithBatteries) {
  Look("tv");
  Hold("remocon");
  Tap(IconOf("remocon"));
  Tap("view_tv/tv");
  EXPECT_FALSE(Shown("view_tv/tv_screen"));
  Hold("remocon_battery");
  Tap(IconOf("remocon_battery"));
  Tap("view_tv/tv");
  EXPECT_TRUE(Shown("view_tv/tv_screen"));
  EXPECT_TRUE(Selected(room8::kRemoconBattery));  // nothing spent: it can be used again
}

// Each lock and place says why it refuses a wrong item, says what it wants to empty hands,
// and takes the right item without the refusal showing as well.
TEST_F(Room8, LocksSayWhyTheyRefuseAndTakeTheRightItemInSilence) {
  struct Case {
    std::string view, target, wrong, right, done;
  };
  for (const Case& c : std::vector<Case>{
           {"pict", "use_skey", "water", "skey", "view_pict/move_lock_open"},
           {"window", "pot", "plant1", "plant2", "view_window/sprout_pot/main3"},
           {"tv", "tv", "remocon", "remocon_battery", "view_tv/tv_screen"},
           {"box_a", "socket", "water", "lever", "view_box_a/box_a_open2"},
           {"main", "door", "skey", "cardkey", "view_main/door2"}}) {
    SCOPED_TRACE(c.target);
    SetUp();  // a fresh room for each place
    const std::string target = "view_" + c.view + "/" + c.target, note = "Canvas/note_" + c.target;
    Look(c.view);
    Tap(target);
    EXPECT_TRUE(Shown(note + "_nothing"));
    EXPECT_FALSE(Shown(note + "_item"));
    test::Advance(*game, 2.0);
    Hold(c.wrong);
    Tap(IconOf(c.wrong));
    Tap(target);
    EXPECT_TRUE(Shown(note + "_item"));
    EXPECT_FALSE(Shown(note + "_nothing"));
    EXPECT_FALSE(Shown(c.done));
    test::Advance(*game, 2.0);
    Hold(c.right);
    Tap(IconOf(c.right));
    Tap(target);
    EXPECT_TRUE(Shown(c.done));
    EXPECT_FALSE(Shown(note + "_item"));
  }
}

// A lock big enough to see from further out takes an item at the first tap there: the view
// goes close and the item is tried, taken if right (with the lock's line that it gave, where
// it has one), refused with the lock's reason if not.
TEST_F(Room8, AnItemTappedOnAWayInIsTriedInTheLockThere) {
  struct Case {
    std::string from, way, opened, close, target, right, done, gave;
  };
  for (const Case& c : std::vector<Case>{
           {"main", "view_main/move2/move_pict_lock", "", "pict", "use_skey", "skey", "view_pict/move_lock_open",
            "Canvas/note_padlock_open"},
           {"shelf", "view_shelf/move_a_open", "view_shelf/move_a_open", "box_a", "socket", "lever",
            "view_box_a/box_a_open2", ""},
           {"a_panel", "view_a_panel/move_a_panel_open", "view_a_panel/move_a_panel_open", "box_a", "socket", "lever",
            "view_box_a/box_a_open2", ""}}) {
    SCOPED_TRACE(c.way);
    SetUp();
    if (!c.opened.empty()) O(c.opened).Show();  // the box's letters already set
    for (const std::string& item : {std::string("water"), c.right}) {
      Look(c.from);
      test::Advance(*game, 2.0);
      Hold(item);
      Tap(IconOf(item));
      Tap(c.way);
      EXPECT_EQ(camera(), O("view_" + c.close).position) << item;
      EXPECT_EQ(Shown("Canvas/note_" + c.target + "_item"), item == "water") << item;
      EXPECT_EQ(Shown(c.done), item == c.right) << item;
      if (!c.gave.empty()) {
        EXPECT_EQ(Shown(c.gave), item == c.right) << item;
      }
    }
  }
}

TEST_F(Room8, TheCloseUpShowsTheBatteriesHeldAndTheSlotsLightByTheirRows) {
  Hold("battery1");
  Tap(IconOf("battery1"));
  game->Frame();
  EXPECT_EQ(O("Canvas/bar/bg1").Find<UIImage>()->tint, SlotRule::kLit);
  Tap("Canvas/bar/itemabout");
  EXPECT_TRUE(Shown("canvas_itemabout/battery1_b"));
  EXPECT_FALSE(Shown("canvas_itemabout/battery2_b"));
  EXPECT_FALSE(Shown("move"));
  Tap("canvas_itemabout/close");
  Hold("battery2");
  Tap("Canvas/bar/itemabout");
  EXPECT_TRUE(Shown("canvas_itemabout/battery1_b"));
  EXPECT_TRUE(Shown("canvas_itemabout/battery2_b"));
  Tap("canvas_itemabout/close");
  // Each stage of the plant lights the sixth slot; the last two slots keep the scene's colour.
  Color bg8 = O("Canvas/bar/bg8").Find<UIImage>()->tint, bg9 = O("Canvas/bar/bg9").Find<UIImage>()->tint;
  for (const char* stage : {"plant1", "plant2", "plant3"}) {
    SCOPED_TRACE(stage);
    for (const char* other : {"plant1", "plant2", "plant3"}) O(IconOf(other)).SetShown(other == std::string(stage));
    Tap(IconOf(stage));
    game->Frame();
    EXPECT_EQ(O("Canvas/bar/bg6").Find<UIImage>()->tint, SlotRule::kLit);
    EXPECT_EQ(O("Canvas/bar/bg1").Find<UIImage>()->tint, SlotRule::kDim);
    Tap(IconOf(stage));
  }
  EXPECT_EQ(O("Canvas/bar/bg8").Find<UIImage>()->tint, bg8);
  EXPECT_EQ(O("Canvas/bar/bg9").Find<UIImage>()->tint, bg9);
}

TEST_F(Room8, TheWaterSproutsTheBulbInPlaceAndIsThenUsedUp) {
  Hold("plant1");
  Hold("water");
  Tap(IconOf("plant1"));
  Tap("Canvas/bar/itemabout");
  Tap("canvas_itemabout/plant1_b/use_water");  // the bulb itself selected: nothing
  EXPECT_TRUE(Shown("canvas_itemabout/plant1_b"));
  Tap(IconOf("water"));
  Tap("canvas_itemabout/plant1_b/use_water");
  EXPECT_TRUE(Shown("canvas_itemabout/plant2_b"));
  EXPECT_FALSE(Shown("canvas_itemabout/plant1_b"));
  EXPECT_TRUE(Shown(IconOf("plant2")));
  EXPECT_FALSE(Shown(IconOf("plant1")));
  EXPECT_TRUE(Spent("water"));
  EXPECT_FALSE(Selected(room8::kPlant2));
  // The sprout shown large has no use for water: the jug is spent and the sprout stays.
  EXPECT_TRUE(Gone("canvas_itemabout/plant1_b/use_water"));
  Tap(IconOf("plant2"));
  auto at = e().ScreenPointOf(O("canvas_itemabout/plant2_b"));
  ASSERT_TRUE(at);
  game->Tap(at->x, at->y);
  game->Frame();
  EXPECT_TRUE(Shown("canvas_itemabout/plant2_b"));
  EXPECT_TRUE(Shown(IconOf("plant2")));
  EXPECT_FALSE(Spent("plant2"));
}

TEST_F(Room8, ThePlantGrowsForTenSecondsWhereverThePlayerLooksAndIsOfferedOnce) {
  Hold("plant2");
  Look("window");
  Tap(IconOf("plant2"));
  Tap("view_window/pot");
  EXPECT_TRUE(Shown("view_window/sprout_pot/main3"));
  EXPECT_FALSE(Shown("view_window/main2"));
  EXPECT_TRUE(Spent("plant2"));
  // A second tap while it grows says nothing stale of an empty pot; then away to another wall
  // half-way, where it has budded.
  Tap("view_window/pot");
  EXPECT_FALSE(Shown("Canvas/note_pot_nothing"));
  EXPECT_FALSE(Shown("view_window/budding"));
  test::Advance(*game, 5.0);
  EXPECT_TRUE(Shown("view_window/budding"));
  Tap("move/window/right");
  test::Advance(*game, 5.0 - 4 * kFrameSeconds);
  EXPECT_FALSE(Shown("view_window/get_plant3"));
  EXPECT_FALSE(Shown("Canvas/note_flowered"));
  test::Advance(*game, 0.1);
  EXPECT_TRUE(Shown("view_window/get_plant3"));
  // Flowered, it says so, from wherever the player stands.
  EXPECT_TRUE(Shown("Canvas/note_flowered"));
  EXPECT_FALSE(Shown("view_window/budding"));
  EXPECT_TRUE(Gone("view_window/pot"));
  EXPECT_EQ(e().runningSequences(), 0u);
  // Flowered, the pot is bare soil round the stem: no sprout's leaves beside the flower's,
  // which the close-up counts; taken, the flower leaves the bare soil.
  Look("window");
  EXPECT_TRUE(Shown("view_window/after_growing/pot_emptied"));
  EXPECT_FALSE(Shown("view_window/sprout_pot/main3"));
  Tap("view_window/get_plant3");
  game->Frame();
  EXPECT_TRUE(Shown("view_window/after_growing/pot_emptied"));
  EXPECT_FALSE(Shown("view_window/sprout_pot/main3"));
  // The flower's slot, covering the spent sprout, lights while the flower is selected.
  const std::string lit = "Canvas/bar/bg6/grown/cover/cover_lit";
  EXPECT_TRUE(Shown("Canvas/bar/bg6/grown/cover"));
  EXPECT_FALSE(Shown(lit));
  Tap("Canvas/bar/bg6/plant3");
  game->Frame();
  EXPECT_TRUE(Shown(lit));
}

TEST_F(Room8, ASecondTapOnTheDoorDuringTheExitChangesNothing) {
  test::TempDir dir;
  game = test::StartGame("Room8", dir.File("progress.json"), AssetRoot());
  Hold("cardkey");
  Tap(IconOf("cardkey"));
  auto at = e().ScreenPointOf(O("view_main/door"));
  ASSERT_TRUE(at);
  game->Tap(at->x, at->y);
  game->Tap(at->x, at->y);
  game->Frame();
  EXPECT_TRUE(Spent("cardkey"));
  EXPECT_FALSE(O("view_main/door").Find<BoxCollider2D>()->enabled);
  EXPECT_FALSE(Shown("move"));
  EXPECT_FALSE(Shown("view_main/move2"));
  EXPECT_TRUE(Shown("view_main/door2"));
  EXPECT_EQ(e().runningSequences(), 1u);
  // The door, tapped again by whatever means, finds the card spent.
  O("view_main/door").Find<Open_door_r8>()->OnTap();
  game->Frame();
  EXPECT_EQ(e().runningSequences(), 1u);
  // The door swings open on daylight where the player stands, in full light before the fade.
  EXPECT_FALSE(Shown("view_main/door_open_near"));
  test::Advance(*game, 0.9);
  EXPECT_TRUE(Shown("view_main/door_open_near"));
  EXPECT_EQ(camera(), O("view_main").position);
  EXPECT_FALSE(e().fader().fading());
  EXPECT_EQ(e().prefs().GetInt("main8"), 0);
  // Then, seen close, the open door stands in full light with its closing line, and taps
  // meanwhile (on the reader's place, on the bar) start nothing more.
  test::Advance(*game, 1.0);
  EXPECT_EQ(camera(), O("view_exit").position);
  EXPECT_TRUE(Shown("view_exit/main_door"));
  EXPECT_TRUE(Shown("Canvas/note_door_open"));
  EXPECT_FALSE(Shown("Canvas/note_card_accepted"));
  game->Tap(at->x, at->y);
  auto spent_card = e().ScreenPointOf(O(IconOf("cardkey")));
  ASSERT_TRUE(spent_card);
  game->Tap(spent_card->x, spent_card->y);
  test::Advance(*game, 2.2);
  EXPECT_FALSE(e().fader().fading());
  EXPECT_TRUE(Shown("Canvas/note_door_open"));
  EXPECT_EQ(e().runningSequences(), 1u);
  test::Advance(*game, 0.4);
  EXPECT_TRUE(e().fader().fading());
  EXPECT_EQ(e().prefs().GetInt("main8"), 1);
  EXPECT_NE(test::ReadFile(dir.File("progress.json")).find("\"main8\""), std::string::npos);
  EXPECT_FALSE(Selected(room8::kCardkey));
  test::Advance(*game, 2.1);
  EXPECT_EQ(e().sceneName(), "RoomSelect");
}

// Behind the picture, from its close view with the picture swung and from the view behind
// it, a tap on a dial's window goes to the dials and turns that dial, and only that one.
TEST_F(Room8, ADialsWindowBehindThePictureTurnsThatDialAtTheFirstTap) {
  struct Way {
    const char* view;
    const char* door;  // the picture the windows lie on
  };
  for (Way way : {Way{"pict", "view_pict/move_lock_open"}, Way{"pict_open", "view_pict_open/move_pict_open_panel"}}) {
    for (int k = 1; k <= 4; ++k) {
      SetUp();
      Show(&O(way.door));
      Look(way.view);
      Tap(std::string(way.door) + "/press_dial" + std::to_string(k));
      test::Advance(*game, 0.2);
      EXPECT_EQ(camera(), O("view_marks").position) << way.view << " " << k;
      for (int dial = 1; dial <= 4; ++dial) {
        // Every dial starts on its star (c); the press steps to the heart (d).
        const char* mark = dial == k ? "d" : "c";
        EXPECT_TRUE(Shown("view_marks/dial" + std::to_string(dial) + "/mark_" + mark)) << way.view << " " << k;
      }
    }
  }
}

// The panel's last mark moves the camera a moment after its press. A player who taps the
// back arrow meanwhile is taken to the open panel, with its arrows, not below it to nothing.
TEST_F(Room8, BackInsideTheLastMarksPressStillEndsOnTheOpenPanel) {
  Look("marks");
  auto mark = [&](int dial) {
    for (const char* m : {"a", "b", "c", "d"})
      if (Shown("view_marks/dial" + std::to_string(dial) + "/mark_" + m)) return std::string(m);
    return std::string("none");
  };
  // Dials 1 to 3 set, dial 4 one step short: a press of it opens the panel.
  const std::string cycle = "abcd";
  for (int k = 0; k < 4; ++k) {
    char answer = room8::kMarkAnswer[k];
    std::string want(1, k < 3 ? answer : cycle[(cycle.find(answer) + 3) % 4]);
    for (int guard = 0; mark(k + 1) != want && guard < 4; ++guard) Press("view_marks/dial" + std::to_string(k + 1));
    ASSERT_EQ(mark(k + 1), want);
  }
  Tap("view_marks/dial4");
  Tap("move/marks/back");
  EXPECT_EQ(camera(), O("view_main").position);
  test::Advance(*game, 1.6);
  EXPECT_EQ(camera(), O("view_marks_open").position);
  EXPECT_TRUE(Shown("view_marks_open/get_plant1"));
  EXPECT_TRUE(e().ScreenPointOf(O("move/marks_open/back")));
}

// The reader answers the card as the door does: a green light and a line, then the door opens;
// anything else it refuses, and empty-handed it says it is red.
TEST_F(Room8, TheCardReaderTakesTheCardAndSaysSo) {
  Hold("water");
  Tap(IconOf("water"));
  Tap("view_main/reader");
  EXPECT_TRUE(Shown("Canvas/note_reader_item"));
  EXPECT_FALSE(Shown("view_main/door2"));
  Tap(IconOf("water"));
  Tap("view_main/reader");
  EXPECT_TRUE(Shown("Canvas/note_reader_nothing"));
  Hold("cardkey");
  Tap(IconOf("cardkey"));
  Tap("view_main/reader");
  EXPECT_TRUE(Shown("view_main/door2"));
  EXPECT_TRUE(Shown("Canvas/note_card_accepted"));
  EXPECT_FALSE(Shown("Canvas/note_reader_nothing"));
  EXPECT_FALSE(Shown("Canvas/note_reader_item"));
  test::Advance(*game, 2.0);
  EXPECT_EQ(camera(), O("view_exit").position);
  EXPECT_TRUE(Shown("view_exit/main_door"));
}

// The door's exit hides the arrows; a close-up opened and closed while it opens leaves them
// hidden, and the camera comes to rest on the exit.
TEST_F(Room8, ACloseUpDuringTheExitDoesNotBringTheArrowsBack) {
  Hold("cardkey");
  Hold("remocon");
  Tap(IconOf("cardkey"));
  Tap("view_main/door");
  Tap(IconOf("remocon"));
  Tap("Canvas/bar/itemabout");
  ASSERT_TRUE(Shown("canvas_itemabout"));
  Tap("canvas_itemabout/close");
  EXPECT_FALSE(Shown("move"));
  test::Advance(*game, 2.0);
  EXPECT_EQ(camera(), O("view_exit").position);
  EXPECT_FALSE(Shown("move"));
}

// The room opens on a line of its story, which goes of itself, or as soon as the player
// steps to another wall.
TEST_F(Room8, TheArrivalLineIsSaidOnceAndGoes) {
  test::Advance(*game, 0.1);
  EXPECT_TRUE(Shown("Canvas/note_arrival"));
  test::Advance(*game, 4.5);
  EXPECT_FALSE(Shown("Canvas/note_arrival"));
  SetUp();
  test::Advance(*game, 0.1);
  ASSERT_TRUE(Shown("Canvas/note_arrival"));
  Tap("move/main/right");
  test::Advance(*game, 0.1);
  EXPECT_FALSE(Shown("Canvas/note_arrival"));
}

}  // namespace
}  // namespace escape

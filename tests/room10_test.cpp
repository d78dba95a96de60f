// Room 10 as shipped: its walkthrough end to end, and the rules of its puzzles and item
// uses where a slip would show, played on the real scene with time stepped one 1/60 s frame
// at a time.

#include <gtest/gtest.h>

#include "framework/slot_rule.h"
#include "rooms/room10/cabinet_a.h"
#include "rooms/room10/cabinet_b.h"
#include "rooms/room10/box_b.h"
#include "rooms/room10/box_c.h"
#include "rooms/room10/description.h"
#include "rooms/room10/exit_door.h"
#include "shell/flag_manager.h"
#include "room_test.h"
#include "test_support.h"

namespace escape {
namespace {

const std::string kWalkthrough = AssetRoot() + "/walkthroughs/Room10.txt";

TEST(Room10Walkthrough, PlaysFromTheRoomSelectScreenToSlotSixOpen) {
  test::Game g("RoomSelect", "en", {{"main9", 1}});
  ScriptResult r = RunScriptFile(kWalkthrough, *g.game);
  EXPECT_TRUE(r.ok) << r.message;
  // The clear was saved, not only kept in memory, and the earlier progress kept.
  std::string saved = test::ReadFile(g.prefsPath);
  EXPECT_NE(saved.find("\"main10\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"main9\""), std::string::npos) << saved;
}

// Without Room 9's clear the slot stays locked: its start button is not there to tap.
TEST(Room10Walkthrough, SlotFiveStaysLockedUntilRoomNineIsCleared) {
  test::Game g("RoomSelect");
  EXPECT_FALSE(g.Shown("start_main5"));
  EXPECT_TRUE(g.Shown("lock5"));
}

// The real room, with shortcuts a player has not: looking at any view, and holding an item
// without fetching it first.
class Room10 : public test::RoomTest {
 protected:
  Room10() : RoomTest("Room10", room10::kItems) {}

  // A misspelt path must not pass for a hidden object.
  bool Shown(const std::string& path) {
    SceneObject* o = e().FindObject(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return o && o->IsShown();
  }
  // Shown, and on a canvas that the camera's view lets be drawn (the wheels' letters sit on
  // a canvas pinned to their view).
  bool Drawn(const std::string& path) {
    if (!Shown(path)) return false;
    for (SceneObject* p = e().FindObject(path); p; p = p->parent())
      if (auto* canvas = p->Find<Canvas>()) return canvas->InView(camera());
    return true;
  }
  bool Spent(const std::string& item) {
    return !Icon(item).takesTaps && Icon(item).tint == Color{1, 1, 1, 0.5f};
  }
  bool Bright(const std::string& item) { return Icon(item).takesTaps && Icon(item).tint == Color{}; }
  void Select(const std::string& item) {
    Hold(item);
    if (!Selected(NumberOf(item))) Tap(IconOf(item));
  }
  static int NumberOf(const std::string& item) {
    for (const RoomItem& it : room10::kItems)
      if (item == it.name) return it.number;
    return -1;
  }
  // A button press, and its pressed picture's time to pass.
  void Press(const std::string& path) {
    Tap(path);
    test::Advance(*game, 0.25);
  }
  int CabinetCount() { return O("view_cabinet_a/big_door").Find<Panel_cabinet_a1_r10>()->number; }
  std::string Letters() {
    std::string s;
    for (int k = 1; k <= 3; ++k) s += O("ui_box_c_panel/letters/letter" + std::to_string(k)).Find<Text>()->text;
    return s;
  }

};

TEST_F(Room10, TheHammerIsSpentByItsLaterUseWhicheverPlaceComesFirst) {
  for (bool crateFirst : {true, false}) {
    SCOPED_TRACE(crateFirst ? "crate first" : "floor first");
    SetUp();
    auto crate = [&] {
      Look("box_a");
      Select("hummer");
      Tap("view_box_a/crate");
      test::Advance(*game, 0.6);
      EXPECT_TRUE(Shown("view_box_a/box_ab2"));
      EXPECT_TRUE(Shown("view_box_a/move_box_a_open"));
      EXPECT_TRUE(Gone("view_box_a/crate"));
    };
    auto floor = [&] {
      Look("floor");
      Select("hummer");
      Tap("view_floor/board");
      EXPECT_TRUE(Shown("view_floor/floor2"));
      EXPECT_TRUE(Shown("view_floor/effect"));
      EXPECT_TRUE(Shown("view_floor/use_rope_magnet"));
      EXPECT_TRUE(Shown("view_shelf/main_floor"));
    };
    if (crateFirst) crate(); else floor();
    // The first use only puts the hammer down.
    EXPECT_FALSE(Selected(room10::kHummer));
    EXPECT_TRUE(Bright("hummer"));
    if (crateFirst) floor(); else crate();
    EXPECT_FALSE(Selected(room10::kHummer));
    EXPECT_TRUE(Spent("hummer"));
  }
}

// The crate's marker comes at the last blow: a floor use while the hammer still swings does
// not see it, so the crate looks for the floor's once its blows end, and the hammer, with
// nothing left to do, is spent rather than left bright and selectable.
TEST_F(Room10, AFloorUseDuringTheCratesBlowsStillSpendsTheHammer) {
  Look("box_a");
  Select("hummer");
  Tap("view_box_a/crate");
  test::Advance(*game, 0.3);
  Look("floor");
  Select("hummer");
  Tap("view_floor/board");
  test::Advance(*game, 0.4);
  EXPECT_TRUE(Shown("view_box_a/box_ab2"));
  EXPECT_TRUE(Spent("hummer"));
  EXPECT_FALSE(Selected(Number("hummer")));
}

TEST_F(Room10, TheRopeAndMagnetFetchTheSmallKeyAndGiveTheMagnetBackForBoxC) {
  Look("floor");
  Select("hummer");
  Tap("view_floor/board");
  Hold("rope");
  Select("magnet");
  Tap("Canvas/bar/itemabout");
  Tap(IconOf("rope"));
  Tap("canvas_itemabout/magnet_b/tie");
  EXPECT_TRUE(Spent("rope"));
  EXPECT_FALSE(Shown(IconOf("magnet")));
  EXPECT_TRUE(Shown(IconOf("rope_magnet")));
  EXPECT_TRUE(Shown("canvas_itemabout/rope_magnet_b"));
  EXPECT_FALSE(Shown("canvas_itemabout/magnet_b"));
  EXPECT_FALSE(Selected(room10::kRope));
  EXPECT_FALSE(Selected(room10::kRopeMagnet));
  Tap("canvas_itemabout/close");
  // The rope-and-magnet lights the magnet's slot.
  Tap(IconOf("rope_magnet"));
  game->Frame();
  EXPECT_EQ(O("Canvas/bar/bg4").Find<UIImage>()->tint, SlotRule::kLit);
  Tap("view_floor/use_rope_magnet");
  EXPECT_TRUE(Shown("view_floor/get_skey"));
  EXPECT_FALSE(Shown("view_floor/effect"));
  EXPECT_FALSE(Shown(IconOf("rope_magnet")));
  EXPECT_FALSE(Selected(room10::kRopeMagnet));
  EXPECT_TRUE(Shown(IconOf("magnet")));
  EXPECT_TRUE(Bright("magnet"));
  // The magnet is the magnet again: it sets on box c's plate.
  Look("box_c_panel");
  O("view_desk/move_box_c_panel").Show();  // as the screwdriver leaves it
  Tap(IconOf("magnet"));
  Tap("view_box_c_panel/plate");
  EXPECT_TRUE(Spent("magnet"));
  EXPECT_TRUE(Shown("view_box_c_panel/box_c_panel_magnet"));
  EXPECT_TRUE(Shown("view_desk/main_box_c2"));
}

// Box c opens at r, g, o with the magnet on its plate, whichever is done last.
TEST_F(Room10, BoxCOpensOnceTheLettersAndTheMagnetAreBothRight) {
  struct Wheel {
    const char* button;
    int presses;
  };
  const std::vector<Wheel> toAnswer = {{"up1", 5}, {"up2", 3}, {"down3", 5}};  // mdt to rgo
  for (bool magnetFirst : {true, false}) {
    SCOPED_TRACE(magnetFirst ? "magnet first" : "letters first");
    SetUp();
    Look("box_c_panel");
    O("view_desk/move_box_c_panel").Show();
    auto setMagnet = [&] {
      Select("magnet");
      Tap("view_box_c_panel/plate");
      test::Advance(*game, 0.1);
    };
    if (magnetFirst) {
      setMagnet();
      EXPECT_TRUE(Spent("magnet"));
      EXPECT_FALSE(Gone("view_box_c_panel/plate"));  // it waits for the letters
      EXPECT_TRUE(Shown("Canvas/note_magnet_seated"));
    }
    game->Frame();
    EXPECT_TRUE(Drawn("ui_box_c_panel/letters/letter1"));
    EXPECT_EQ(Letters(), "mdt");
    for (const Wheel& w : toAnswer)
      for (int k = 0; k < w.presses; ++k) Press(std::string("view_box_c_panel/") + w.button);
    EXPECT_EQ(Letters(), "rgo");
    EXPECT_EQ(Shown("view_box_c_panel/move_box_c_panel_open"), magnetFirst);
    // Each half, done first, says so; the box opening says its own line instead.
    EXPECT_EQ(Shown("Canvas/note_letters_lined_up"), !magnetFirst);
    if (!magnetFirst) {
      setMagnet();
      EXPECT_TRUE(Gone("view_box_c_panel/plate"));
    } else {
      EXPECT_TRUE(Gone("view_box_c_panel/down3"));  // the button that opened it
    }
    EXPECT_TRUE(Shown("view_box_c_panel/move_box_c_panel_open"));
    EXPECT_TRUE(Shown("view_desk/move_box_c_open"));
    EXPECT_FALSE(Shown("view_desk/move_box_c_panel"));
    EXPECT_TRUE(Shown("Canvas/note_box_c_opens"));
    // The letters go with the panel.
    game->Frame();
    EXPECT_FALSE(Drawn("ui_box_c_panel/letters/letter1"));
  }
}

TEST_F(Room10, LetterWheelsRunFromZRoundToAAndBack) {
  Look("box_c_panel");
  O("view_desk/move_box_c_panel").Show();
  auto& first = *O("view_box_c_panel/up1").Find<Panel_box_c_az_r10>();
  first.alp = 'z';
  Press("view_box_c_panel/up1");
  EXPECT_EQ(first.alp, 'a');
  EXPECT_EQ(Letters().substr(0, 1), "a");
  Press("view_box_c_panel/down1");
  EXPECT_EQ(first.alp, 'z');
  EXPECT_EQ(Letters().substr(0, 1), "z");
  // The letters show only over their own view.
  Look("desk");
  game->Frame();
  EXPECT_FALSE(Drawn("ui_box_c_panel/letters/letter1"));
}

TEST_F(Room10, CabinetAOpensOnlyAfterTheStripsOrderAndAWrongTryStartsAgain) {
  Look("cabinet_a");
  const std::string at = "view_cabinet_a/";
  // A door opens alone: the others close, and the open one's hotspot is gone until then.
  Tap(at + "open_a3");
  EXPECT_TRUE(Shown(at + "cabinet_a3"));
  EXPECT_FALSE(Shown(at + "open_a3"));
  Tap(at + "open_a2");
  EXPECT_FALSE(Shown(at + "cabinet_a3"));
  EXPECT_TRUE(Shown(at + "open_a3"));
  EXPECT_EQ(CabinetCount(), 2);
  // A try before the fourth door rattles for 0.2 s and wipes the count.
  Tap(at + "big_door");
  EXPECT_TRUE(Shown(at + "big_door/cabinet_a1"));
  EXPECT_FALSE(Shown(at + "cabinet_a2"));
  test::Advance(*game, 0.2);
  EXPECT_FALSE(Shown(at + "big_door/cabinet_a1"));
  EXPECT_EQ(CabinetCount(), 0);
  EXPECT_EQ(camera(), O("view_cabinet_a").position);
  // Three right doors, then away and back: the order starts again.
  for (const char* door : {"open_a3", "open_a2", "open_a4"}) Tap(at + door);
  EXPECT_EQ(CabinetCount(), 3);
  Tap("move/cabinet_a/back");
  EXPECT_EQ(camera(), O("view_main").position);
  EXPECT_EQ(CabinetCount(), 0);
  EXPECT_FALSE(Shown(at + "cabinet_a4"));
  Look("cabinet_a");
  Tap(at + "open_a2");
  EXPECT_EQ(CabinetCount(), 0);  // left is no first door
  Tap(at + "open_a3");           // middle out of turn counts as the first again
  EXPECT_EQ(CabinetCount(), 1);
  for (const char* door : {"open_a2", "open_a4", "open_a2"}) Tap(at + door);
  EXPECT_EQ(CabinetCount(), 4);
  Tap(at + "big_door");
  EXPECT_EQ(camera(), O("view_cabinet_a_inside").position);
  EXPECT_TRUE(Gone(at + "big_door"));
  EXPECT_TRUE(Shown(at + "move_cabinet_a_open"));
  game->Frame();
  EXPECT_TRUE(Shown("view_main/main_cabinet_a_open"));
}

// The big door shows its latch dropped exactly while the strip's order stands complete, so
// the player sees that the small doors did something before trying the big one.
TEST_F(Room10, TheBigDoorsLatchShowsOnlyWhileTheOrderIsComplete) {
  const std::string at = "view_cabinet_a/";
  struct Case {
    std::vector<const char*> taps;
    bool ready;
  };
  const Case cases[] = {
      {{"open_a3", "open_a2", "open_a4"}, false},
      {{"open_a3", "open_a2", "open_a4", "open_a2"}, true},
      {{"open_a3", "open_a2", "open_a4", "open_a2", "open_a3"}, false},  // one door more breaks it
      {{"open_a3", "open_a2", "open_a4", "open_a2", "back"}, false},     // so does leaving
  };
  for (const Case& c : cases) {
    Look("cabinet_a");
    Tap("move/cabinet_a/back");  // each case starts from a wiped order
    Look("cabinet_a");
    for (const char* tap : c.taps) Tap(std::string(tap) == "back" ? "move/cabinet_a/back" : at + tap);
    EXPECT_EQ(Shown(at + "big_door/ready"), c.ready) << c.taps.size() << " taps";
  }
}

// A thing big enough to act on from its wall takes the selected item with the first tap: the
// way in goes close and the item is used there, as a second tap there would use it.
TEST_F(Room10, TheFirstTapWithAnItemOnAThingSeenFromItsWallUsesItThere) {
  struct Case {
    const char* item;
    const char* wall;
    const char* way;    // the way into the close view, on the wall
    const char* close;  // the close view
    const char* done;   // what shows once the item is used
  };
  const Case cases[] = {
      {"hummer", "bench", "view_bench/move_box_a", "box_a", "view_box_a/box_ab2"},
      {"hummer", "shelf", "view_shelf/move_floor", "floor", "view_floor/floor2"},
      {"rope_magnet", "shelf", "view_shelf/move_floor", "floor", "view_floor/get_skey"},  // then the hole
      {"skey", "shelf", "view_shelf/move_toolbox", "toolbox", "view_toolbox/move_toolbox_open"},
      {"driver", "desk", "view_desk/move_box_c_screw", "box_c", "view_desk/move_box_c_panel"},
      {"magnet", "desk", "view_desk/move_box_c_panel", "box_c_panel", "view_box_c_panel/box_c_panel_magnet"},
      {"gun_cork1", "shelf", "view_shelf/move_toolbox_up", "shelf_top", "view_shelf/main_toolbox"},
  };
  O("view_shelf/move_toolbox").Show();  // the toolbox shot down
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    Select(c.item);
    Look(c.wall);
    Tap(c.way);
    EXPECT_EQ(camera(), O(std::string("view_") + c.close).position);
    test::Advance(*game, 1.5);
    EXPECT_TRUE(Shown(c.done));
  }
  // The door, with the key: the way out begins from the main view.
  Select("key");
  Look("main");
  Tap("view_main/move2/move_door");
  EXPECT_FALSE(Shown("move"));
}

TEST_F(Room10, PointersTurnAQuarterClockwiseAndComeRoundAfterThreeQuarters) {
  Look("cabinet_b");
  auto& dial = *O("view_cabinet_b/dial3").Find<Panel_cabinet_b_r10>();
  SceneObject& pointer = O("view_cabinet_b/cabinet_b_point3");
  const float start = dial.angle;
  EXPECT_EQ(pointer.rotation, start);
  std::vector<float> seen;
  for (int k = 0; k < 4; ++k) {
    Tap("view_cabinet_b/dial3");
    seen.push_back(dial.angle);
    EXPECT_EQ(pointer.rotation, dial.angle);
  }
  // A full circle of four taps comes back to the start, never through -360.
  EXPECT_EQ(dial.angle, start);
  for (float a : seen) EXPECT_TRUE(a == 0 || a == -90 || a == -180 || a == -270) << a;
  // From -270 the next tap is 0.
  dial.angle = -270;
  Tap("view_cabinet_b/dial3");
  EXPECT_EQ(dial.angle, 0);
  EXPECT_FALSE(Shown("view_cabinet_b/move_cabinet_b_panel_open"));
}

TEST_F(Room10, PointersRightBeforeAnyTurnAreNoticedOnlyByATurnAndShowSetBeforeTheSafeOpens) {
  Look("cabinet_b");
  auto dial = [&](int k) { return O("view_cabinet_b/dial" + std::to_string(k)).Find<Panel_cabinet_b_r10>(); };
  for (int k = 0; k < 3; ++k) dial(k + 1)->angle = static_cast<float>(room10::kDialAnswer[k]);
  game->Frame();
  EXPECT_FALSE(Shown("view_cabinet_b/move_cabinet_b_panel_open"));
  dial(2)->angle = -270;  // one turn to 0
  Tap("view_cabinet_b/dial2");
  // Set right, the pointers click and stand still a moment, seen with their word, before it opens.
  EXPECT_TRUE(Shown("Canvas/note_pointers_set"));
  EXPECT_FALSE(Shown("view_cabinet_b/move_cabinet_b_panel_open"));
  test::TapObject(*game, "view_cabinet_b/dial1");  // no longer turns
  EXPECT_EQ(dial(1)->angle, static_cast<float>(room10::kDialAnswer[0]));
  test::Advance(*game, Panel_cabinet_b_r10::kSetSeconds);
  EXPECT_TRUE(Shown("view_cabinet_b/move_cabinet_b_panel_open"));
  EXPECT_TRUE(Shown("view_bench/move_cabinet_b_open"));
  EXPECT_FALSE(Shown("view_bench/move_cabinet_b_panel"));
  EXPECT_TRUE(Gone("view_cabinet_b/dial2"));
  EXPECT_FALSE(Gone("view_cabinet_b/dial1"));
}

TEST_F(Room10, BoxBCountsRightPressesAndSpendsTheMemoEvenUnheld) {
  Look("box_b");
  auto& count = O("view_box_b/button_circle").Find<Panel_box_b_r10>()->number;
  // Triangle, star, circle, square. A wrong press by the first button counts as the first
  // press of a new try; any other wrong press starts from nothing.
  struct Case {
    std::vector<const char*> presses;
    int count;
  };
  const Case cases[] = {
      {{"triangle", "star", "square"}, 0},
      {{"triangle", "star", "triangle"}, 1},
      {{"triangle", "triangle", "star"}, 2},
  };
  for (const Case& c : cases) {
    count = 0;
    for (const char* b : c.presses) Press(std::string("view_box_b/button_") + b);
    EXPECT_EQ(count, c.count) << c.presses.size() << " presses";
  }
  count = 0;
  for (const char* b : {"triangle", "star", "circle", "square"}) Press(std::string("view_box_b/button_") + b);
  EXPECT_TRUE(Shown("view_box_b/move_box_b_panel_open"));
  EXPECT_TRUE(Shown("Canvas/note_box_b_opens"));
  O("view_cabinet_b/move_cabinet_b_panel_open").Show();
  EXPECT_TRUE(Shown("view_cabinet_b/move_cabinet_b_panel_open/move_box_b_open"));
  EXPECT_FALSE(Shown("view_cabinet_b/move_cabinet_b_panel_open/move_box_b_panel"));
  EXPECT_FALSE(Icon("memo").takesTaps);  // its icon was never shown
  // The open box holds the gun where the first tap takes it: no further view inside.
  Tap("view_box_b/move_box_b_panel_open/get_gun1");
  EXPECT_EQ(camera(), O("view_box_b").position);
  EXPECT_TRUE(Shown(IconOf("gun1")));
}

// Box b, small on the cabinet's shelf: a tap on a button goes close and presses it there,
// pressed look and all; a tap on the rest of the box only goes close.
TEST_F(Room10, BoxBsButtonsSeenSmallPressWithTheTapThatGoesClose) {
  auto& count = O("view_box_b/button_circle").Find<Panel_box_b_r10>()->number;
  auto from_cabinet = [&](const std::string& name) {
    Look("cabinet_b");
    O("view_cabinet_b/move_cabinet_b_panel_open").Show();
    Tap("view_cabinet_b/move_cabinet_b_panel_open/move_box_b_panel" + name);
    EXPECT_EQ(camera(), O("view_box_b").position) << name;
  };
  from_cabinet("");
  EXPECT_EQ(count, 0);
  const char* order[] = {"triangle", "star", "circle", "square"};
  for (int k = 0; k < 4; ++k) {
    from_cabinet(std::string("/press_") + order[k]);
    EXPECT_TRUE(Shown(std::string("view_box_b/button_") + order[k] + "/pressed")) << order[k];
    test::Advance(*game, 0.25);  // the press is counted as its pressed look ends
    if (k < 3) {
      EXPECT_EQ(count, k + 1) << order[k];
    }
  }
  EXPECT_TRUE(Shown("view_box_b/move_box_b_panel_open"));
  EXPECT_FALSE(Shown("view_cabinet_b/move_cabinet_b_panel_open/move_box_b_panel"));
}

TEST_F(Room10, TheCorkLoadsTheGunAndTheGunsCloseUpStartsPlainEachTime) {
  Hold("cork");
  Select("gun1");
  Tap("Canvas/bar/itemabout");
  EXPECT_TRUE(Shown("canvas_itemabout/gun1_b"));
  Tap(IconOf("cork"));
  Tap("canvas_itemabout/gun1_b/load");
  EXPECT_TRUE(Spent("cork"));
  EXPECT_FALSE(Shown(IconOf("gun1")));
  EXPECT_TRUE(Shown(IconOf("gun_cork1")));
  EXPECT_TRUE(Shown("canvas_itemabout/gun_cork2_b"));
  Tap("canvas_itemabout/close");
  Tap(IconOf("gun_cork1"));
  game->Frame();
  EXPECT_EQ(O("Canvas/bar/bg6").Find<UIImage>()->tint, SlotRule::kLit);
  Tap("Canvas/bar/itemabout");
  EXPECT_TRUE(Shown("canvas_itemabout/gun_cork1_b"));
  EXPECT_FALSE(Shown("canvas_itemabout/gun_cork2_b"));
  EXPECT_FALSE(Shown("canvas_itemabout/gun1_b"));
  EXPECT_FALSE(Shown("canvas_itemabout/gun2_b"));
  Tap("canvas_itemabout/close");
  // Shot at the toolbox: it falls, and the way up to it goes.
  Look("shelf_top");
  Tap("view_shelf_top/toolbox");
  EXPECT_TRUE(Spent("gun_cork1"));
  EXPECT_TRUE(Shown("view_shelf_top/toolbox/toolbox_anime"));
  EXPECT_TRUE(Shown("view_shelf/main_toolbox"));
  EXPECT_TRUE(Shown("view_shelf/move_toolbox"));
  EXPECT_FALSE(Shown("view_shelf/move_toolbox_up"));
  test::Advance(*game, 0.6);
  EXPECT_TRUE(Gone("view_shelf_top/toolbox"));
}

// A wrong item or an empty hand changes nothing, and each is told why: the wrong item by the
// place's refusal, the empty hand by what the place wants.
TEST_F(Room10, UseHotspotsIgnoreTheWrongItemAndTheEmptyHand) {
  struct Case {
    const char* view;
    const char* hotspot;
    const char* emptyNote;  // said to an empty hand
  };
  const Case uses[] = {{"box_a", "view_box_a/crate", "note_crate_nothing"},
                       {"floor", "view_floor/board", "note_board_nothing"},
                       {"shelf_top", "view_shelf_top/toolbox", "note_out_of_reach"},
                       {"toolbox", "view_toolbox/padlock", "note_padlock_nothing"},
                       {"box_c", "view_box_c/cover", "note_cover_nothing"},
                       {"door", "view_door/door", "note_door_nothing"}};
  Hold("cork");
  for (bool corkSelected : {true, false}) {
    if (corkSelected) Tap(IconOf("cork"));
    for (const Case& c : uses) {
      SCOPED_TRACE(c.hotspot);
      Look(c.view);
      Vec2 before = camera();
      Tap(c.hotspot);
      const std::string refusal = "Canvas/note_" + O(c.hotspot).name() + "_item";
      EXPECT_EQ(Shown(refusal), corkSelected);
      EXPECT_EQ(Shown(std::string("Canvas/") + c.emptyNote), !corkSelected);
      test::Advance(*game, 3.0);
      EXPECT_FALSE(Gone(c.hotspot));
      EXPECT_EQ(camera(), before);
      EXPECT_EQ(Selected(room10::kCork), corkSelected);
    }
    if (corkSelected) Tap(IconOf("cork"));
  }
  EXPECT_FALSE(Shown("view_box_a/box_ab2"));
  EXPECT_FALSE(Shown("view_toolbox/move_toolbox_open"));
  EXPECT_EQ(e().sceneName(), "Room10");
}

// The right item used says nothing against it: the empty-handed line is judged before the
// place's rule leaves the hand empty, and a place done with (the plate with its magnet) no
// longer asks for what it holds.
TEST_F(Room10, TheRightItemUsedShowsNoRefusal) {
  struct Case {
    const char* view;
    const char* item;
    const char* hotspot;
  };
  const Case cases[] = {{"box_a", "hummer", "view_box_a/crate"},
                        {"floor", "hummer", "view_floor/board"},
                        {"floor", "rope_magnet", "view_floor/use_rope_magnet"},
                        {"toolbox", "skey", "view_toolbox/padlock"},
                        {"box_c", "driver", "view_box_c/cover"},
                        {"box_c_panel", "magnet", "view_box_c_panel/plate"},
                        {"door", "key", "view_door/door"}};
  O("view_desk/move_box_c_panel").Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hotspot);
    Look(c.view);
    Select(c.item);
    const std::string name = O(c.hotspot).name();
    Tap(c.hotspot);
    for (double t : {0.0, 1.0}) {
      test::Advance(*game, t);
      EXPECT_FALSE(Shown("Canvas/note_" + name + "_nothing"));
      EXPECT_FALSE(Shown("Canvas/note_" + name + "_item"));
    }
    if (e().sceneName() != "Room10") break;  // the door's way out
  }
}

TEST_F(Room10, APlateHoldingItsMagnetNoLongerAsksForOne) {
  Look("box_c_panel");
  O("view_desk/move_box_c_panel").Show();
  Tap("view_box_c_panel/plate");
  EXPECT_TRUE(Shown("Canvas/note_plate_nothing"));
  test::Advance(*game, 2.0);
  Select("magnet");
  Tap("view_box_c_panel/plate");
  test::Advance(*game, 0.2);
  ASSERT_FALSE(Gone("view_box_c_panel/plate"));
  Tap("view_box_c_panel/plate");
  EXPECT_FALSE(Shown("Canvas/note_plate_nothing"));
}

// The clues found inside opened things answer a tap with what they are.
TEST_F(Room10, CluesFoundInsideSayWhatTheyAre) {
  struct Case {
    const char* view;
    const char* opened;
    const char* clue;
  };
  const Case cases[] = {{"box_a", "view_box_a/move_box_a_open", "card"},
                        {"toolbox", "view_toolbox/move_toolbox_open", "lid_note"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clue);
    Look(c.view);
    O(c.opened).Show();
    Tap(std::string(c.opened) + "/" + c.clue);
    EXPECT_TRUE(Shown(std::string("Canvas/note_") + c.clue));
  }
}

// Each small door says as it opens whether it clicked, that is, whether it kept the order
// going (or began it afresh); the big door tried too soon says that it holds.
TEST_F(Room10, TheSmallDoorsClickOnlyInTheStripsOrderAndTheBigDoorSaysItHolds) {
  const std::string at = "view_cabinet_a/";
  struct Step {
    const char* door;
    bool clicks;
    int lamps;  // lit on the top rail after it
  };
  const Step steps[] = {{"open_a2", false, 0}, {"open_a3", true, 1}, {"open_a4", false, 0},
                        {"open_a3", true, 1},  {"open_a2", true, 2}, {"open_a3", true, 1}};  // middle again begins afresh
  auto lit = [&] {
    int n = 0;
    for (int k = 1; k <= 4; ++k) n += Shown(at + "order_lamp" + std::to_string(k));
    return n;
  };
  Look("cabinet_a");
  for (const Step& s : steps) {
    SCOPED_TRACE(s.door);
    Tap(at + s.door);
    EXPECT_EQ(Shown("Canvas/note_door_clicks"), s.clicks);
    EXPECT_EQ(Shown("Canvas/note_door_swings"), !s.clicks);
    EXPECT_EQ(lit(), s.lamps);
  }
  Tap(at + "big_door");
  EXPECT_TRUE(Shown("Canvas/note_big_door_locked"));
  EXPECT_FALSE(Shown("Canvas/note_door_clicks"));
  EXPECT_EQ(lit(), 0);  // a try too soon starts the order again
}

// A tap inside an open small door says what is there, and neither counts in the order nor
// shuts the door.
TEST_F(Room10, AnOpenSmallDoorAnswersATapWithoutCountingIt) {
  Look("cabinet_a");
  Tap("view_cabinet_a/open_a3");
  ASSERT_EQ(CabinetCount(), 1);
  Tap("view_cabinet_a/cabinet_a3");
  EXPECT_TRUE(Shown("Canvas/note_cabinet_a3"));
  EXPECT_TRUE(Shown("view_cabinet_a/cabinet_a3"));
  EXPECT_EQ(CabinetCount(), 1);
}

// What an opened thing holds is drawn in the view that opens it and in the views further
// out, and goes from all of them once it is taken: no first look at a bare dark inside, no
// thing left behind drawn, no view that has lost it.
TEST_F(Room10, OpenedThingsShowWhatTheyHoldUntilItIsTaken) {
  struct Case {
    std::vector<std::string> opened;  // shown when the thing opens
    std::vector<std::string> held;    // drawn on them
    std::string pickup;
  };
  const Case cases[] = {
      {{"view_cabinet_a/move_cabinet_a_open"},
       {"view_cabinet_a/move_cabinet_a_open/cabinet_a_hammer", "view_main/main_cabinet_a_open/main_cabinet_a_hammer"},
       "view_cabinet_a_inside/get_hummer"},
      {{"view_box_a/box_ab2", "view_box_a/move_box_a_open"},
       {"view_box_a/move_box_a_open/get_magnet", "view_bench/main_box_a_open/main_box_a_magnet"},
       "view_box_a/move_box_a_open/get_magnet"},
      {{"view_box_b/move_box_b_panel_open", "view_cabinet_b/move_cabinet_b_panel_open",
        "view_cabinet_b/move_cabinet_b_panel_open/move_box_b_open"},
       {"view_cabinet_b/move_cabinet_b_panel_open/move_box_b_open/cabinet_b_gun"},
       "view_box_b/move_box_b_panel_open/get_gun1"},
      {{"view_toolbox/move_toolbox_open"}, {"view_toolbox/move_toolbox_open/get_driver"},
       "view_toolbox/move_toolbox_open/get_driver"},
      {{"view_box_c_panel/move_box_c_panel_open", "view_desk/move_box_c_open"},
       {"view_box_c_panel/move_box_c_panel_open/get_key", "view_desk/main_box_c_open/main_box_c_key"},
       "view_box_c_panel/move_box_c_panel_open/get_key"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pickup);
    game->Frame();
    for (const std::string& held : c.held) EXPECT_FALSE(Shown(held)) << held;  // nothing before it opens
    for (const std::string& opened : c.opened) O(opened).Show();
    game->Frame();
    for (const std::string& held : c.held) EXPECT_TRUE(Shown(held)) << held;
    Look(c.pickup.substr(5, c.pickup.find('/') - 5));  // the pick-up's view, "view_<name>/..."
    Tap(c.pickup);
    game->Frame();
    for (const std::string& held : c.held) EXPECT_TRUE(Gone(held) || !Shown(held)) << held;
  }
}

// Taps the room's rules answer with nothing get a word or a wiggle, and change nothing else.
TEST_F(Room10, TapsThatOpenNothingSaySo) {
  // The way up to the toolbox only goes there; the toolbox itself says no hand lifts it down.
  Look("shelf");
  Tap("view_shelf/move_toolbox_up");
  EXPECT_EQ(camera(), O("view_shelf_top").position);
  EXPECT_FALSE(Shown("Canvas/note_out_of_reach"));
  Tap("view_shelf_top/toolbox");
  EXPECT_TRUE(Shown("Canvas/note_out_of_reach"));
  // The walls' furniture wiggles; what has a word says it.
  struct Thing {
    const char* view;
    const char* name;
    bool says;
  };
  const Thing things[] = {{"desk", "lamp", true},      {"desk", "painting", true},   {"desk", "bottle", true},
                          {"main", "clock", true},     {"main", "calendar", true},
                          {"shelf", "tall_shelf", true}, {"shelf", "window", true}, {"shelf", "tin", true},
                          {"shelf", "storage_box", true}, {"bench", "vice", true}};
  for (const Thing& t : things) {
    SCOPED_TRACE(t.name);
    Look(t.view);
    SceneObject& o = O(std::string("view_") + t.view + "/" + t.name);
    const float rest = o.rotation;
    Tap(o.Path());
    test::Advance(*game, 0.05);
    EXPECT_NE(o.rotation, rest);
    if (t.says) {
      EXPECT_TRUE(Shown(std::string("Canvas/note_") + t.name));
    }
    test::Advance(*game, 0.3);
    EXPECT_EQ(o.rotation, rest);
  }
  // The picture strip, small on its wall, is shown large, and says what it shows.
  Look("bench");
  Tap("view_bench/strip");
  EXPECT_EQ(camera(), O("view_strip").position);
  EXPECT_TRUE(Shown("Canvas/note_strip"));
  // The safe's handle, shut, says why it will not turn; the empty plate says what its hollow is.
  Look("cabinet_b");
  Tap("view_cabinet_b/handle");
  EXPECT_TRUE(Shown("Canvas/note_handle"));
  Look("box_c_panel");
  O("view_desk/move_box_c_panel").Show();
  game->Frame();
  Tap("view_box_c_panel/plate");
  EXPECT_TRUE(Shown("Canvas/note_plate_nothing"));
}

TEST_F(Room10, TheScrewdriverTakesTheCoverOffScrewByScrewThenLooksAtThePanel) {
  Look("box_c");
  Select("driver");
  Tap("view_box_c/cover");
  EXPECT_TRUE(Spent("driver"));
  test::Advance(*game, 0.9 - kFrameSeconds);
  EXPECT_EQ(camera(), O("view_box_c").position);
  game->Frame();
  EXPECT_EQ(camera(), O("view_box_c_panel").position);
  EXPECT_TRUE(Shown("Canvas/note_screws_out"));  // the four screws said, as the panel shows
  EXPECT_TRUE(Shown("view_desk/move_box_c_panel"));
  EXPECT_FALSE(Shown("view_desk/move_box_c_screw"));
  EXPECT_TRUE(Shown("view_desk/main_box_c1"));
  game->Frame();
  EXPECT_TRUE(Drawn("ui_box_c_panel/letters"));
}

// A line on the way in, gone in its own time, and one as the door swings open.
TEST_F(Room10, TheRoomSaysAWordOnTheWayInAndOnTheWayOut) {
  EXPECT_TRUE(Shown("Canvas/note_arrival"));
  test::Advance(*game, 4.2);
  EXPECT_FALSE(Shown("Canvas/note_arrival"));
  Select("key");
  Look("door");
  Tap("view_door/door");
  EXPECT_FALSE(Shown("Canvas/note_door_opens"));  // not before the door has swung
  test::Advance(*game, 1.1);
  EXPECT_TRUE(Shown("view_main/main_door"));
  EXPECT_TRUE(Shown("Canvas/note_door_opens"));
}

TEST_F(Room10, ASecondTapOnTheDoorDuringTheExitChangesNothing) {
  test::TempDir dir;
  game = test::StartGame("Room10", dir.File("progress.json"), AssetRoot());
  Select("key");
  Look("door");
  auto at = e().ScreenPointOf(O("view_door/door"));
  ASSERT_TRUE(at);
  // A quick double tap: both taps in one frame. The first turns the door's collider off.
  game->Tap(at->x, at->y);
  game->Tap(at->x, at->y);
  game->Frame();
  EXPECT_FALSE(O("view_door/door").Find<BoxCollider2D>()->enabled);
  EXPECT_FALSE(Shown("move"));
  EXPECT_FALSE(Shown("view_main/move2"));
  EXPECT_TRUE(Shown("view_door/door/door2"));
  EXPECT_EQ(e().runningSequences(), 1u);
  // Even a tap that reached it would find the key spent.
  O("view_door/door").Find<Open_door_r10>()->OnTap();
  game->Frame();
  EXPECT_EQ(e().runningSequences(), 1u);
  test::Advance(*game, 0.6 - 2 * kFrameSeconds);
  EXPECT_EQ(camera(), O("view_door").position);
  game->Frame();
  EXPECT_EQ(camera(), O("view_main").position);
  EXPECT_TRUE(Shown("view_main/main"));
  test::Advance(*game, 0.4 - kFrameSeconds);
  EXPECT_FALSE(e().fader().fading());
  game->Frame();
  EXPECT_TRUE(Shown("view_main/main_door"));
  EXPECT_FALSE(Shown("view_main/main"));
  // The open door holds in full light with its line up, through a tap, before the fade.
  EXPECT_TRUE(Shown("Canvas/note_door_opens"));
  game->Tap(at->x, at->y);
  test::Advance(*game, Open_door_r10::kOpenHoldSeconds - kFrameSeconds);
  EXPECT_FALSE(e().fader().fading());
  EXPECT_EQ(e().sceneName(), "Room10");
  game->Frame();
  EXPECT_TRUE(e().fader().fading());
  EXPECT_EQ(e().prefs().GetInt("main10"), 1);
  EXPECT_NE(test::ReadFile(dir.File("progress.json")).find("\"main10\""), std::string::npos);
  EXPECT_FALSE(Selected(room10::kKey));
  test::Advance(*game, 2.1);
  EXPECT_EQ(e().sceneName(), "RoomSelect");
}

// The screws take 0.9 s before the camera steps to the panel. A player who left box c's view
// inside them is brought to the panel, not to a place with no view.
TEST_F(Room10, LeavingBoxCDuringTheScrewsStillEndsOnItsPanel) {
  Look("box_c");
  Select("driver");
  Tap("view_box_c/cover");
  test::Advance(*game, 0.4);
  Tap("move/box_c/back");
  EXPECT_EQ(camera(), O("view_desk").position);
  test::Advance(*game, 0.6);
  EXPECT_EQ(camera(), O("view_box_c_panel").position);
  EXPECT_TRUE(e().ScreenPointOf(O("move/box_c_panel/back")));
}

// The toolbox's "too high" word, up while the toolbox is shot down, still goes on time though
// the way up to it is hidden.
TEST_F(Room10, TheOutOfReachNoteGoesOnTimeWhenTheToolboxIsShotDownDuringIt) {
  Look("shelf_top");
  Tap("view_shelf_top/toolbox");
  EXPECT_TRUE(Shown("Canvas/note_out_of_reach"));
  Select("gun_cork1");
  Tap("view_shelf_top/toolbox");
  test::Advance(*game, 1.0);
  EXPECT_FALSE(Shown("view_shelf/move_toolbox_up"));
  EXPECT_TRUE(Shown("Canvas/note_toolbox_falls"));  // where it went, as the top stands empty
  test::Advance(*game, 1.3);
  EXPECT_FALSE(Shown("Canvas/note_out_of_reach"));
}

}  // namespace
}  // namespace escape

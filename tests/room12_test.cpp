// Room 12 as shipped: its walkthrough end to end, and the rules of its locks where a slip
// would show, played on the real scene with time stepped one 1/60 s frame at a time.

#include <gtest/gtest.h>

#include "framework/inventory.h"

#include "framework/slot_rule.h"
#include "rooms/room12/cabinet_c.h"
#include "rooms/room12/coffee.h"
#include "rooms/room12/description.h"
#include "rooms/room12/exit_door.h"
#include "rooms/room12/safe_dial.h"
#include "rooms/room12/terminal.h"
#include "shell/flag_manager.h"
#include "shell/scene_flow.h"
#include "room_test.h"
#include "platform/prefs.h"
#include "test_support.h"

namespace escape {
namespace {

const std::string kWalkthrough = AssetRoot() + "/walkthroughs/Room12.txt";
const std::string kRoom10Cleared = "{\"main10\": 1}";

// What its exit saves: with a room after it in the play order, its clear key, which opens
// that room's slot; as the last room, no clear key but that the game is finished. The
// time and hints of the clear are kept beside; the other rooms' keys are as they were.
void ExpectClearStored(const std::string& file) {
  PreferenceStore saved(file);
  const bool last = ClearKeyOf(12).empty();
  EXPECT_EQ(saved.HasKey("main12"), !last);
  EXPECT_EQ(saved.GetInt("finished"), last ? 1 : 0);
  EXPECT_EQ(saved.GetInt("main10"), 1);
  for (int room : PlayOrder()) {
    if (room != 10 && room != 12 && !ClearKeyOf(room).empty()) {
      EXPECT_FALSE(saved.HasKey(ClearKeyOf(room))) << room;
    }
  }
}

TEST(Room12Walkthrough, PlaysFromTheRoomSelectScreenToTheExitAndStoresAKeyOrTheGamesEnd) {
  test::TempDir dir;
  test::WriteFile(dir.File("progress.json"), kRoom10Cleared);
  auto game = test::StartGame("RoomSelect", dir.File("progress.json"), AssetRoot());
  ScriptResult r = RunScriptFile(kWalkthrough, *game);
  EXPECT_TRUE(r.ok) << r.message;
  ExpectClearStored(dir.File("progress.json"));
}

// The real room, with shortcuts a player has not: looking at any view, and holding an item
// without fetching it first.
class Room12 : public test::RoomTest {
 protected:
  Room12() : RoomTest("Room12", room12::kItems) {}

  void Look(const std::string& view) {
    camera() = O("view_" + view).position;
    game->Frame();
  }
  void Select(const std::string& item) {
    Hold(item);
    Tap(IconOf(item));
  }
  void Press(const std::string& path, double seconds = 0.2) {
    Tap(path);
    test::Advance(*game, seconds);
  }
  bool Spent(const std::string& item) {
    auto* icon = O(IconOf(item)).Find<UIImage>();
    return !icon->takesTaps && icon->tint == Color{1, 1, 1, 0.5f};
  }
  std::string TextOf(const std::string& path) { return O(path).Find<Text>()->text; }
  int DialCount() { return O("view_kinko/turn_r").Find<Panel_kinko_r_r12>()->number; }

};

TEST_F(Room12, SharedSlotsLightForEitherStateAndOthersStayDim) {
  // Items 3, 4 and 5 light bg3; 12 and 13 light bg8; 6 and 7 bg4; 10 and 11 bg7.
  const std::pair<int, int> cases[] = {{3, 3}, {4, 3}, {5, 3}, {6, 4}, {7, 4}, {10, 7}, {11, 7}, {12, 8}, {13, 8}};
  for (auto [item, slot] : cases) {
    FlagManager::Instance(e()).ResetFlags();
    Flags(e())[item] = true;
    game->Frame();
    for (int s = 1; s <= room12::kSlotCount; ++s)
      EXPECT_EQ(O("Canvas/bar/bg" + std::to_string(s)).Find<UIImage>()->tint, s == slot ? SlotRule::kLit : SlotRule::kDim)
          << "item " << item << ", slot " << s;
  }
}

// A lock that cannot take what is in hand says why: with empty hands what it wants, with the
// wrong item that it does not fit; the right item is taken without the refusal.
TEST_F(Room12, LocksSayWhyTheyRefuseAndTakeTheRightItemInSilence) {
  struct Case {
    const char* view;
    const char* target;
    const char* item;  // "" for empty hands
    const char* note;  // "" when the item is taken and nothing is said
  };
  const Case cases[] = {
      {"main", "view_main/aircon", "", "note_aircon_nothing"},
      {"main", "view_main/aircon", "eraser", "note_aircon_item"},
      {"cabinets", "view_cabinets/use_skey_a", "", "note_use_skey_a_nothing"},
      {"cabinets", "view_cabinets/use_skey_a", "skey_b", "note_use_skey_a_item"},
      {"cabinets", "view_cabinets/use_skey_b", "skey_a", "note_use_skey_b_item"},
      {"cabinets", "view_cabinets/use_skey_a", "skey_a", ""},
      {"pc", "view_pc/printer1/tray", "", "note_tray_nothing"},
      {"pc", "view_pc/printer1/tray", "cup1", "note_tray_item"},
      {"pc", "view_pc/printer1/tray", "paper_a", ""},
      {"coffee", "view_coffee/closed_bay", "", "note_closed_bay_nothing"},
      {"coffee", "view_coffee/closed_bay", "cup1", "note_closed_bay_item"},
      {"main", "view_main/move2/door", "", "note_door"},
  };
  const char* notes[] = {"note_aircon_nothing", "note_aircon_item", "note_use_skey_a_nothing", "note_use_skey_a_item",
                         "note_use_skey_b_item", "note_tray_nothing", "note_tray_item", "note_closed_bay_nothing",
                         "note_closed_bay_item", "note_door"};
  for (const Case& c : cases) {
    Look(c.view);
    FlagManager::Instance(e()).ResetFlags();
    if (*c.item) Select(c.item);
    Tap(c.target);
    for (const char* n : notes)
      EXPECT_EQ(Shown(std::string("Canvas/") + n), std::string(n) == c.note) << c.target << " with " << c.item << ": " << n;
    if (!*c.note) {
      EXPECT_TRUE(Spent(c.item)) << c.target;
    }
    test::Advance(*game, 2.0);  // the line goes before the next case
  }
  // Once the machine is started the open bay takes the mug in front of the shut one.
  O("view_coffee/door2").Show();
  O("view_coffee/use_cup1").Show();
  game->Frame();
  Look("coffee");
  FlagManager::Instance(e()).ResetFlags();
  Select("cup1");
  Tap("view_coffee/use_cup1");
  EXPECT_TRUE(Spent("cup1"));
  EXPECT_FALSE(Shown("Canvas/note_closed_bay_item"));
}

TEST_F(Room12, TheEraserTurnsTheMemoOnTheOpenPanelAndLeavesItUnselected) {
  Hold("memo_a1");
  Hold("eraser");
  Tap(IconOf("memo_a1"));
  Tap("Canvas/bar/itemabout");
  Tap("canvas_itemabout/memo_a1_b/unfold");
  EXPECT_TRUE(Selected(room12::kMemoA2));
  EXPECT_TRUE(Shown("canvas_itemabout/memo_a2_b"));
  // The memo itself on the memo does nothing.
  Tap(IconOf("memo_a2"));
  Tap("canvas_itemabout/memo_a2_b/erase");
  EXPECT_TRUE(Shown("canvas_itemabout/memo_a2_b"));
  Tap(IconOf("eraser"));
  Tap("canvas_itemabout/memo_a2_b/erase");
  EXPECT_TRUE(Shown("canvas_itemabout/memo_a3_b"));
  EXPECT_FALSE(Shown("canvas_itemabout/memo_a2_b"));
  EXPECT_TRUE(Shown(IconOf("memo_a3")));
  EXPECT_FALSE(Shown(IconOf("memo_a2")));
  EXPECT_TRUE(Spent("eraser"));
  for (int k = 1; k <= 13; ++k) EXPECT_FALSE(Selected(k)) << k;
  // Memo a3 selected, the magnifier shows it alone.
  Tap(IconOf("memo_a3"));
  Tap("Canvas/bar/itemabout");
  EXPECT_TRUE(Shown("canvas_itemabout/memo_a3_b"));
  EXPECT_FALSE(Shown("move"));
}

TEST_F(Room12, CabinetWheelsStepAfterTheirPressAndTheMemoDigitsOpenIt) {
  Look("cabinet_c_panel");
  // 9 rounds to 0, a moment after the tap, not at it.
  O("canvas_cabinet_c/wheel_a").Find<Panel_cabinet_c_r12>()->number = 9;
  Tap("canvas_cabinet_c/wheel_a");
  EXPECT_EQ(O("canvas_cabinet_c/wheel_a").Find<Panel_cabinet_c_r12>()->number, 9);
  test::Advance(*game, room12::kPressSeconds);
  EXPECT_EQ(TextOf("canvas_cabinet_c/face_a/digit"), "0");
  EXPECT_FALSE(Shown("view_cabinets/move_door_cabinet_c_open/small_remocon"));
  const char* wheels[] = {"a", "b", "c", "d"};
  for (int k = 0; k < 4; ++k)
    for (int n = 0; n < room12::kCabinetCCode[k]; ++n) {
      ASSERT_FALSE(Shown("view_cabinets/move_door_cabinet_c_open"));
      Press(std::string("canvas_cabinet_c/wheel_") + wheels[k]);
    }
  // The code set is seen a moment first: the lamp lit and said, the door still shut, the
  // keypad deaf.
  EXPECT_TRUE(Shown("view_cabinet_c_panel/keypad_lamp_lit"));
  EXPECT_TRUE(Shown("Canvas/note_keypad_set"));
  EXPECT_FALSE(Shown("view_cabinet_c_panel/move_cabinet_c_panel_open"));
  test::Advance(*game, room12::kSolvedLookSeconds);
  EXPECT_TRUE(Shown("view_cabinets/move_door_cabinet_c_open"));
  EXPECT_TRUE(Shown("view_cabinet_c_panel/move_cabinet_c_panel_open"));
  EXPECT_FALSE(Shown("view_cabinets/move_door_cabinet_c_panel"));
  // Seen open for a moment, then the view steps in to the shelves, where a tap takes.
  EXPECT_EQ(camera(), O("view_cabinet_c_panel").position);
  test::Advance(*game, room12::kOpenedLookSeconds);
  EXPECT_EQ(camera(), O("view_cabinet_c_inside").position);
  EXPECT_TRUE(Gone("canvas_cabinet_c/wheel_d"));
  // The wheel that went leaves its face: the keypad still reads the whole code.
  EXPECT_TRUE(Shown("canvas_cabinet_c/face_d"));
  EXPECT_EQ(TextOf("canvas_cabinet_c/face_d/digit"), std::to_string(room12::kCabinetCCode[3]));
  // What the open cabinet holds shows from the wall and the keypad, until it is taken.
  for (const char* view : {"view_cabinets/move_door_cabinet_c_open", "view_cabinet_c_panel/move_cabinet_c_panel_open"}) {
    EXPECT_TRUE(Shown(std::string(view) + "/small_remocon")) << view;
    EXPECT_TRUE(Shown(std::string(view) + "/small_skey_b")) << view;
  }
  Look("cabinet_c_inside");
  Tap("view_cabinet_c_inside/get_remocon");
  EXPECT_FALSE(Shown("view_cabinets/move_door_cabinet_c_open/small_remocon"));
  EXPECT_TRUE(Shown("view_cabinets/move_door_cabinet_c_open/small_skey_b"));
  Look("cabinet_c_panel");
  // Opened before memo a3 was found: it enters the bar spent.
  Hold("memo_a3");
  EXPECT_TRUE(Spent("memo_a3"));
  // Open, the keypad keeps its code: a tap on a wheel turns nothing and is answered.
  auto point = e().ScreenPointOf(O("canvas_cabinet_c/wheel_a"));
  ASSERT_TRUE(point);
  EXPECT_EQ(e().HitTest(point->x, point->y), &O("view_cabinet_c_panel/keypad_done"));
  game->Tap(point->x, point->y);
  test::Advance(*game, 0.2);
  EXPECT_EQ(TextOf("canvas_cabinet_c/face_a/digit"), std::to_string(room12::kCabinetCCode[0]));
  EXPECT_TRUE(Shown("Canvas/note_keypad_done"));
}

TEST_F(Room12, CoffeeOrderCountsRightPressesAndAWrongRedStartsAgainAtOne) {
  Look("coffee_panel");
  auto count = [&] { return O("view_coffee_panel/button_red").Find<Panel_coffee_r12>()->number; };
  // The display's row: at each place of the run, the first letter of the bean lit there.
  auto row = [&] {
    std::string lit;
    for (int place = 0; place < room12::kCoffeeOrderLength; ++place) {
      char c = '-';
      for (const char* colour : {"red", "teal", "gold"})
        if (Shown("view_coffee_panel/run/bean_" + std::to_string(place) + "_" + colour)) c = colour[0];
      lit += c;
    }
    return lit;
  };
  Press("view_coffee_panel/button_red");
  Press("view_coffee_panel/button_teal");
  EXPECT_EQ(row(), "rt---");
  Press("view_coffee_panel/button_gold");  // wrong, and gold is no first button
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(row(), "-----");
  Press("view_coffee_panel/button_red");
  Press("view_coffee_panel/button_red");   // wrong, but red is the first button
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(row(), "r----");
  EXPECT_FALSE(Shown("view_coffee/use_cup1"));
  for (const char* b : {"teal", "red", "gold", "teal"}) Press(std::string("view_coffee_panel/button_") + b);
  EXPECT_TRUE(Shown("view_coffee/use_cup1"));
  EXPECT_TRUE(Shown("view_coffee/door2"));
  EXPECT_TRUE(Shown("view_kitchen/coffee2"));
  EXPECT_TRUE(Shown("view_coffee/panel_lit"));  // the machine's view agrees
  EXPECT_FALSE(Shown("view_coffee/move_coffee_panel"));
  EXPECT_TRUE(Gone("view_coffee_panel/button_teal"));
  EXPECT_TRUE(Shown("view_coffee_panel/face_teal"));  // the last button pressed still shows
}

TEST_F(Room12, TheCupFillsInAFewSecondsAndATapMeanwhileSaysItIsRunning) {
  O("view_coffee/use_cup1").Show();
  Select("cup1");
  Look("coffee");
  Tap("view_coffee/use_cup1");
  EXPECT_TRUE(Spent("cup1"));
  // The tap that sets the mug does not also ask for one.
  EXPECT_FALSE(Shown("Canvas/note_use_cup1_nothing"));
  EXPECT_TRUE(Shown("view_coffee/coffee_cup2"));
  EXPECT_TRUE(Shown("view_kitchen/kitchen_cup_running"));
  // A tap on the bay meanwhile is answered, and the pour runs on.
  test::Advance(*game, 1.5);
  Tap("view_coffee/coffee_cup2/pouring");
  EXPECT_TRUE(Shown("Canvas/note_pouring"));
  test::Advance(*game, room12::kCoffeeSeconds - 1.5 - 2 * kFrameSeconds);
  EXPECT_FALSE(Shown("view_coffee/coffee_cup1"));
  test::Advance(*game, 2 * kFrameSeconds);
  EXPECT_TRUE(Shown("view_coffee/coffee_cup1"));
  EXPECT_FALSE(Shown("view_coffee/coffee_cup2"));
  EXPECT_TRUE(Gone("view_coffee/use_cup1"));
  // The full mug is cup 2, in the cup's slot, where the cold mug's spent icon no longer shows
  // under it.
  Tap("view_coffee/coffee_cup1");
  EXPECT_TRUE(Shown(IconOf("cup2")));
  EXPECT_FALSE(Shown(IconOf("cup1")));
  EXPECT_EQ(IconOf("cup2").substr(0, 14), IconOf("cup1").substr(0, 14));
}

// What the room's rules do is said in words as well as drawn, the right item taken or a wrong
// code refused; and the line is that thing's alone.
TEST_F(Room12, EachUseAndTheRefusedCodeSayWhatHappened) {
  struct Case {
    const char* view;
    const char* item;  // selected first, or none
    const char* target;
    const char* said;
    const char* notSaid;
  };
  const Case cases[] = {
      {"cabinets", "skey_a", "view_cabinets/use_skey_a", "note_unlocked_a", "note_unlocked_b"},
      {"cabinets", "skey_b", "view_cabinets/use_skey_b", "note_unlocked_b", "note_unlocked_a"},
      {"main", "remocon", "view_main/aircon", "note_aircon_on", "note_aircon_nothing"},
      {"pc", "paper_a", "view_pc/printer1/tray", "note_paper_loaded", "note_tray_nothing"},
      {"pc", nullptr, "canvas_pc/keys/ok", "note_refused", "note_paper_loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    game = test::StartGame("Room12", "", AssetRoot());
    test::Advance(*game, 0.1);
    Look(c.view);
    if (c.item) Select(c.item);
    Tap(c.target);
    test::Advance(*game, 0.2);
    EXPECT_TRUE(Shown(std::string("Canvas/") + c.said));
    EXPECT_FALSE(Shown(std::string("Canvas/") + c.notSaid));
    if (c.item) {
      EXPECT_TRUE(Spent(c.item));
    }
  }
  // The refusal's bar stays on the screen as long as the line, not a blink.
  test::Advance(*game, room12::kDeniedSeconds - 0.4);
  EXPECT_TRUE(Shown("canvas_pc/keys/denied"));
  EXPECT_TRUE(Shown("view_pc/pc1"));
}

// From the wall, with an item selected, the first tap on the machine or the printer goes close
// and uses it there: the right item is taken, a wrong one or a shut bay says why.
TEST_F(Room12, TheFirstTapFromTheWallUsesTheSelectedItemThere) {
  struct Case {
    const char* view;
    const char* way;
    const char* item;
    bool machineStarted;
    const char* taken;  // shown once the item is taken, "" when it is refused
    const char* note;   // said instead, "" when taken
  };
  const Case cases[] = {
      {"kitchen", "view_kitchen/move_coffee", "cup1", true, "view_coffee/coffee_cup2", ""},
      {"kitchen", "view_kitchen/move_coffee", "cup1", false, "", "Canvas/note_closed_bay_item"},
      {"kitchen", "view_kitchen/move_coffee", "eraser", true, "", "Canvas/note_use_cup1_item"},
      {"desk", "view_desk/move_pc", "paper_a", false, "view_pc/printer1/printer_tray2", ""},
      {"desk", "view_desk/move_pc", "cup1", false, "", "Canvas/note_tray_item"},
  };
  for (const Case& c : cases) {
    SetUp();  // each case from a fresh room
    if (c.machineStarted) {
      O("view_coffee/use_cup1").Show();
      O("view_coffee/door2").Show();
    }
    Select(c.item);
    Look(c.view);
    Tap(c.way);
    EXPECT_EQ(Spent(c.item), *c.taken != 0) << c.way << " " << c.item;
    if (*c.taken) {
      EXPECT_TRUE(Shown(c.taken)) << c.way << " " << c.item;
    }
    if (*c.note) {
      EXPECT_TRUE(Shown(c.note)) << c.way << " " << c.item;
    }
  }
}

TEST_F(Room12, SafeDialRestartsOnAWrongTurnAndOpensOnTheNinthRightOne) {
  Look("kinko");
  auto turn = [&](char t) { Press(t == 'R' ? "view_kinko/turn_r" : "view_kinko/turn_l", 0.55); };
  // The lamps over the dial: how many are lit, first ones first.
  auto lit = [&] {
    int n = 0;
    for (int k = 0; k < room12::kSafeTurnCount; ++k)
      if (Shown("view_kinko/turns/lamp_" + std::to_string(k))) n = n == k ? k + 1 : -1;
    return n;
  };
  // While the dial turns both buttons are gone and deaf.
  Tap("view_kinko/turn_r");
  for (const char* b : {"view_kinko/turn_r", "view_kinko/turn_l"}) {
    EXPECT_EQ(O(b).Find<Sprite>()->tint.a, 0.0f);
    EXPECT_FALSE(O(b).Find<BoxCollider2D>()->enabled);
  }
  // A tap on a button's place meanwhile is shown as not taken, and counts for nothing.
  EXPECT_FALSE(Shown("view_kinko/turn_l/not_taken"));
  Tap("view_kinko/turn_l/busy");
  EXPECT_TRUE(Shown("view_kinko/turn_l/not_taken"));
  test::Advance(*game, 0.55);
  EXPECT_FALSE(Shown("view_kinko/turn_l/not_taken"));
  EXPECT_EQ(O("view_kinko/turn_l").Find<Sprite>()->tint, (Color{1, 1, 1, 0.56f}));
  EXPECT_EQ(DialCount(), 1);
  EXPECT_NE(O("view_kinko/dial").rotation, 0.0f);
  // Right, left, right, then a wrong left: back to nothing. Rights at 1 stay at 1.
  EXPECT_EQ(lit(), 1);
  for (char t : std::string("LRL")) turn(t);
  EXPECT_EQ(DialCount(), 0);
  EXPECT_EQ(lit(), 0);
  for (char t : std::string("RR")) turn(t);
  EXPECT_EQ(DialCount(), 1);
  EXPECT_EQ(lit(), 1);
  // A wrong right in the run of lefts restarts at the first step.
  for (char t : std::string("LRRRLLR")) turn(t);
  EXPECT_EQ(DialCount(), 1);
  EXPECT_EQ(lit(), 1);
  for (char t : std::string("LRRRLLL")) turn(t);
  EXPECT_EQ(lit(), 8);
  EXPECT_FALSE(Shown("view_kinko/move_kinko_open"));
  turn('L');
  EXPECT_TRUE(Shown("view_kinko/move_kinko_open"));
  EXPECT_EQ(camera(), O("view_kinko").position);
  test::Advance(*game, room12::kOpenedLookSeconds);
  EXPECT_EQ(camera(), O("view_kinko_inside").position);
  EXPECT_TRUE(Shown("view_kitchen/move_a_b_kinko_open"));
  EXPECT_FALSE(Shown("view_kitchen/move_a_b_kinko"));
  EXPECT_TRUE(Gone("view_kinko/turn_r"));
  EXPECT_TRUE(Gone("view_kinko/turn_l"));
  Hold("cup2");
  EXPECT_TRUE(Spent("cup2"));
}

TEST_F(Room12, TerminalLettersWrapBothWaysAndOnlyTheNoteUnlocksIt) {
  Look("pc");
  auto& first = *O("view_pc/pc1/az1").Find<Panel_pc_az_r12>();
  first.alp = 'Z';
  Press("view_pc/pc1/az1");
  EXPECT_EQ(TextOf("canvas_pc/keys/letter1"), "A");
  Press("view_pc/pc1/za1");
  EXPECT_EQ(first.alp, 'Z');
  EXPECT_EQ(TextOf("canvas_pc/keys/letter1"), "Z");
  // A press shows the key pushed in, the letter stepped at once. Two quick presses each
  // count, and the key stays in until the second one's end.
  Tap("view_pc/pc1/za2");
  EXPECT_TRUE(Shown("view_pc/pc1/za2/pressed"));
  EXPECT_EQ(TextOf("canvas_pc/keys/letter2"), "Z");
  test::Advance(*game, room12::kPressSeconds * 0.6);
  Tap("view_pc/pc1/za2");
  test::Advance(*game, room12::kPressSeconds * 0.6);
  EXPECT_TRUE(Shown("view_pc/pc1/za2/pressed"));
  EXPECT_EQ(TextOf("canvas_pc/keys/letter2"), "Y");
  test::Advance(*game, room12::kPressSeconds);
  EXPECT_FALSE(Shown("view_pc/pc1/za2/pressed"));
  EXPECT_EQ(O("view_pc/pc1/za2").Find<Sprite>()->tint.a, 1.0f);
  // A wrong word: the screen refuses it for a moment and stays locked.
  Hold("memo_b2");
  Press("canvas_pc/keys/ok");
  EXPECT_TRUE(Shown("view_pc/pc1"));
  EXPECT_TRUE(Shown("canvas_pc/keys/denied"));
  EXPECT_FALSE(Spent("memo_b2"));
  test::Advance(*game, room12::kDeniedSeconds + 0.1);
  EXPECT_FALSE(Shown("canvas_pc/keys/denied"));
  const char* pos[] = {"az1", "az2", "az3"};
  for (int k = 0; k < 3; ++k) {
    O(std::string("view_pc/pc1/") + pos[k]).Find<Panel_pc_az_r12>()->alp = room12::kTerminalCode[k] - 1;
    Press(std::string("view_pc/pc1/") + pos[k]);
  }
  Press("canvas_pc/keys/ok");
  EXPECT_FALSE(Shown("view_pc/pc1"));
  EXPECT_TRUE(Shown("view_pc/pc2"));
  EXPECT_TRUE(Spent("memo_b2"));
  EXPECT_FALSE(Shown("canvas_pc/keys/ok"));
  EXPECT_TRUE(Shown("view_desk/desk_screen_on"));
}

TEST_F(Room12, PrintingWithoutPaperSaysErrorAndCanBeTriedAgainWithPaper) {
  O("view_pc/pc1").Hide();
  O("view_pc/pc2").Show();
  Look("pc");
  Tap("view_pc/pc2/print");
  EXPECT_TRUE(Shown("canvas_pc/pc3"));
  const char* expected[] = {"Now Printing", "Now Printing .", "Now Printing . .", "Now Printing . . .", "Error"};
  for (const char* message : expected) {
    EXPECT_EQ(TextOf("canvas_pc/pc3/message"), message);
    EXPECT_FALSE(O("view_pc/pc2/print").Find<BoxCollider2D>()->enabled);
    test::Advance(*game, 0.5);
  }
  EXPECT_EQ(TextOf("canvas_pc/pc3/message"), "Now Printing");
  EXPECT_FALSE(Shown("canvas_pc/pc3"));
  EXPECT_TRUE(Shown("view_pc/printer1"));
  // Paper put in the tray while the next printing runs still counts. It goes in on a tap
  // anywhere on the printer, its body as well as its tray.
  Tap("view_pc/pc2/print");
  test::Advance(*game, 1.0);
  Select("paper_a");
  auto body = e().ScreenPointOf(O("view_pc/printer1"));
  ASSERT_TRUE(body);
  EXPECT_EQ(e().HitTest(body->x, body->y), &O("view_pc/printer1/tray"));
  Tap("view_pc/printer1/tray");
  EXPECT_TRUE(Spent("paper_a"));
  test::Advance(*game, 1.0);
  EXPECT_EQ(TextOf("canvas_pc/pc3/message"), "Finish");
  EXPECT_TRUE(Shown("view_pc/printer_open1"));
  EXPECT_TRUE(Shown("view_desk/main_printer1"));
  EXPECT_FALSE(Shown("view_pc/printer1"));
  test::Advance(*game, 0.5);
  EXPECT_FALSE(Shown("canvas_pc/pc3"));
  EXPECT_TRUE(Gone("view_pc/pc2/print"));
  // The page lies by the desk's printer too, until it is taken.
  EXPECT_TRUE(Shown("view_desk/desk_page"));
  Tap("view_pc/printer_open1/get_paper_b");
  EXPECT_FALSE(Shown("view_desk/desk_page"));
}

TEST_F(Room12, OfficeDrawersAndDoorsOpenSayingWhatTheyKeepAndWhatTheyKeepShutsNothing) {
  // A desk drawer shuts by its front; a tap on what a drawer or a counter door keeps says
  // what that is and leaves it open.
  struct Place {
    const char* view;
    const char* place;
    bool shutsByFront;
    bool keepsATapOfItsOwn;
  };
  const Place places[] = {{"desk", "desk_drawer1", true, false},
                          {"desk", "desk_drawer2", true, true},
                          {"kitchen", "counter_door1", false, true},
                          {"kitchen", "counter_door2", false, true}};
  for (const Place& p : places) {
    Look(p.view);
    std::string path = std::string("view_") + p.view + "/" + p.place;
    Tap(path);
    EXPECT_TRUE(Shown(path + "_open")) << p.place;
    EXPECT_TRUE(Shown(std::string("Canvas/note_") + p.place)) << p.place;
    test::Advance(*game, 2.0);
    if (p.keepsATapOfItsOwn) {
      Tap(path + "_open/" + p.place + "_inside");
      EXPECT_TRUE(Shown(path + "_open")) << p.place;
      EXPECT_TRUE(Shown(std::string("Canvas/note_") + p.place + "_inside")) << p.place;
      test::Advance(*game, 2.0);
    }
    if (p.shutsByFront) {
      Tap(path + "_open");
      EXPECT_FALSE(Shown(path + "_open")) << p.place;
      EXPECT_TRUE(Shown(std::string("Canvas/note_") + p.place + "_open")) << p.place;  // shut, it still answers
      test::Advance(*game, 2.0);  // the line goes before the next place
    }
  }
  // One desk drawer out at a time: the inside of the lower one lies over the upper one's front
  // and takes the tap there; shut, the upper one opens. The eraser above still takes its tap.
  Look("desk");
  Tap("view_desk/desk_drawer2");
  Tap("view_desk/desk_drawer2_open/desk_drawer2_inside");
  EXPECT_TRUE(Shown("view_desk/desk_drawer2_open"));
  EXPECT_FALSE(Shown("view_desk/desk_drawer1_open"));
  Tap("view_desk/desk_drawer2_open");
  Tap("view_desk/desk_drawer1");
  EXPECT_TRUE(Shown("view_desk/desk_drawer1_open"));
  EXPECT_FALSE(Shown("view_desk/desk_drawer2_open"));
  Tap("view_desk/get_eraser");
  EXPECT_TRUE(Shown(IconOf("eraser")));
}

TEST_F(Room12, TheBarFillsLeftToRightInTheOrderTheItemsAreFound) {
  // Found backwards against their slot numbers, they still stand left to right as found.
  const char* found[] = {"paper_a", "memo_b1", "cup1", "skey_b", "remocon", "eraser", "memo_a1", "skey_a"};
  float left = -1e9f;
  for (const char* item : found) {
    Hold(item);
    game->Frame();
    float x = O(IconOf(item)).parent()->position.x;
    EXPECT_GT(x, left) << item;
    left = x;
  }
}

TEST_F(Room12, AKeyholeRattlesWithoutItsKeyAndOpensWithIt) {
  Select("skey_b");
  Look("cabinets");
  Tap("view_cabinets/use_skey_a");
  EXPECT_TRUE(Shown("view_cabinets/rattle_a"));
  test::Advance(*game, 0.1);
  EXPECT_FALSE(Shown("view_cabinets/rattle_a"));
  EXPECT_TRUE(Selected(room12::kSkeyB));
  EXPECT_FALSE(Spent("skey_b"));
  EXPECT_FALSE(Shown("view_cabinets/move_cabinet_b_a"));
  Tap("view_cabinets/use_skey_b");
  EXPECT_TRUE(Spent("skey_b"));
  EXPECT_TRUE(Shown("view_cabinets/move_cabinet_b_b"));
  EXPECT_TRUE(Gone("view_cabinets/use_skey_b"));
}

TEST_F(Room12, UsesIgnoreTheWrongItemAndTheEmptyHand) {
  Select("eraser");
  Tap("view_main/aircon");
  EXPECT_FALSE(Shown("view_main/main_aircon"));
  Tap(IconOf("eraser"));
  Tap("view_main/aircon");
  EXPECT_FALSE(Shown("view_main/main_aircon"));
  Select("remocon");
  Tap("view_main/aircon");
  EXPECT_TRUE(Shown("view_main/main_aircon"));
  EXPECT_TRUE(Shown("view_main/aircon_anime"));
  Tap("view_main/move2/move_aircon_mark");
  EXPECT_EQ(camera(), O("view_aircon_mark").position);
}

TEST_F(Room12, TheDoorPanelOpensOnTheCompletingTapAndASecondTapChangesNothing) {
  test::TempDir dir;
  test::WriteFile(dir.File("progress.json"), kRoom10Cleared);
  game = test::StartGame("Room12", dir.File("progress.json"), AssetRoot());
  // Pinned to its view: from the door wall the panel's wheels are not there to tap.
  EXPECT_FALSE(e().ScreenPointOf(O("canvas_door_panel/wheel_blue")));
  Look("door_panel");
  Select("remocon");  // the door opens whatever is selected
  auto wheel = [&](const char* c) { return O(std::string("canvas_door_panel/wheel_") + c).Find<Panel_door_r12>(); };
  wheel("red")->number = 9;
  Tap("canvas_door_panel/wheel_red");  // 9 rounds to 0, at the tap
  EXPECT_EQ(TextOf("canvas_door_panel/wheel_red/digit"), "0");
  wheel("blue")->number = room12::kDoorCode[0];
  wheel("green")->number = room12::kDoorCode[2] - 1;
  Tap("canvas_door_panel/wheel_green");
  EXPECT_TRUE(Shown("move"));  // red is 0 yet
  EXPECT_FALSE(Shown("view_door_panel/panel_set"));
  Tap("canvas_door_panel/wheel_red");
  EXPECT_FALSE(Shown("move"));
  // The panel shows it is set, close and beside the opening door.
  EXPECT_TRUE(Shown("view_door_panel/panel_set"));
  EXPECT_TRUE(Shown("view_exit/panel_set"));
  EXPECT_FALSE(O("canvas_door_panel").Find<Canvas>()->takesTaps);
  // Paper b goes even though it never entered the bar.
  EXPECT_FALSE(O(IconOf("paper_b")).Find<UIImage>()->takesTaps);
  auto point = e().ScreenPointOf(O("canvas_door_panel/wheel_red"));
  ASSERT_TRUE(point);
  EXPECT_NE(e().HitTest(point->x, point->y), &O("canvas_door_panel/wheel_red"));
  game->Tap(point->x, point->y);
  game->Frame();
  EXPECT_EQ(wheel("red")->number, room12::kDoorCode[1]);
  test::Advance(*game, 0.8);
  EXPECT_EQ(camera(), O("view_exit").position);
  test::Advance(*game, 0.6);
  EXPECT_TRUE(Shown("view_exit/main_door"));
  EXPECT_FALSE(Shown("view_exit/main"));
  // The open door and its closing line hold the screen in full light before the fade (the
  // door opened 0.6 s ago), a tap meanwhile changing nothing.
  test::Advance(*game, room12::kOpenDoorSeconds - 0.7);
  game->Tap(point->x, point->y);
  game->Frame();
  EXPECT_FALSE(e().fader().fading());
  EXPECT_TRUE(Shown("Canvas/note_farewell"));
  EXPECT_TRUE(Shown("view_exit/main_door"));
  test::Advance(*game, 0.2);
  EXPECT_TRUE(e().fader().fading());
  for (int k = 0; k < 128; ++k) EXPECT_FALSE(Selected(k)) << k;
  test::Advance(*game, 2.1);
  EXPECT_EQ(e().sceneName(), "RoomSelect");
  ExpectClearStored(dir.File("progress.json"));
}

// The door panel's exit hides the arrows; a close-up opened and closed while the door opens
// leaves them hidden, and the camera comes to rest on the exit.
TEST_F(Room12, ACloseUpDuringTheExitDoesNotBringTheArrowsBack) {
  Look("door_panel");
  Select("remocon");
  auto wheel = [&](const char* c) { return O(std::string("canvas_door_panel/wheel_") + c).Find<Panel_door_r12>(); };
  wheel("blue")->number = room12::kDoorCode[0];
  wheel("red")->number = room12::kDoorCode[1];
  wheel("green")->number = room12::kDoorCode[2] - 1;
  Tap("canvas_door_panel/wheel_green");
  ASSERT_FALSE(Shown("move"));
  Tap("Canvas/bar/itemabout");
  ASSERT_TRUE(Shown("canvas_itemabout"));
  Tap("canvas_itemabout/close");
  EXPECT_FALSE(Shown("move"));
  test::Advance(*game, 1.5);
  EXPECT_EQ(camera(), O("view_exit").position);
  EXPECT_FALSE(Shown("move"));
}

// The note spent at the terminal, still open large as its other side and turned over, shows
// spent and selects nothing.
TEST_F(Room12, TurningASpentMemoOverSelectsNothing) {
  Select("memo_b1");
  Tap("Canvas/bar/itemabout");
  ASSERT_TRUE(Shown("canvas_itemabout/memo_b1_b/turn"));
  SpendItem(O(IconOf("memo_b2")).Find<UIImage>(), room12::kMemoB2);
  Tap("canvas_itemabout/memo_b1_b/turn");
  for (int k = 0; k < 128; ++k) EXPECT_FALSE(Selected(k)) << k;
  EXPECT_TRUE(Shown(IconOf("memo_b2")));
  EXPECT_TRUE(Spent("memo_b2"));
}

}  // namespace
}  // namespace escape

// Room 7 as shipped: its walkthrough end to end, and the rules of its puzzles where a slip
// would show, played on the real scene with time stepped one 1/60 s frame at a time.

#include <gtest/gtest.h>

#include "framework/inventory.h"
#include "framework/slot_rule.h"
#include "rooms/room7/box_buttons.h"
#include "rooms/room7/description.h"
#include "rooms/room7/exit_door.h"
#include "rooms/room7/hanging_scroll.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"
#include "room_test.h"
#include "test_support.h"

namespace escape {
namespace {

const std::string kWalkthrough = AssetRoot() + "/walkthroughs/Room7.txt";

TEST(Room7Walkthrough, PlaysFromTheRoomSelectScreenToSlotThreeOpen) {
  test::Game g("RoomSelect", "en", {{"main11", 1}});
  ScriptResult r = RunScriptFile(kWalkthrough, *g.game);
  EXPECT_TRUE(r.ok) << r.message;
  // The clear was saved, not only kept in memory, and Room 11's clear is still there.
  std::string saved = test::ReadFile(g.prefsPath);
  EXPECT_NE(saved.find("\"main7\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"main11\""), std::string::npos) << saved;
}

// The real room, entered from the title so that the sound managers are there to listen to,
// with shortcuts a player has not: looking at any view, and holding an item without
// fetching it first.
class Room7 : public test::RoomTest {
 protected:
  Room7() : RoomTest("Room7", room7::kItems) {}
  void SetUp() override { Start(""); }
  void Start(const std::string& prefs) {
    game = test::StartGame("Title", prefs, AssetRoot());
    ASSERT_EQ(e().LoadSceneNow("Room7"), "");
    game->Frame();
  }

  void Select(const std::string& item) {
    Hold(item);
    if (!IsSelected(e(), Number(item))) Tap(IconOf(item));
  }
  // A box button's press, and its pressed picture's time to pass.
  void Press(const std::string& sign) {
    Tap("view_ubox/button_" + sign);
    test::Advance(*game, 0.25);
  }
  // The scene keeps the count on the leftmost button.
  int BoxCount() { return O("view_ubox/button_sun").Find<Push_button_r7>()->number; }
  int Plays() { return Soundmanager::instance->efxSource->playCount; }
  void SetPanel(int petals, const std::string& place) {
    Select("flower" + std::to_string(petals));
    Tap("view_kakeziku/place_" + place);
  }

};

TEST_F(Room7, BoxButtonsCountRightPressesInARowAndAWrongOneStartsAgain) {
  Look("ubox");
  // Mountain, wave, sun, moon. Mountain is the first button: out of turn it counts as the
  // first right press again; any other wrong press starts from nothing.
  struct Case {
    std::vector<const char*> presses;
    int count;
  };
  const Case cases[] = {
      {{"mountain", "wave", "sun", "wave"}, 0},
      {{"mountain", "wave", "sun", "mountain"}, 1},
      {{"mountain", "mountain"}, 1},
      {{"wave"}, 0},
      {{"mountain", "wave", "sun", "sun", "mountain", "wave"}, 2},
  };
  for (const Case& c : cases) {
    O("view_ubox/button_sun").Find<Push_button_r7>()->number = 0;
    for (const char* b : c.presses) Press(b);
    EXPECT_EQ(BoxCount(), c.count) << c.presses.size() << " presses";
    EXPECT_FALSE(Shown("view_ubox/move_ubox_open"));
  }
}

// The marks count presses, right or wrong, so a press is seen to be taken without telling
// which were right; a fourth that opens nothing puts the row out.
TEST_F(Room7, TheBoxsMarksLightOneForEachPressAndGoOutAfterAFullRowThatOpensNothing) {
  struct Case {
    std::vector<const char*> presses;
    int lit;
    bool opened;
  };
  const Case cases[] = {
      {{"wave"}, 1, false},
      {{"mountain", "sun", "sun"}, 3, false},
      {{"sun", "sun", "sun", "sun"}, 0, false},
      {{"sun", "sun", "sun", "sun", "moon"}, 1, false},
      {{"mountain", "wave", "sun", "moon"}, 4, true},
      {{"sun", "mountain", "wave", "sun", "moon"}, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses.size());
    SetUp();
    Look("ubox");
    for (const char* b : c.presses) {
      Tap(std::string("view_ubox/button_") + b);
      EXPECT_TRUE(Shown("view_ubox/mark1")) << "the mark lights with the press itself";
      test::Advance(*game, 0.25);
    }
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Shown("view_ubox/mark" + std::to_string(k)), k <= c.lit) << k;
    EXPECT_EQ(Shown("view_ubox/move_ubox_open"), c.opened);
  }
}

TEST_F(Room7, EveryPressFlashesItsButtonAndTheRightOrderOpensTheBoxUsingUpTheHandScroll) {
  Look("ubox");
  // The unrolled scroll is held and selected; the rolled one was never picked up.
  Select("makimono2");
  for (const char* b : {"mountain", "wave", "sun"}) {
    Tap(std::string("view_ubox/button_") + b);
    EXPECT_TRUE(Shown(std::string("view_ubox/button_") + b + "/tokonoma_ubox_button"));
    test::Advance(*game, room7::kPressSeconds);
    EXPECT_FALSE(Shown(std::string("view_ubox/button_") + b + "/tokonoma_ubox_button"));
  }
  Press("moon");
  EXPECT_TRUE(Shown("view_ubox/move_ubox_open"));
  for (const char* b : {"sun", "moon", "mountain", "wave"})
    EXPECT_EQ(e().FindObject(std::string("view_ubox/button_") + b), nullptr) << b;
  for (const char* item : {"makimono1", "makimono2"}) {
    EXPECT_FALSE(Icon(item).takesTaps) << item;
    EXPECT_EQ(Icon(item).tint, (Color{1, 1, 1, 0.5f})) << item;
  }
  EXPECT_FALSE(Shown(IconOf("makimono1")));  // spent, but still not in the bar
  EXPECT_FALSE(IsSelected(e(), room7::kMakimono2));
  // The other views show it open, and the open box leads inside.
  game->Frame();
  EXPECT_TRUE(Shown("view_table/table_ubox_open"));
  EXPECT_TRUE(Shown("view_main/main_ubox_open"));
  Tap("view_ubox/move_ubox_open");
  EXPECT_EQ(camera(), O("view_ubox_open").position);
}

TEST_F(Room7, TheHandScrollsShareTheFirstSlot) {
  Hold("makimono1");
  Hold("skey");
  for (const char* item : {"makimono1", "makimono2", "skey"}) {
    Select(item);
    game->Frame();
    EXPECT_EQ(O("Canvas/bar/bg1").Find<UIImage>()->tint,
              std::string(item) == "skey" ? SlotRule::kDim : SlotRule::kLit)
        << item;
  }
}

TEST_F(Room7, ThePanelsOpenTheScrollOnlyInTheCardsArrangementWhateverTheOrderOfSetting) {
  Look("kakeziku");
  // Wrong first: 3 on a, then 6 on b. A set place takes no other panel.
  SetPanel(3, "a");
  EXPECT_TRUE(Shown("view_kakeziku/tokonoma_kakeziku3a"));
  EXPECT_FALSE(Shown("view_kakeziku/place_a"));
  EXPECT_FALSE(Icon("flower3").takesTaps);
  SetPanel(6, "b");
  // The red panel taken back from a, and set on d.
  Tap("view_kakeziku/tokonoma_kakeziku3a");
  EXPECT_TRUE(Shown("view_kakeziku/place_a"));
  EXPECT_FALSE(Shown("view_kakeziku/tokonoma_kakeziku3a"));
  EXPECT_TRUE(Icon("flower3").takesTaps);
  EXPECT_EQ(Icon("flower3").tint, (Color{1, 1, 1, 1}));
  EXPECT_FALSE(IsSelected(e(), room7::kFlower3));
  SetPanel(3, "d");
  // The pink one moved from b to a; then yellow on b and blue on c, the last setting.
  Tap("view_kakeziku/tokonoma_kakeziku6b");
  SetPanel(6, "a");
  SetPanel(4, "b");
  EXPECT_EQ(camera(), O("view_kakeziku").position);
  EXPECT_FALSE(Shown("view_kakeziku_open/tokonoma_kakeziku_open"));
  SetPanel(5, "c");
  // The camera moves at once; the key shows 0.7 s later.
  EXPECT_EQ(camera(), O("view_kakeziku_open").position);
  EXPECT_TRUE(Shown("view_kakeziku_open/tokonoma_kakeziku_open"));
  EXPECT_TRUE(Shown("view_kakeziku/place_c"));  // the place that took the last panel
  test::Advance(*game, 0.7 - 2 * kFrameSeconds);
  EXPECT_FALSE(Shown("view_kakeziku_open/get_key"));
  test::Advance(*game, 2 * kFrameSeconds);
  EXPECT_TRUE(Shown("view_kakeziku_open/get_key"));
  // The answer the card draws is the one that opened it.
  for (int k = 0; k < 4; ++k)
    EXPECT_TRUE(Shown("view_kakeziku/tokonoma_kakeziku" + std::to_string(room7::kFlowerAnswer[k]) +
                      std::string(1, static_cast<char>('a' + k))));
}

TEST_F(Room7, APlaceTappedWithNoPanelSelectedDoesNothing) {
  Look("kakeziku");
  Select("skey");
  for (bool skeySelected : {true, false}) {
    if (!skeySelected) Tap(IconOf("skey"));
    int plays = Plays();
    Tap("view_kakeziku/place_b");
    test::Advance(*game, 0.1);
    EXPECT_EQ(Plays(), plays);
    EXPECT_TRUE(Shown("view_kakeziku/place_b"));
    EXPECT_EQ(IsSelected(e(), room7::kSkey), skeySelected);
  }
}

TEST_F(Room7, TheScrollsHotspotShowsTheAlcoveAsTheRoomStands) {
  // Rolled up, then open with the key behind it, then open with the key taken; let down from
  // the alcove close, or from the room at the first tap.
  struct Case {
    const char* state;
    const char* picture;
    const char* way;
  };
  for (const char* from : {"view_tokonoma/kakeziku", "view_main/move_tokonoma"})
  for (Case c : {Case{"closed", "tokonoma2", "move_tokonoma_kakeziku"},
                 Case{"open", "tokonoma2_key1", "move_tokonoma_kakeziku_open"},
                 Case{"key taken", "tokonoma2_key2", "move_tokonoma_kakeziku_open"}}) {
    SCOPED_TRACE(std::string(from) + ", " + c.state);
    SetUp();
    std::string state = c.state;
    if (state != "closed") O("view_kakeziku_open/tokonoma_kakeziku_open").Show();
    if (state == "key taken") Hold("key");
    Look(std::string(from).substr(5, std::string(from).find('/') - 5));
    Tap(from);
    game->Frame();
    EXPECT_FALSE(Shown("view_tokonoma/kakeziku"));
    EXPECT_FALSE(Shown("view_main/move_tokonoma"));
    EXPECT_TRUE(Shown(state == "closed" ? "view_main/move_kakeziku" : "view_main/move_kakeziku_open"));
    EXPECT_TRUE(Shown(std::string("view_tokonoma/") + c.picture));
    EXPECT_EQ(Shown("view_tokonoma/tokonoma2_key2"), state == "key taken");
    if (state == "closed") {
      EXPECT_FALSE(Shown("view_tokonoma/tokonoma2_key1"));
    }
    // Letting the scroll down brings its frames near; the way back in is the alcove's.
    EXPECT_EQ(camera(), O("view_kakeziku").position);
    Look("tokonoma");
    Tap(std::string("view_tokonoma/") + c.way);
    EXPECT_EQ(camera(), O(state == "closed" ? "view_kakeziku" : "view_kakeziku_open").position);
  }
}

TEST_F(Room7, ItemUsesIgnoreTheWrongItemAndTheEmptyHand) {
  Hold("rope");
  Hold("key");
  for (bool keySelected : {true, false}) {
    SCOPED_TRACE(keySelected ? "key selected" : "nothing selected");
    Tap(IconOf("key"));  // selects it, then deselects it
    struct Use {
      const char* view;
      const char* hotspot;
    };
    for (Use u : {Use{"table", "view_table/rope"}, Use{"shelf_c_l", "view_shelf_c_l/ring"}}) {
      Look(u.view);
      int plays = Plays();
      Tap(u.hotspot);
      test::Advance(*game, 0.3);
      EXPECT_EQ(Plays(), plays) << u.hotspot;
      EXPECT_TRUE(Shown(u.hotspot));
    }
  }
  // The door wants the key: with the rope it does nothing, and takes taps still.
  Select("rope");
  Look("doorclose");
  int plays = Plays();
  Tap("view_doorclose/door");
  test::Advance(*game, 0.7);
  EXPECT_EQ(Plays(), plays);
  EXPECT_EQ(camera(), O("view_doorclose").position);
  EXPECT_TRUE(Shown("move"));
  EXPECT_TRUE(IsSelected(e(), room7::kRope));
  // The locked low cupboard rattles for 0.1 s with another item selected, which stays so.
  Look("shelf");
  Tap("view_shelf/shelf_b");
  EXPECT_EQ(Soundmanager::instance->efxSource->clip.file, "locked.wav");
  EXPECT_TRUE(Shown("view_shelf/shelf_b2"));
  test::Advance(*game, room7::kRattleSeconds);
  EXPECT_FALSE(Shown("view_shelf/shelf_b2"));
  EXPECT_TRUE(IsSelected(e(), room7::kRope));
  EXPECT_TRUE(Icon("rope").takesTaps);
  EXPECT_FALSE(Shown("view_shelf/move_shelfb_open"));
}

// Each thing that takes an item says why it took nothing: one line with empty hands, another
// with the wrong item, and neither once the right item has done its work.
TEST_F(Room7, ThingsThatTakeAnItemSayWhyTheyTookNothing) {
  struct Case {
    const char* view;
    const char* target;
    const char* wrong;
    const char* right;
  };
  const Case cases[] = {
      {"table", "rope", "skey", "scissors"},
      {"shelf_c_l", "ring", "scissors", "rope"},
      {"shelf", "shelf_b", "rope", "skey"},
      {"kakeziku", "place_b", "key", "flower4"},
      {"doorclose", "door", "skey", "key"},
  };
  for (const Case& c : cases) {
    for (const char* hand : {"", c.wrong, c.right}) {
      SCOPED_TRACE(std::string(c.target) + " with " + (*hand ? hand : "nothing"));
      SetUp();
      if (*hand) Select(hand);
      Look(c.view);
      Tap(std::string("view_") + c.view + "/" + c.target);
      game->Frame();
      const std::string note = std::string("Canvas/note_") + c.target;
      EXPECT_EQ(Shown(note + "_nothing"), !*hand);
      EXPECT_EQ(Shown(note + "_item"), hand == c.wrong);
    }
  }
}

TEST_F(Room7, TheScissorsFreeTheRopeAndTheRopeOpensTheUpperCupboardInEveryView) {
  game->Frame();
  EXPECT_TRUE(Shown("view_main/main_rope_bound"));
  Select("scissors");
  Look("table");
  Tap("view_table/rope");
  // A second tap while the blades close finds the scissors spent.
  auto at = e().ScreenPointOf(O("view_table/rope"));
  ASSERT_TRUE(at);
  game->Tap(at->x, at->y);
  game->Frame();
  EXPECT_FALSE(Shown(IconOf("rope")));
  test::Advance(*game, 0.2);
  EXPECT_TRUE(Shown(IconOf("rope")));
  EXPECT_FALSE(IsSelected(e(), room7::kRope));
  EXPECT_FALSE(Icon("scissors").takesTaps);
  EXPECT_EQ(Icon("scissors").tint, (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(e().FindObject("view_table/rope"), nullptr);
  // The room shows the rope as the table does: gone from the box, its halves left by it.
  game->Frame();
  EXPECT_TRUE(Shown("view_main/main_ubox"));
  EXPECT_FALSE(Shown("view_main/main_rope_bound"));
  // The buttons the rope kept from reach come near at once, and stay a tap from the table
  // and from the room.
  EXPECT_EQ(camera(), O("view_ubox").position);
  for (const char* way : {"view_table/move_table_open", "view_main/move_ubox"}) {
    Look(std::string(way).substr(5, std::string(way).find('/') - 5));
    Tap(way);
    EXPECT_EQ(camera(), O("view_ubox").position) << way;
  }

  Tap(IconOf("rope"));
  Look("shelf_c_l");
  Tap("view_shelf_c_l/ring");
  for (const char* o : {"view_shelf_c_l/shelf_c_l2", "view_shelf/shelf2", "view_main/main_rope",
                        "view_shelf/move_shelfc_lopen", "view_shelf_c/shelf_c2"})
    EXPECT_TRUE(Shown(o)) << o;
  EXPECT_FALSE(Shown("view_shelf/move_shelfc_l"));
  Look("shelf");
  Tap("view_shelf/move_shelfc_lopen");
  EXPECT_EQ(camera(), O("view_shelf_c").position);
}

// The rope ties on at the ring or the doors, close, or at the cupboard as the shelves show it;
// either way the cupboard stands open in every view, and nothing is left to take the rope again.
// What a cupboard holds shows in every view of it the moment it opens, and one tap where
// the cupboard was opened takes it: every copy goes, the close view's pick-up too.
TEST_F(Room7, ACupboardShowsWhatItHoldsAsItOpensAndATapTakesIt) {
  struct Case {
    const char* item;
    const char* opener;
    const char* lock;
    const char* take;
    std::vector<const char*> copies;
  };
  const Case cases[] = {
      {"scissors", "skey", "view_shelf/shelf_b", "view_shelf/move_shelfb_open/get_scissors",
       {"view_main/main_shelfb_open/main_scissors", "view_shelf_b/get_scissors"}},
      {"flower3", "rope", "view_shelf_c_l/ring", "view_shelf_c_l/shelf_c_l2/get_flower3",
       {"view_shelf/shelf2/shelf_flower3", "view_main/main_rope/main_flower3", "view_shelf_c/get_flower3"}},
      {"flower4", "rope", "view_shelf_c_l/ring", "view_shelf_c_l/shelf_c_l2/get_flower4",
       {"view_shelf/shelf2/shelf_flower4", "view_main/main_rope/main_flower4", "view_shelf_c/get_flower4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    SetUp();
    Select(c.opener);
    std::string lock = c.lock;
    Look(lock.substr(5, lock.find('/') - 5));
    Tap(lock);
    game->Frame();
    EXPECT_TRUE(Shown(c.take));
    for (const char* o : c.copies) EXPECT_TRUE(Shown(o)) << o;
    Tap(c.take);
    game->Frame();
    EXPECT_TRUE(Shown(IconOf(c.item)));
    EXPECT_FALSE(Shown(c.take));
    for (const char* o : c.copies) EXPECT_FALSE(Shown(o)) << o;
  }
}

// The panels set in the frames show wherever the scroll does, the room's view too.
TEST_F(Room7, APanelSetInAFrameShowsInTheAlcoveAndTheRoom) {
  Look("kakeziku");
  SetPanel(4, "b");
  game->Frame();
  for (const char* o : {"view_kakeziku/tokonoma_kakeziku4b", "view_tokonoma/small4b", "view_main/main_small4b"})
    EXPECT_TRUE(Shown(o)) << o;
  Tap("view_kakeziku/tokonoma_kakeziku4b");
  game->Frame();
  for (const char* o : {"view_tokonoma/small4b", "view_main/main_small4b"}) EXPECT_FALSE(Shown(o)) << o;
}

TEST_F(Room7, TheRopeOpensTheUpperCupboardWhereverItIsTriedOnIt) {
  for (const char* at : {"view_shelf_c_l/ring", "view_shelf_c_l/high_doors", "view_shelf/move_shelfc_l"}) {
    SCOPED_TRACE(at);
    SetUp();
    Select("rope");
    Look(std::string(at).substr(5, std::string(at).find('/') - 5));
    Tap(at);
    game->Frame();
    EXPECT_EQ(camera(), O("view_shelf_c_l").position);
    EXPECT_FALSE(Icon("rope").takesTaps);
    for (const char* o : {"view_shelf_c_l/shelf_c_l2", "view_shelf/shelf2", "view_main/main_rope",
                          "view_shelf/move_shelfc_lopen"})
      EXPECT_TRUE(Shown(o)) << o;
    for (const char* o : {"view_shelf_c_l/ring", "view_shelf_c_l/high_doors", "view_shelf/move_shelfc_l"})
      EXPECT_FALSE(Shown(o)) << o;
    EXPECT_TRUE(Shown("Canvas/note_rope_tied"));  // what the rope did is said, wherever it was tied
  }
}

TEST_F(Room7, ASecondTapOnTheDoorDuringTheExitChangesNothing) {
  test::TempDir dir;
  Start(dir.File("progress.json"));
  Select("key");
  Look("doorclose");
  auto at = e().ScreenPointOf(O("view_doorclose/door"));
  ASSERT_TRUE(at);
  // A quick double tap: both taps in one frame; then another while the key turns.
  game->Tap(at->x, at->y);
  game->Tap(at->x, at->y);
  game->Frame();
  EXPECT_FALSE(O("view_doorclose/door").Find<BoxCollider2D>()->enabled);
  EXPECT_FALSE(Shown("move"));
  EXPECT_FALSE(Shown("view_door/move2"));
  EXPECT_EQ(e().runningSequences(), 1u);
  test::Advance(*game, 0.3);
  // The door stands open on the garden close up, in full light, before the view pulls back.
  EXPECT_TRUE(Shown("view_doorclose/door_open_close"));
  EXPECT_FALSE(e().fader().fading());
  O("view_doorclose/door").Find<Open_door_r7>()->OnTap();
  game->Frame();
  EXPECT_EQ(e().runningSequences(), 1u);
  // 0.6 s after the tap the view pulls back onto the door wall and the door opens.
  test::Advance(*game, 0.3 - 3 * kFrameSeconds);
  EXPECT_EQ(camera(), O("view_doorclose").position);
  test::Advance(*game, 2 * kFrameSeconds);
  EXPECT_EQ(camera(), O("view_door").position);
  EXPECT_TRUE(Shown("view_door/main_door"));
  EXPECT_TRUE(Shown("view_doorclose/door_key")) << "the key stays in the lock it turned";
  EXPECT_FALSE(Shown("view_door/main_door/main_door_wide"));
  // It swings wide, and stands so in full light with the closing line before the fade.
  test::Advance(*game, 0.35);
  EXPECT_TRUE(Shown("view_door/main_door/main_door_wide"));
  EXPECT_TRUE(Shown("Canvas/exit_hold/note_exit"));
  // A tap during that moment, on a drawer of the wall, opens nothing and takes no line down.
  auto drawer = e().ScreenPointOf(O("view_door/drawer2"));
  ASSERT_TRUE(drawer);
  EXPECT_EQ(e().HitTest(drawer->x, drawer->y), &O("Canvas/exit_hold"));
  game->Tap(drawer->x, drawer->y);
  game->Frame();
  EXPECT_FALSE(Shown("view_door/drawer2_open"));
  EXPECT_TRUE(Shown("Canvas/exit_hold/note_exit"));
  test::Advance(*game, 1.5);
  EXPECT_FALSE(e().fader().fading());
  EXPECT_TRUE(Shown("Canvas/exit_hold/note_exit"));
  test::Advance(*game, 0.1 + kFrameSeconds);
  EXPECT_TRUE(e().fader().fading());
  EXPECT_EQ(e().prefs().GetInt("main7"), 1);
  EXPECT_NE(test::ReadFile(dir.File("progress.json")).find("\"main7\""), std::string::npos);
  for (int k = 0; k < 128; ++k) EXPECT_FALSE(IsSelected(e(), k)) << k;
  // One fade: the room-select screen after 2 s, clear again 2 s later.
  test::Advance(*game, 2.1);
  EXPECT_EQ(e().sceneName(), "RoomSelect");
  test::Advance(*game, 2.0);
  EXPECT_FALSE(e().fader().fading());
  EXPECT_TRUE(Shown("start_main3"));
}

// Once the exit has begun the player cannot leave some other way: the home button's question
// does not open (by tap or back key), and the room-select screen loads once, with the clear.
TEST_F(Room7, DuringTheExitTheHomeButtonAsksNothingAndOneSceneLoads) {
  test::TempDir dir;
  Start(dir.File("progress.json"));
  std::vector<std::string> loads;
  e().installObserver = [&](const std::string& name, const std::string&) { loads.push_back(name); };
  Select("key");
  Look("doorclose");
  Tap("view_doorclose/door");
  for (double wait : {0.1, 0.7, 1.5, 1.0}) {
    test::Advance(*game, wait);
    auto home = e().ScreenPointOf(O("Canvas/bar/return_title"));
    ASSERT_TRUE(home);
    game->Tap(home->x, home->y);
    game->Frame();
    EXPECT_FALSE(Shown("canvas_leave")) << wait;
    e().QueueBack();
    game->Frame();
    EXPECT_FALSE(Shown("canvas_leave")) << wait;
  }
  test::Advance(*game, 3);
  EXPECT_EQ(loads, std::vector<std::string>{"RoomSelect"});
  EXPECT_EQ(e().prefs().GetInt("main7"), 1);
}

// The other way round: a player who chose to leave, closed the question with the back key
// and then tapped the door with the key leaves as they chose, with no clear stored, and
// enters the next room with nothing selected.
TEST_F(Room7, APlayerWhoChoseToLeaveIsNotTakenOutThroughTheDoor) {
  std::vector<std::string> loads;
  e().installObserver = [&](const std::string& name, const std::string&) { loads.push_back(name); };
  Look("doorclose");
  Tap("Canvas/bar/return_title");
  Tap("canvas_leave/leave");
  e().QueueBack();  // Stay: the question closes, the fade goes on
  game->Frame();
  ASSERT_FALSE(Shown("canvas_leave"));
  Select("key");
  Tap("view_doorclose/door");
  EXPECT_TRUE(Icon("key").takesTaps) << "the key is not spent";
  test::Advance(*game, 3);
  EXPECT_EQ(loads, std::vector<std::string>{"Title"});
  EXPECT_EQ(e().prefs().GetInt("main7"), 0);
  // The key picked up in the bar during the fade is not selected in the next room.
  ASSERT_EQ(e().LoadSceneNow("Room7"), "");
  game->Frame();
  for (int k = 0; k < 128; ++k) EXPECT_FALSE(IsSelected(e(), k)) << k;
}

// The locked cupboard rattles for a moment; the key used within that moment opens it, and
// the rattle still ends on its own time instead of staying over the open cupboard.
TEST_F(Room7, TheRattleEndsOnTimeWhenTheKeyOpensTheCupboardDuringIt) {
  Look("shelf");
  Tap("view_shelf/shelf_b");
  EXPECT_TRUE(Shown("view_shelf/shelf_b2"));
  Select("skey");
  Tap("view_shelf/shelf_b");
  EXPECT_TRUE(Shown("view_shelf/move_shelfb_open"));
  test::Advance(*game, room7::kRattleSeconds + 0.05);
  EXPECT_FALSE(Shown("view_shelf/shelf_b2"));
}

// Both hand scrolls are spent by the box; one still open large and turned over afterwards
// shows the other spent too, and selects nothing.
TEST_F(Room7, TurningASpentHandScrollOverSelectsNothing) {
  Select("makimono1");
  Tap("Canvas/bar/itemabout");
  ASSERT_TRUE(Shown("canvas_itemabout/makimono1_b/unroll"));
  SpendItem(&Icon("makimono1"), room7::kMakimono1);
  SpendItem(&Icon("makimono2"), room7::kMakimono2);
  Tap("canvas_itemabout/makimono1_b/unroll");
  game->Frame();
  for (int k = 0; k < 128; ++k) EXPECT_FALSE(IsSelected(e(), k)) << k;
  EXPECT_TRUE(Shown(IconOf("makimono2")));
  EXPECT_FALSE(Icon("makimono2").takesTaps);
  EXPECT_EQ(Icon("makimono2").tint, (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(O("Canvas/bar/bg1").Find<UIImage>()->tint, SlotRule::kDim);
}

// An open drawer shows what it holds in its own slot: a tap on that says what it is and
// leaves it open; a tap on its pulled-out front slides it back.
TEST_F(Room7, AnOpenDrawersContentsSpeakAndItsFrontClosesIt) {
  Look("door");
  for (const std::string n : {"1", "2", "3"}) {
    SCOPED_TRACE("drawer" + n);
    const std::string open = "view_door/drawer" + n + "_open";
    Tap("view_door/drawer" + n);
    ASSERT_TRUE(Shown(open));
    Tap(open + "/drawer" + n + "_inside");
    game->Frame();
    EXPECT_TRUE(Shown("Canvas/note_drawer" + n + "_inside"));
    EXPECT_TRUE(Shown(open));
    Tap(open + "/drawer" + n + "_front");
    EXPECT_FALSE(Shown(open));
  }
}

// Things big enough to act on where the player first sees them take an item at the first
// tap: the tap steps close and tries it there, the right item doing its work, a wrong one
// told why. With empty hands the same tap only steps close.
TEST_F(Room7, AThingSeenFromFurtherOffTakesAnItemAtTheFirstTap) {
  struct Case {
    const char* view;
    const char* tap;
    const char* right;
    const char* opened;  // shown once the right item has done its work
    const char* wrong;
    const char* refusal;
    const char* close;   // where an empty-handed tap leads
  };
  const Case cases[] = {
      {"door", "view_door/move2/move_doorclose", "key", "view_doorclose/door_open_close", "skey",
       "Canvas/note_door_item", "doorclose"},
      {"main", "view_main/move_table", "scissors", "view_table/table2", "skey", "Canvas/note_rope_item",
       "table"},
      {"main", "view_main/shelf_c", "rope", "view_shelf_c_l/shelf_c_l2", "skey",
       "Canvas/note_move_shelfc_l_item", "shelf"},
      {"main", "view_main/shelf_b", "skey", "view_shelf/move_shelfb_open", "rope",
       "Canvas/note_shelf_b_item", "shelf"},
  };
  for (const Case& c : cases) {
    for (const char* hand : {c.right, c.wrong, ""}) {
      SCOPED_TRACE(std::string(c.tap) + " with " + (*hand ? hand : "nothing"));
      SetUp();
      if (*hand) Select(hand);
      Look(c.view);
      Tap(c.tap);
      test::Advance(*game, 0.5);
      EXPECT_EQ(Shown(c.opened), hand == c.right);
      EXPECT_EQ(Shown(c.refusal), hand == c.wrong);
      if (*hand) {
        EXPECT_EQ(IsSelected(e(), Number(hand)), hand == c.wrong);
      } else {
        EXPECT_EQ(camera(), O(std::string("view_") + c.close).position);
      }
    }
  }
}

// The box's buttons are pressed by hand: an item held as one is pressed is put down, not
// used, and the press counts as any other.
TEST_F(Room7, ABoxButtonPressedWithAnItemHeldPutsItDown) {
  Look("ubox");
  Select("flower3");
  Press("mountain");
  EXPECT_FALSE(IsSelected(e(), room7::kFlower3));
  EXPECT_TRUE(Icon("flower3").takesTaps) << "put down, not spent";
  EXPECT_EQ(BoxCount(), 1);
  EXPECT_TRUE(Shown("view_ubox/mark1"));
}

// The room says where the player is as they arrive, and the words go once they look round.
TEST_F(Room7, TheRoomsFirstWordsShowOnArrivalAndGoWhenTheViewMoves) {
  game->Frame();
  EXPECT_TRUE(Shown("Canvas/note_arrival"));
  Tap("move/main/right");
  game->Frame();
  EXPECT_FALSE(Shown("Canvas/note_arrival"));
}

// The open box shows the tops of the panels standing in it, from the buttons' view and the
// room's, each until it is taken.
TEST_F(Room7, TheOpenBoxShowsEachPanelOverItsRimUntilItIsTaken) {
  Look("ubox");
  for (const char* b : {"mountain", "wave", "sun", "moon"}) Press(b);
  game->Frame();
  for (const std::string item : {"flower5", "flower6"}) {
    SCOPED_TRACE(item);
    EXPECT_TRUE(Shown("view_ubox/move_ubox_open/ubox_peek_" + item));
    EXPECT_TRUE(Shown("view_main/main_ubox_open/main_peek_" + item));
    Look("ubox_open");
    Tap("view_ubox_open/get_" + item);
    game->Frame();
    EXPECT_FALSE(Shown("view_ubox/move_ubox_open/ubox_peek_" + item));
    EXPECT_FALSE(Shown("view_main/main_ubox_open/main_peek_" + item));
  }
}

// What comes to the bar is said: a pick-up says its item, the cut rope says it is kept, the
// low cupboard says it came open, wherever its key turned, and the line goes as soon as another is said, though the thing that said it is gone.
TEST_F(Room7, ATakenThingSaysWhatCameToTheBarUntilTheNextLine) {
  struct Case {
    const char* view;
    const char* hand;  // the item the tap uses, if any
    const char* tap;
    const char* note;
  };
  const Case cases[] = {
      {"shelf", "", "view_shelf/get_makimono1", "note_found_makimono1"},
      {"window", "", "view_window/bonsai_pot", "note_bonsai_pot"},
      {"window", "", "view_window/get_skey", "note_found_skey"},
      {"shelf_b", "", "view_shelf_b/get_scissors", "note_found_scissors"},
      {"table", "scissors", "view_table/rope", "note_rope_cut"},
      {"shelf", "skey", "view_shelf/shelf_b", "note_low_open"},
      {"main", "skey", "view_main/shelf_b", "note_low_open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap);
    SetUp();
    if (*c.hand) Select(c.hand);
    if (std::string(c.view) == "shelf_b") O("view_shelf/move_shelfb_open").Show();
    if (std::string(c.tap) == "view_window/get_skey") O(c.tap).Show();
    Look(c.view);
    Tap(c.tap);
    test::Advance(*game, 0.3);
    EXPECT_TRUE(Shown(std::string("Canvas/") + c.note));
    Look("window");
    Tap("view_window/shoji");
    game->Frame();
    EXPECT_TRUE(Shown("Canvas/note_shoji"));
    EXPECT_FALSE(Shown(std::string("Canvas/") + c.note));
  }
}

TEST_F(Room7, TheBonsaisPotHidesTheSmallKeyUntilItIsTippedAndThenOnlyTalks) {
  Look("window");
  EXPECT_FALSE(Shown("view_window/get_skey"));
  EXPECT_FALSE(Shown("view_window/bonsai"));
  Tap("view_window/bonsai_pot");
  game->Frame();
  EXPECT_TRUE(Shown("view_window/get_skey"));
  EXPECT_FALSE(Shown("view_window/bonsai_pot"));
  EXPECT_TRUE(Shown("view_window/bonsai"));
  Tap("view_window/get_skey");
  game->Frame();
  EXPECT_TRUE(Icon("skey").takesTaps);
  EXPECT_FALSE(Shown("view_window/bonsai_pot"));  // the pot stays set back, the pine only itself
  EXPECT_TRUE(Shown("view_window/bonsai"));
}

// The upper cupboard's close view looks down on the open shelf: the hand scroll lies there
// until it is taken, and a tap on it there steps down to where it is taken.
TEST_F(Room7, TheUpperCupboardsCloseViewShowsTheHandScrollBelowItUntilTaken) {
  game->Frame();
  EXPECT_TRUE(Shown("view_shelf/get_makimono1/high_makimono"));
  Look("shelf_c_l");
  Tap("view_shelf/get_makimono1/high_makimono");
  EXPECT_EQ(camera(), O("view_shelf").position);
  Tap("view_shelf/get_makimono1");
  game->Frame();
  EXPECT_EQ(e().FindObject("view_shelf/get_makimono1/high_makimono"), nullptr);
  EXPECT_TRUE(Shown(IconOf("makimono1")));
}

}  // namespace
}  // namespace escape

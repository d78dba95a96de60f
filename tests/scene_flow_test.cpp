#include "shell/scene_flow.h"

#include <fstream>
#include <map>
#include <span>

#include "shell/flag_manager.h"
#include "test_support.h"

namespace escape::test {
namespace {

// The player's flows, written as scripts under tests/scripts/, each on a fresh preference
// file with the progress and device language it names.
struct ScriptCase {
  std::string file;
  std::string language;
  std::map<std::string, int> progress;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.file; }

class FlowScripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(FlowScripts, PlayThrough) {
  const ScriptCase& c = GetParam();
  Game g("Title", c.language, c.progress);
  ScriptResult r = RunScriptFile(std::string(ESCAPE_TEST_SCRIPTS) + "/" + c.file, *g.game);
  EXPECT_TRUE(r.ok) << r.message;
}

const std::map<std::string, int> kAllCleared = {{"main7", 1}, {"main8", 1}, {"main9", 1}, {"main10", 1}, {"main11", 1}};

INSTANTIATE_TEST_SUITE_P(Scripts, FlowScripts,
                         ::testing::Values(ScriptCase{"title_to_room_select.txt", "en", {}},
                                           ScriptCase{"title_japanese.txt", "ja", {}},
                                           ScriptCase{"room11_cleared.txt", "en", {{"main11", 1}}},
                                           ScriptCase{"reset_progress.txt", "en", kAllCleared}));

// Which clear key opens which slot: each key alone opens exactly its own slot.
struct SlotCase {
  std::string key;
  int slot;
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.key; }

class UnlockTable : public ::testing::TestWithParam<SlotCase> {};

TEST_P(UnlockTable, EachClearKeyOpensTheNextSlotOnly) {
  const SlotCase& c = GetParam();
  Game g("RoomSelect", "en", {{c.key, 1}});
  EXPECT_TRUE(g.Shown("start_main1"));
  for (int slot = 2; slot <= 6; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    bool open = slot == c.slot;
    EXPECT_EQ(g.Shown("start_main" + std::to_string(slot)), open);
    EXPECT_EQ(g.Shown("lock" + std::to_string(slot)), !open);
    // the badge on the slot before it: that room is cleared
    EXPECT_EQ(g.Shown("start_main" + std::to_string(slot) + "/badge_slot" + std::to_string(slot - 1)), open);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, UnlockTable,
                         ::testing::Values(SlotCase{"main11", 2}, SlotCase{"main7", 3}, SlotCase{"main8", 4},
                                           SlotCase{"main9", 5}, SlotCase{"main10", 6},
                                           // a key that is not exactly 1 opens nothing
                                           SlotCase{"main12", 0}));

TEST(RoomSelectScreen, SlotsHoldTheRoomsInPlayOrder) {
  Game g("RoomSelect", "en", kAllCleared);
  const int order[] = {11, 7, 8, 9, 10, 12};
  for (int slot = 1; slot <= 6; ++slot) {
    auto* start = g.Component<Start_game>("start_main" + std::to_string(slot));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->roomnumber, order[slot - 1]) << "slot " << slot;
  }
}

TEST(RoomSelectScreen, AValueOtherThanOneLeavesTheSlotLocked) {
  Game g("RoomSelect", "en", {{"main11", 2}});
  EXPECT_FALSE(g.Shown("start_main2"));
  EXPECT_TRUE(g.Shown("lock2"));
}

TEST(StartGame, ASecondTapDuringTheFadeDoesNothing) {
  Game g("RoomSelect");
  int tapsOnStart = 0;
  SceneObject* start = g.engine().FindObject("start_main1");
  g.engine().tapObserver = [&](SceneObject& o) { tapsOnStart += &o == start; };
  auto point = g.engine().ScreenPointOf(*start);
  ASSERT_TRUE(point);
  g.Run("tap start_main1");
  EXPECT_TRUE(g.engine().fader().fading());
  g.Frames(10);
  g.game->Tap(point->x, point->y);
  g.Frames(1);
  EXPECT_EQ(tapsOnStart, 1);
  g.engine().tapObserver = nullptr;
  // One fade only: it is over one interval after the load, whether the room loaded or not.
  ::testing::internal::CaptureStderr();
  g.Frames(60);
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(g.engine().fader().fading());
}

// Until a room's scene exists its start button must not strand the player: nothing fades,
// the button keeps answering, and the missing room is named on standard error.
TEST(StartGame, AMissingRoomLeavesTheSelectScreenAsItIs) {
  Game g("Select", "en", {}, FixtureAssets("flow"));
  ::testing::internal::CaptureStderr();
  g.Run("tap start_missing\nwait 1.1\ntap start_missing");
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Room99 is not in this build"), std::string::npos) << err;
  EXPECT_EQ(g.engine().sceneName(), "Select");
  EXPECT_FALSE(g.engine().fader().fading());
  EXPECT_EQ(g.engine().fader().opacity(), 0.0f);
  EXPECT_TRUE(g.Component<BoxCollider2D>("start_missing")->enabled);
}

TEST(RoomSelectButton, StopsTakingTapsAndFadesToItsScene) {
  Game g;
  g.Run("tap Canvas/start");
  EXPECT_FALSE(g.Component<UIImage>("Canvas/start")->takesTaps);
  g.Frames(29);
  EXPECT_EQ(g.engine().sceneName(), "Title");
  g.Frames(2);
  EXPECT_EQ(g.engine().sceneName(), "RoomSelect");
}

TEST(ResetData, DeletesEveryKeyAtOnceThenLoadsTheSelectScreenAfterAFifthOfASecond) {
  Game g("Title", "en", {{"main11", 1}, {"main9", 1}, {"other", 5}});
  g.Run("tap Canvas/option\ntap Canvas_option/reset");
  g.Run("tap Canvas_option/confirm/erase");
  EXPECT_TRUE(g.engine().prefs().values().empty());
  // Already gone from the file, without a save of its own.
  EXPECT_TRUE(PreferenceStore(g.prefsPath).values().empty());
  g.Frames(10);
  EXPECT_EQ(g.engine().sceneName(), "Title");
  g.Frames(2);
  EXPECT_EQ(g.engine().sceneName(), "RoomSelect");
  EXPECT_FALSE(g.engine().fader().fading());  // loaded directly, not through the fader
}

TEST(ClearKeyOf, EveryRoomButTheLastOfThePlayOrderHasOne) {
  EXPECT_EQ(ClearKeyOf(7), "main7");
  EXPECT_EQ(ClearKeyOf(10), "main10");
  EXPECT_EQ(ClearKeyOf(11), "main11");
  EXPECT_EQ(ClearKeyOf(12), PlayOrder().back() == 12 ? "" : "main12");
  EXPECT_EQ(ClearKeyOf(PlayOrder().back()), "");
  EXPECT_EQ(ClearKeyOf(6), "");  // no room
}

class RoomClearTailRooms : public ::testing::TestWithParam<int> {};

TEST_P(RoomClearTailRooms, ClearsTheSelectionStoresAndSavesTheKeyAndFadesBackInTwoSeconds) {
  int room = GetParam();
  Game g("RoomSelect");
  g.engine().LoadSceneNow("Title");  // any scene will do as the room
  Flags(g.engine())[3] = true;
  RoomClearTail(g.engine(), room);
  EXPECT_EQ(std::count(Flags(g.engine()).begin(), Flags(g.engine()).end(), true), 0);
  // With the clear's moment to come; the last room keeps no clear key, but the game's end.
  const bool last = room == PlayOrder().back();
  std::map<std::string, int> expected{{"just_cleared", room}, {"just_opened", !last}};
  if (!last) expected["main" + std::to_string(room)] = 1;
  if (last) expected["finished"] = 1;
  EXPECT_EQ(g.engine().prefs().values(), expected);
  EXPECT_EQ(PreferenceStore(g.prefsPath).values(), expected);  // saved
  g.Frames(120);
  EXPECT_EQ(g.engine().sceneName(), "Title");
  g.Frames(1);
  EXPECT_EQ(g.engine().sceneName(), "RoomSelect");
  g.Frames(1);
  EXPECT_EQ(g.Shown("start_main2"), room == PlayOrder().front());
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomClearTailRooms, ::testing::ValuesIn(PlayOrder()));

TEST(RoomClearTail, ClearingAgainStoresOneAgainAndChangesNothing) {
  Game g("RoomSelect", "en", {{"main11", 1}});
  RoomClearTail(g.engine(), 11);
  EXPECT_EQ(g.engine().prefs().values(),
            (std::map<std::string, int>{{"just_cleared", 11}, {"just_opened", 0}, {"main11", 1}}));
}

// A room's visit is timed from its start, and the hints asked in it counted once a step;
// its clear keeps both beside its key.
TEST(RoomClearTail, KeepsTheClearsTimeAndHints) {
  Game g("Room11");
  g.Run("wait 30\ntap Canvas/bar/hint\ntap canvas_hint/more\ntap canvas_hint/close\ntap Canvas/bar/hint\n"
        "tap canvas_hint/close\nwait 12");
  RoomClearTail(g.engine(), 11);
  EXPECT_EQ(g.engine().prefs().GetInt("time11"), 42);
  EXPECT_EQ(g.engine().prefs().GetInt("hints11"), 1);
}

float Alpha(Game& g, const std::string& path) { return g.Component<Sprite>(path)->tint.a; }

// Back on the room-select screen the card just cleared gets its badge with a sound and
// shows the clear's time and hints; the card it opened sheds its lock. Once only.
TEST(ClearMoment, TheCardJustClearedGetsItsBadgeAndTheNextOneOpens) {
  Game g("Title", "en", {{"main11", 1}, {"time11", 125}, {"hints11", 1}, {"just_cleared", 11}, {"just_opened", 1}});
  g.engine().LoadSceneNow("RoomSelect");  // with the title's sound managers
  g.Frames(1);
  EXPECT_EQ(Alpha(g, "start_main2/badge_slot1"), 0.0f);
  EXPECT_FALSE(g.Shown("Canvas/moments/note1"));
  Advance(*g.game, 1.7);
  const auto& played = g.game->audio.played;
  EXPECT_NE(std::find(played.begin(), played.end(), "success.wav"), played.end());
  Advance(*g.game, 1.5);
  EXPECT_EQ(Alpha(g, "start_main2/badge_slot1"), 1.0f);
  EXPECT_EQ(g.Component<Text>("Canvas/moments/note1")->text, "2 min 5 s · 1 hint");
  EXPECT_TRUE(g.Shown("Canvas/moments/note1"));
  EXPECT_FALSE(g.Shown("lock2"));
  EXPECT_TRUE(g.Shown("Canvas/moments/opened2/text_en"));
  EXPECT_EQ(g.engine().prefs().GetInt("just_cleared"), 0);
  EXPECT_EQ(PreferenceStore(g.prefsPath).GetInt("just_cleared"), 0);  // a restart is quiet
}

// Clearing a room again shows its badge and time, but opens nothing new.
TEST(ClearMoment, AClearAgainOpensNothingNew) {
  Game g("RoomSelect", "en", {{"main11", 1}, {"main7", 1}, {"time11", 30}, {"just_cleared", 11}, {"just_opened", 0}});
  Advance(*g.game, 3.5);
  EXPECT_TRUE(g.Shown("Canvas/moments/note1"));
  EXPECT_FALSE(g.Shown("lock2"));
  EXPECT_FALSE(g.Shown("Canvas/moments/opened2"));
}

// The last room's exit ends in the ending, in the player's language, with the whole game's
// time and hints; then its card is marked done, and the title says the game is finished.
TEST(ClearMoment, TheLastRoomEndsTheGame) {
  const std::span<const int> rooms = PlayOrder();
  ASSERT_GE(rooms.size(), 3u);
  const int last = rooms.back();
  const std::string badge = "start_main" + std::to_string(rooms.size()) + "/badge_slot" + std::to_string(rooms.size());
  std::map<std::string, int> keys{{"time" + std::to_string(rooms[0]), 100}, {"time" + std::to_string(rooms[1]), 200},
                                  {"hints" + std::to_string(rooms[2]), 2}, {"time" + std::to_string(last), 61},
                                  {"hints" + std::to_string(last), 1}, {"finished", 1}, {"just_cleared", last}};
  for (int room : rooms.first(rooms.size() - 1)) keys[ClearKeyOf(room)] = 1;
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    const bool ja = std::string(lang) == "ja";
    Game g("RoomSelect", lang, keys);
    EXPECT_FALSE(g.Shown("Canvas_ending"));
    EXPECT_EQ(Alpha(g, badge), 0.0f);
    Advance(*g.game, 1.7);
    ASSERT_TRUE(g.Shown("Canvas_ending"));
    EXPECT_TRUE(g.Shown(ja ? "Canvas_ending/heading_jp" : "Canvas_ending/heading_en"));
    EXPECT_FALSE(g.Shown(ja ? "Canvas_ending/heading_en" : "Canvas_ending/heading_jp"));
    EXPECT_EQ(g.Component<Text>("Canvas_ending/total")->text, ja ? "6分1秒・ヒント3回" : "6 min 1 s · 3 hints");
    Advance(*g.game, 3);
    EXPECT_EQ(Alpha(g, badge), 0.0f);  // the badge waits for the ending
    g.Run("back");  // the back key closes it as Continue does
    Advance(*g.game, 1);
    EXPECT_FALSE(g.Shown("Canvas_ending"));
    EXPECT_TRUE(g.Shown(badge));
    EXPECT_EQ(Alpha(g, badge), 1.0f);
    g.engine().LoadSceneNow("Title");
    g.Frames(1);
    EXPECT_TRUE(g.Shown("Canvas/finished"));
    EXPECT_FALSE(g.Shown("Canvas/tagline"));
  }
}

// From a room back to the title: no item stays selected, the effect source falls silent
// and stops looping, and the music stops, all in the tap.
TEST(ReturnTitle, ClearsTheSelectionAndSilencesTheRoom) {
  Game g("Title", "en", {}, FixtureAssets("flow"));
  ASSERT_EQ(g.engine().LoadSceneNow("TwoViewRoom"), "");
  g.Frames(1);
  auto* efx = Soundmanager::instance->efxSource.get();
  auto* bgm = Bgmmanager::instance->bgmSource.get();
  PlayBGM({"room.wav"});
  Soundmanager::instance->LoopSE(true);
  PlaySE({"hum.wav"});
  g.Run("tap Canvas/bar/knob\nexpect selected 2");
  ASSERT_TRUE(efx->isPlaying() && bgm->isPlaying());

  g.Run("tap Canvas/return");
  EXPECT_EQ(std::count(Flags(g.engine()).begin(), Flags(g.engine()).end(), true), 0);
  EXPECT_FALSE(efx->isPlaying());
  EXPECT_FALSE(efx->loop);
  EXPECT_FALSE(g.game->audio.StateOf(efx)->loop);
  EXPECT_FALSE(bgm->isPlaying());
  EXPECT_FALSE(g.Component<UIImage>("Canvas/return")->takesTaps);
  EXPECT_TRUE(g.engine().fader().fading());
  g.Frames(31);
  EXPECT_EQ(g.engine().sceneName(), "Title");
  // The managers that came with the first title are still the ones answering.
  EXPECT_EQ(Soundmanager::instance->efxSource.get(), efx);
  EXPECT_EQ(Bgmmanager::instance->bgmSource.get(), bgm);
}

// Back and forth between the title and the room-select screen: one pair of managers, one
// music source playing, the music of whichever screen is showing.
TEST(Managers, SurviveEveryLoadAndTheMusicPlaysOnOneSource) {
  Game g;
  auto* bgm = Bgmmanager::instance->bgmSource.get();
  ASSERT_NE(bgm, nullptr);
  g.Run("tap Canvas/start\nwait 1.1\nexpect scene RoomSelect");
  EXPECT_EQ(g.game->audio.StateOf(bgm)->sound.file, "bgm_select.wav");
  g.Run("tap Canvas/back\nwait 1.1\nexpect scene Title");
  EXPECT_EQ(Bgmmanager::instance->bgmSource.get(), bgm);
  EXPECT_EQ(g.game->audio.StateOf(bgm)->sound.file, "bgm_title.wav");
  int managers = 0;
  g.engine().ForEachObject([&](SceneObject& o) { managers += o.Find<Soundmanager>() || o.Find<Bgmmanager>(); });
  EXPECT_EQ(managers, 2);
  int effects = Soundmanager::instance->efxSource->isPlaying() ? 1 : 0;
  EXPECT_EQ(g.game->audio.PlayingCount(), 1 + effects);
}

}  // namespace
}  // namespace escape::test

// Taps that the rules answer with nothing get a word or a movement: the magnifier with
// nothing selected, a locked room card, an options row tapped on its label.

#include <gtest/gtest.h>

#include "shell/audio.h"
#include "test_support.h"

namespace escape::test {
namespace {

TEST(Notices, TheMagnifierAsksForAnItemOnlyWhileNoneIsSelected) {
  Game g("Room11");
  g.Run("tap Canvas/bar/itemabout");
  EXPECT_TRUE(g.Shown("Canvas/note_select"));
  EXPECT_TRUE(g.Shown("Canvas/note_select/text_en"));
  EXPECT_FALSE(g.Shown("Canvas/note_select/text_ja"));
  g.Run("wait 1.7");
  EXPECT_FALSE(g.Shown("Canvas/note_select"));
  // With an item selected it opens the close-up, and says nothing.
  g.engine().FindObject("Canvas/bar/bg3/driver1")->Show();
  g.Run("tap Canvas/bar/bg3/driver1\ntap Canvas/bar/itemabout");
  EXPECT_TRUE(g.Shown("canvas_itemabout/driver1_b"));
  EXPECT_FALSE(g.Shown("Canvas/note_select"));
}

// Two things tapped in a row: only the second one's word is up, not both on top of each
// other; and none stays up over the next view.
TEST(Notices, ANewWordTakesThePlaceOfTheOneStillUp) {
  Game g("Room7");
  g.Run("tap move/main/right\ntap move/door/right\nwait 1\ntap view_window/shoji\nwait 0.3\ntap view_window/desk");
  EXPECT_FALSE(g.Shown("Canvas/note_shoji"));
  EXPECT_TRUE(g.Shown("Canvas/note_desk"));
  g.Run("tap view_window/desk\nwait 1.0");
  EXPECT_TRUE(g.Shown("Canvas/note_desk")) << "its own second showing keeps it up";
  // Any tap takes it down, even one that lands on nothing: the word was about the last tap.
  g.Run("tap 0.5 0.02");
  EXPECT_FALSE(g.Shown("Canvas/note_desk"));
  g.Run("tap view_window/desk");
  // A step to another view takes it down: it spoke of the place left behind.
  g.Run("tap move/window/right");
  EXPECT_FALSE(g.Shown("Canvas/note_desk"));

  // The same when the thing that spoke is gone by then (a locked drawer opened at once).
  Game again("Room7");
  again.Run("tap move/main/right\ntap move/door/right\nwait 1\ntap view_window/desk");
  ASSERT_TRUE(again.Shown("Canvas/note_desk"));
  again.engine().FindObject("view_window/desk")->Destroy();
  again.Run("tap move/window/right");
  EXPECT_FALSE(again.Shown("Canvas/note_desk"));
}

TEST(Notices, ALockedCardWigglesAndSaysWhichRoomOpensIt) {
  Game g("RoomSelect", "ja");
  SceneObject* card = g.engine().FindObject("lock2");
  ASSERT_NE(card, nullptr);
  const float rest = card->rotation;
  g.Run("tap lock2");
  EXPECT_NE(card->rotation, rest) << "it turns while it shakes";
  EXPECT_TRUE(g.Shown("Canvas/note_lock2/text_jp"));
  g.Run("wait 0.3");
  EXPECT_EQ(card->rotation, rest) << "and comes back to rest";
  // A second tap before the first note goes keeps the note up for its full time.
  g.Run("wait 1.0\ntap lock2\nwait 0.5");
  EXPECT_TRUE(g.Shown("Canvas/note_lock2"));
  g.Run("wait 1.3");
  EXPECT_FALSE(g.Shown("Canvas/note_lock2"));
}

// What became of saved progress is said on screen, over any panel, in the player's language.
TEST(Notices, ThePlayerIsToldWhenProgressWasSetAsideOrCouldNotBeSaved) {
  TempDir folder;
  std::string prefs = folder.File("progress.json");
  WriteFile(prefs, "{\"main11\": ");
  testing::internal::CaptureStderr();
  auto game = StartGame("Title", prefs, AssetRoot());
  testing::internal::GetCapturedStderr();
  Engine& engine = game->engine();
  auto shown = [&](const std::string& path) { return engine.FindObject(path)->IsShown(); };
  EXPECT_TRUE(shown("Canvas_progress/note_set_aside/text_en"));
  EXPECT_FALSE(shown("Canvas_progress/note_set_aside/text_jp"));
  EXPECT_FALSE(shown("Canvas_progress/note_not_saved"));
  Advance(*game, 6.1);
  EXPECT_FALSE(shown("Canvas_progress/note_set_aside"));

  // A reset whose save fails: the room select says so.
  engine.prefs().saved = [] { return std::string("no room"); };
  testing::internal::CaptureStderr();
  ScriptResult r = RunScript("tap Canvas/option\ntap Canvas_option/reset\ntap Canvas_option/confirm/erase\nwait 0.5\n"
                             "expect scene RoomSelect\nexpect shown Canvas_progress/note_not_saved/text_en",
                             "steps", *game);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(r.ok) << r.message;
}

TEST(Notices, AnOptionsRowAnswersATapOnItsLabel) {
  Game g("Title");
  g.Run("tap Canvas/option");
  const float before = Option_bgm::bgmvol;
  g.Run("tap Canvas_option/bgm_toggle_row");
  EXPECT_NE(Option_bgm::bgmvol, before);
  g.Run("tap Canvas_option/bgm_toggle");
  EXPECT_EQ(Option_bgm::bgmvol, before);
}

}  // namespace
}  // namespace escape::test

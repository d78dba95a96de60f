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

// The long-lived services: one FlagManager, one of each audio manager, and the option
// toggles, across scene loads.

#include <gtest/gtest.h>

#include "shell/audio.h"
#include "shell/flag_manager.h"
#include "test_support.h"

namespace escape {
namespace {

using test::StartGame;

// Adds the comparison itself, so every object visited whose name is exactly `name` counts as one;
// its place in the tree plays no part.
int CountObjectsNamed(Engine& e, const std::string& name) {
  int n = 0;
  e.ForEachObject([&](SceneObject& o) { n += o.name() == name; });
  return n;
}

// Counts objects that hold a T, not the T components themselves: Find gives one pointer per
// object, so two on the same object would still count as one.
template <class T>
int CountComponents(Engine& e) {
  int n = 0;
  e.ForEachObject([&](SceneObject& o) { n += o.Find<T>() != nullptr; });
  return n;
}

// The scene holds nothing but a camera, so the count of 0 has to be read before the first Instance
// call, which is what creates the object.
TEST(FlagManagerTest, FirstUseMakesOneObjectAndEveryLaterUseAndLoadGetsTheSameOne) {
  test::TempDir dir;
  // The file stream in WriteFile makes no folders, so scenes/ must exist before the scene is
  // written into it.
  std::filesystem::create_directories(dir.path() / "scenes");
  test::WriteFile(dir.File("scenes/Empty.json"), R"({"objects": [{"name": "Main Camera"}]})");
  auto game = StartGame("Empty", "", dir.path().string());
  Engine& e = game->engine();
  EXPECT_EQ(CountObjectsNamed(e, "FlagManager"), 0);
  FlagManager& first = FlagManager::Instance(e);
  EXPECT_EQ(CountObjectsNamed(e, "FlagManager"), 1);
  // Compares addresses: it must be the very same component, not an equal one.
  EXPECT_EQ(&FlagManager::Instance(e), &first);
  ASSERT_EQ(first.flags.size(), 128u);
  first.flags[3] = true;
  // LoadSceneNow returns the error text, and an empty string means the scene loaded. Without a
  // real second load the checks below would prove nothing.
  ASSERT_EQ(e.LoadSceneNow("Empty"), "");
  game->Frame();
  EXPECT_EQ(&FlagManager::Instance(e), &first);
  EXPECT_EQ(CountObjectsNamed(e, "FlagManager"), 1);
  EXPECT_TRUE(first.flags[3]);  // the selection outlives the load
  first.ResetFlags();
  // Vector equality compares lengths too, so the reset must clear the values and still leave 128
  // of them.
  EXPECT_EQ(first.flags, std::vector<bool>(128, false));
}

// The component sits on an object called Flags here, so copies are counted by component type; a
// count by the name FlagManager would miss them.
TEST(FlagManagerTest, ASceneCarryingItsOwnCopyLeavesTheExistingOneTheOnlyOne) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "scenes");
  test::WriteFile(dir.File("scenes/WithFlags.json"),
                  R"({"objects": [{"name": "Flags", "components": [{"type": "FlagManager"}]}]})");
  auto game = StartGame("WithFlags", "", dir.path().string());
  Engine& e = game->engine();
  FlagManager& first = FlagManager::Instance(e);
  EXPECT_EQ(&first.object(), e.FindObject("Flags"));  // the scene's own copy is found, not a new one
  first.flags[5] = true;
  // This load reads a second FlagManager from the scene file. One component left, at the old
  // address and with flag 5 still set, means the newcomer went and not the first.
  ASSERT_EQ(e.LoadSceneNow("WithFlags"), "");
  game->Frame();
  EXPECT_EQ(CountComponents<FlagManager>(e), 1);
  EXPECT_EQ(&FlagManager::Instance(e), &first);
  EXPECT_TRUE(first.flags[5]);
}

TEST(AudioManagers, ReloadingTheFirstSceneKeepsTheFirstManagersAndOneMusic) {
  auto game = StartGame("TestRoom");
  Engine& e = game->engine();
  Soundmanager* se = Soundmanager::instance.get();
  Bgmmanager* bgm = Bgmmanager::instance.get();
  ASSERT_NE(se, nullptr);
  ASSERT_NE(bgm, nullptr);
  EXPECT_TRUE(bgm->bgmSource->isPlaying());
  // Two reloads, so that managers piling up would give a count above 1, as would a second music
  // source playing beside the first.
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(e.LoadSceneNow("TestRoom"), "");
    game->Frame();
  }
  EXPECT_EQ(Soundmanager::instance.get(), se);
  EXPECT_EQ(Bgmmanager::instance.get(), bgm);
  EXPECT_EQ(CountComponents<Soundmanager>(e), 1);
  EXPECT_EQ(CountComponents<Bgmmanager>(e), 1);
  EXPECT_EQ(game->audio.PlayingCount(), 1);  // the music, on one source only
}

TEST(AudioManagers, AnEffectStartedWhileAnotherPlaysReplacesItAndNoSoundSilences) {
  auto game = StartGame("TestRoom");
  Soundmanager& se = *Soundmanager::instance.get();
  se.PlaySE(Sound{"pick.wav"});
  se.PlaySE(Sound{"use.wav"});
  const auto* state = game->audio.StateOf(se.efxSource.get());
  ASSERT_NE(state, nullptr);
  // One source holds one sound: use.wav takes the place of pick.wav at once, without waiting for
  // its end.
  EXPECT_EQ(state->sound.file, "use.wav");
  EXPECT_TRUE(state->playing);
  se.PlaySE({});
  EXPECT_FALSE(se.efxSource->isPlaying());
}

TEST(AudioManagers, TwoTapsOnAToggleBringItBackOnAndALaterPanelShowsTheLastState) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "scenes");
  // The assets root is the scratch folder in this test, so the sounds must lie there as well. A
  // plain copy takes the files directly in the folder and no subfolders.
  std::filesystem::copy(test::FixtureRoot() + "/sounds", dir.path() / "sounds");
  // Managers, and an options panel that opens later with two toggles and their marks.
  test::WriteFile(dir.File("scenes/Options.json"), R"({"objects": [
    {"name": "Main Camera", "components": [{"type": "Camera"}]},
    {"name": "SE", "components": [{"type": "AudioSource"}, {"type": "Soundmanager", "efxSource": "SE"}]},
    {"name": "BGM", "components": [{"type": "AudioSource", "volume": 0.7}, {"type": "Bgmmanager", "bgmSource": "BGM"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "panel", "shown": false, "children": [
        {"name": "bgm", "position": [-200, 0], "size": [150, 150],
         "components": [{"type": "UIImage"}, {"type": "Option_bgm", "bgmon": "Canvas/panel/bgm/on"}],
         "children": [{"name": "on", "shown": false}]},
        {"name": "se", "position": [200, 0], "size": [150, 150],
         "components": [{"type": "UIImage"}, {"type": "Option_se", "seon": "Canvas/panel/se/on"}],
         "children": [{"name": "on", "shown": false}]}]}]}]})");
  // StartGame first resets the static sound options, so both toggles begin at on whatever an
  // earlier test left.
  auto game = StartGame("Options", "", dir.path().string());
  Engine& e = game->engine();
  e.FindObject("Canvas/panel")->Show();
  game->Frame();  // the toggles start when the panel is first shown
  // The scene file has both marks hidden, so seeing them now means the toggles turned them on when
  // they started.
  EXPECT_TRUE(e.FindObject("Canvas/panel/bgm/on")->IsShown());
  EXPECT_TRUE(e.FindObject("Canvas/panel/se/on")->IsShown());

  test::TapObject(*game, "Canvas/panel/bgm");
  test::TapObject(*game, "Canvas/panel/se");
  EXPECT_EQ(Option_bgm::bgmvol, 0.0f);
  EXPECT_EQ(Option_se::sevol, 0.0f);
  // A tap has to change two things: the static value, which outlives the scene, and the volume of
  // the source that is playing.
  EXPECT_EQ(Bgmmanager::instance->bgmSource->volume, 0.0f);
  EXPECT_EQ(Soundmanager::instance->efxSource->volume, 0.0f);
  EXPECT_FALSE(e.FindObject("Canvas/panel/bgm/on")->IsShown());

  // The same panel in the next scene load shows the state the last tap left.
  ASSERT_EQ(e.LoadSceneNow("Options"), "");
  // This is a new panel with new toggles, again hidden in the file; only the static values carry
  // the last tap over to it.
  e.FindObject("Canvas/panel")->Show();
  game->Frame();
  EXPECT_FALSE(e.FindObject("Canvas/panel/bgm/on")->IsShown());
  EXPECT_FALSE(e.FindObject("Canvas/panel/se/on")->IsShown());
  EXPECT_EQ(Bgmmanager::instance->bgmSource->volume, 0.0f);  // the first manager's source kept it

  test::TapObject(*game, "Canvas/panel/bgm");
  test::TapObject(*game, "Canvas/panel/se");
  EXPECT_EQ(Option_bgm::bgmvol, 0.7f);
  EXPECT_EQ(Option_se::sevol, 1.0f);
  // An exact comparison: music comes back to 0.7, the volume its source has in the scene file,
  // while effects come back to 1.
  EXPECT_EQ(Bgmmanager::instance->bgmSource->volume, 0.7f);
  EXPECT_EQ(Soundmanager::instance->efxSource->volume, 1.0f);
  EXPECT_TRUE(e.FindObject("Canvas/panel/bgm/on")->IsShown());
  EXPECT_TRUE(e.FindObject("Canvas/panel/se/on")->IsShown());
}

}  // namespace
}  // namespace escape

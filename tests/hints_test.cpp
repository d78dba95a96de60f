// Hints in Room 11, played along its walkthrough: at each point the hint button names the
// first step of the room's chain that is not yet done, and asking for a hint (the nudge,
// then the answer, then back) leaves the game exactly as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "framework/hints.h"
#include "shell/flag_manager.h"
#include "shell/scene_flow.h"
#include "test_support.h"

namespace escape {
namespace {

// Everything a hint must not touch: every object's shown and destroyed state, tints and
// whether icons take taps, the camera, the selection flags and the saved progress.
std::string GameState(Engine& e, const std::string& prefsFile) {
  std::ostringstream s;
  e.ForEachObject([&](SceneObject& o) {
    std::string path = o.Path();
    if (path.rfind("canvas_hint", 0) == 0) return;  // the hint's own panel
    s << path << " " << o.shownSelf() << o.destroyed() << " " << o.position.x << "," << o.position.y;
    if (auto* sp = o.Find<Sprite>()) s << " tint " << sp->tint.r << sp->tint.g << sp->tint.b << sp->tint.a;
    if (auto* im = o.Find<UIImage>()) s << " tint " << im->tint.r << im->tint.g << im->tint.b << im->tint.a << im->takesTaps;
    s << "\n";
  });
  for (bool f : Flags(e)) s << f;
  return s.str() + "\n" + test::ReadFile(prefsFile);
}

TEST(Room11Hints, NameTheFirstStepNotYetDoneAndChangeNothing) {
  test::TempDir dir;
  const std::string prefs = dir.File("progress.json");
  auto game = test::StartGame("RoomSelect", prefs, AssetRoot());
  std::istringstream walkthrough(test::ReadFile(AssetRoot() + "/walkthroughs/Room11.txt"));
  // After the walkthrough line that contains the first text, the hint is for the step
  // numbered second (0-based, in the room's chain).
  const std::vector<std::pair<std::string, int>> checkpoints = {
      {"expect scene Room11", 0},           {"tap view_left/get_driver1", 1},
      {"tap view_picture/get_driver2", 2},  {"expect selected none", 3},
      {"tap view_painting/move_pict_open/get_knob", 3}, {"tap view_switch/cover", 8},
      {"tap view_switch/switch2/use_knob", 9},
      {"tap view_switch/door3/get_skey", 11}, {"tap view_cabinet_b/get_scope", 13},
      {"tap view_cabinet_b/move_box_b_open/get_moai", 15}, {"expect shown view_moai/move_box_a_open", 17},
      {"tap view_moai/move_box_a_open/get_key", 18},
  };
  std::string line;
  int lineNumber = 0;
  for (const auto& [after, expected] : checkpoints) {
    std::string chunk;
    while (std::getline(walkthrough, line)) {
      ++lineNumber;
      chunk += line + "\n";
      if (line.find(after) != std::string::npos) break;
    }
    ScriptResult r = RunScript(chunk, "walkthrough up to line " + std::to_string(lineNumber), *game);
    ASSERT_TRUE(r.ok) << r.message;
    SCOPED_TRACE("after walkthrough line " + std::to_string(lineNumber) + ": " + after);
    Engine& e = game->engine();
    auto* hint = e.FindObject("Canvas/bar/hint")->Find<HintButton>();
    auto& steps = e.FindObject("canvas_hint/steps")->children();
    ASSERT_LT(expected, static_cast<int>(steps.size()));
    const HintStep* want = steps[expected]->Find<HintStep>();
    EXPECT_EQ(hint->FirstUndone(), want) << "expected " << steps[expected]->name();

    // A line still up would go at the hint's tap, as at any tap: let it go first.
    test::Advance(*game, 5.1);
    const std::string before = GameState(e, prefs);
    test::TapObject(*game, "Canvas/bar/hint");
    EXPECT_EQ(e.FindObject("canvas_hint/text")->Find<Text>()->text, want->nudge_en);
    test::TapObject(*game, "canvas_hint/more");
    EXPECT_EQ(e.FindObject("canvas_hint/text")->Find<Text>()->text, want->answer_en);
    test::TapObject(*game, "canvas_hint/close");
    test::Advance(*game, 0.2);
    EXPECT_FALSE(e.FindObject("canvas_hint")->IsShown());
    EXPECT_EQ(GameState(e, prefs), before);
  }
  // The rest of the walkthrough still clears the room.
  std::string rest;
  while (std::getline(walkthrough, line)) rest += line + "\n";
  ScriptResult r = RunScript(rest, "rest of the walkthrough", *game);
  EXPECT_TRUE(r.ok) << r.message;
}

// Every room's hints agree with its walkthrough: played step by step, the hinted step only
// ever moves forward along the chain, and by the exit every step but the last is done.
TEST(RoomHints, MoveForwardAlongEveryWalkthrough) {
  std::vector<std::string> walkthroughs;
  for (auto& f : std::filesystem::directory_iterator(AssetRoot() + "/walkthroughs"))
    if (f.path().extension() == ".txt") walkthroughs.push_back(f.path().string());
  ASSERT_FALSE(walkthroughs.empty());
  for (const std::string& file : walkthroughs) {
    SCOPED_TRACE(file);
    test::TempDir dir;
    {
      PreferenceStore seed(dir.File("progress.json"));  // every room's card open
      for (int room : PlayOrder())
        if (!ClearKeyOf(room).empty()) seed.SetInt(ClearKeyOf(room), 1);
      ASSERT_TRUE(seed.Save());
    }
    auto game = test::StartGame("RoomSelect", dir.File("progress.json"), AssetRoot());
    std::istringstream steps(test::ReadFile(file));
    std::string line;
    int lineNumber = 0, last = -1, chainLength = 0;
    bool sawHints = false;
    while (std::getline(steps, line)) {
      ++lineNumber;
      ScriptResult r = RunScript(line + "\n", file + " line " + std::to_string(lineNumber), *game);
      ASSERT_TRUE(r.ok) << r.message;
      Engine& e = game->engine();
      SceneObject* button = e.FindObject("Canvas/bar/hint");
      SceneObject* chain = e.FindObject("canvas_hint/steps");
      if (!button || !chain) continue;
      sawHints = true;
      const HintStep* undone = button->Find<HintButton>()->FirstUndone();
      const auto& all = chain->children();
      chainLength = static_cast<int>(all.size());
      int at = chainLength;
      for (int k = 0; k < chainLength; ++k)
        if (all[k]->Find<HintStep>() == undone) at = k;
      EXPECT_GE(at, last) << "line " << lineNumber << ": " << line << " sent the hint back to step " << at + 1;
      last = std::max(last, at);
    }
    EXPECT_TRUE(sawHints);
    EXPECT_GE(last, chainLength - 1) << "steps left undone at the exit";
  }
}

TEST(Room11Hints, SpeakThePlayersLanguage) {
  auto game = test::StartGame("Room11", "", AssetRoot(), "ja");
  test::TapObject(*game, "Canvas/bar/hint");
  Engine& e = game->engine();
  const HintStep* first = e.FindObject("canvas_hint/steps")->children()[0]->Find<HintStep>();
  EXPECT_EQ(e.FindObject("canvas_hint/text")->Find<Text>()->text, first->nudge_ja);
  EXPECT_TRUE(e.FindObject("canvas_hint/heading_ja")->IsShown());
  EXPECT_FALSE(e.FindObject("canvas_hint/heading_en")->IsShown());
}

}  // namespace
}  // namespace escape

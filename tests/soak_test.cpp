// A short random-tap soak of every shipped scene and of the test room; the long one is
// the escape-soak command. One test per scene, so that they run side by side.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/script.h"
#include "app/soak.h"
#include "test_support.h"

namespace escape {
namespace {

void ExpectSoakHolds(const std::string& scene, const std::string& assets, long taps) {
  for (uint32_t seed : {1u, 2u}) {
    SoakResult r = Soak(SoakOptions{scene, assets, seed, taps});
    EXPECT_TRUE(r.ok) << r.failure << "\nreplay with this script:\n" << r.script;
    EXPECT_EQ(r.tapsDone, taps);
  }
}

TEST(Soak, TestRoomHoldsItsRules) { ExpectSoakHolds("TestRoom", test::FixtureRoot(), 2000); }

std::vector<std::string> ShippedScenes() {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto& f : std::filesystem::directory_iterator(AssetRoot() + "/scenes", ec))
    if (f.path().extension() == ".json") names.push_back(f.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ShippedSceneSoak : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedSceneSoak, HoldsItsRules) { ExpectSoakHolds(GetParam(), AssetRoot(), 1500); }

INSTANTIATE_TEST_SUITE_P(Soak, ShippedSceneSoak, ::testing::ValuesIn(ShippedScenes()),
                         [](const auto& info) { return info.param; });

TEST(Soak, EveryShippedSceneIsSoaked) { EXPECT_FALSE(ShippedScenes().empty()); }

// A round's steps are a script that plays from the scene alone: the walkthrough's steps it
// began with, then its taps, waits and back presses.
TEST(Soak, ARoundsStepsReplayAsAScript) {
  SoakResult r = Soak(SoakOptions{"Room8", AssetRoot(), 4, 300});
  ASSERT_TRUE(r.ok) << r.failure;
  EXPECT_GT(r.rounds, 1);
  EXPECT_NE(r.script.find("tap "), std::string::npos);
  test::Game g("Room8");
  ScriptResult replay = RunScript(r.script, "round", *g.game);
  EXPECT_TRUE(replay.ok) << replay.message;
}

}  // namespace
}  // namespace escape

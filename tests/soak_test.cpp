// A short random-tap soak of every shipped scene and of the test room; the long one is
// the escape-soak command.

#include <gtest/gtest.h>

#include <filesystem>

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

TEST(Soak, EveryShippedSceneHoldsItsRules) {
  std::string assets = AssetRoot();
  int scenes = 0;
  for (auto& f : std::filesystem::directory_iterator(assets + "/scenes")) {
    if (f.path().extension() != ".json") continue;
    ++scenes;
    SCOPED_TRACE(f.path().stem().string());
    ExpectSoakHolds(f.path().stem().string(), assets, 1500);
  }
  EXPECT_GT(scenes, 0);
}

}  // namespace
}  // namespace escape

#include "platform/fader.h"

#include <cmath>

#include "test_support.h"

namespace escape::test {
namespace {

// One fade from "Here" to "There", stepped frame by frame at 1/60 s. Frame 1 is the frame
// in which the fade was asked for (a tap's frame).
struct Trace {
  std::vector<float> opacity{0};  // by frame number; entry 0 unused
  std::vector<std::string> scene{""};
  std::vector<bool> fading{false};
};

Trace RunFade(Game& g, double interval, int frames) {
  Trace t;
  g.engine().fader().FadeToScene("There", interval);
  for (int i = 1; i <= frames; ++i) {
    g.Frames(1);
    t.opacity.push_back(g.engine().fader().opacity());
    t.scene.push_back(g.engine().sceneName());
    t.fading.push_back(g.engine().fader().fading());
  }
  return t;
}

TEST(Fader, HalfASecondToFullCoverThenHalfASecondBackToClear) {
  Game g("Here", "en", {}, FixtureAssets("flow"));
  Trace t = RunFade(g, 0.5, 70);
  // Rising: opacity = elapsed / interval, from 0 in the first frame.
  for (int k = 1; k <= 31; ++k) EXPECT_NEAR(t.opacity[k], (k - 1) / 30.0, 1e-5) << "frame " << k;
  // 0.5 s after the tap the screen is fully covered, and only then does the scene change.
  EXPECT_EQ(t.opacity[31], 1.0f);
  EXPECT_EQ(t.scene[30], "Here");
  EXPECT_EQ(t.scene[31], "There");
  // Falling over the next 0.5 s, starting fully covered.
  for (int j = 0; j <= 30; ++j) EXPECT_NEAR(t.opacity[32 + j], 1 - j / 30.0, 1e-5) << "frame " << 32 + j;
  EXPECT_EQ(t.opacity[62], 0.0f);
  EXPECT_FALSE(t.fading[62]);
  for (int k = 62; k <= 70; ++k) EXPECT_EQ(t.opacity[k], 0.0f);
  EXPECT_EQ(t.scene[70], "There");
}

// Summed frame times drift from the exact halves; the scene must still change only under
// full cover, whatever the interval.
class FaderIntervals : public ::testing::TestWithParam<double> {};

TEST_P(FaderIntervals, TheSceneChangesUnderFullCoverAndTheFadeEnds) {
  double interval = GetParam();
  int half = static_cast<int>(std::lround(interval * 60));
  Game g("Here", "en", {}, FixtureAssets("flow"));
  Trace t = RunFade(g, interval, 2 * half + 10);
  int loadFrame = 0;
  for (int k = 1; k < static_cast<int>(t.scene.size()); ++k)
    if (!loadFrame && t.scene[k] == "There") loadFrame = k;
  EXPECT_EQ(loadFrame, half + 1);
  EXPECT_EQ(t.opacity[loadFrame], 1.0f);      // drawn over the old scene, fully covered
  EXPECT_EQ(t.opacity[loadFrame + 1], 1.0f);  // the new scene's first frame, still covered
  EXPECT_FALSE(t.fading[2 * half + 3]);
  EXPECT_EQ(t.opacity[2 * half + 3], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Intervals, FaderIntervals, ::testing::Values(0.5, 1.0, 2.0, 0.3));

// One choice leads to one scene: while a fade covers the screen, a second one, for the same
// scene or another, is refused, and so is a direct load elsewhere; the scene loads once,
// and the scene it brings can be left again.
TEST(Fader, OneFadeAtATimeLoadsItsSceneOnce) {
  Game g("Here", "en", {}, FixtureAssets("flow"));
  long loads = 0;
  g.engine().installObserver = [&](const std::string&, const std::string&) { ++loads; };
  EXPECT_TRUE(g.engine().fader().FadeToScene("There", 0.5));
  g.Frames(10);
  EXPECT_FALSE(g.engine().fader().FadeToScene("There", 0.5));
  EXPECT_FALSE(g.engine().fader().FadeToScene("Here", 0.5));
  EXPECT_FALSE(g.engine().ClaimDeparture("Here"));
  g.engine().LoadScene("Here");
  g.Frames(21);  // frame 31: the fade loads
  ASSERT_EQ(g.engine().sceneName(), "There");
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(g.engine().departure().empty());
  g.Frames(60);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(g.engine().fader().fading());
  EXPECT_EQ(g.engine().fader().opacity(), 0.0f);
  EXPECT_TRUE(g.engine().fader().FadeToScene("Here", 0.5));
  g.Frames(40);
  EXPECT_EQ(g.engine().sceneName(), "Here");
  EXPECT_EQ(loads, 2);
}

// A fade asked in a scene that something else replaced first loads nothing over the new one.
TEST(Fader, AFadeFromASceneAlreadyLeftLoadsNothing) {
  Game g("Here", "en", {}, FixtureAssets("flow"));
  ASSERT_TRUE(g.engine().fader().FadeToScene("There", 0.5));
  g.Frames(5);
  ASSERT_EQ(g.engine().LoadSceneNow("Here"), "");
  g.Frames(80);
  EXPECT_EQ(g.engine().sceneName(), "Here");
  EXPECT_FALSE(g.engine().fader().fading());
}

// A scene that is not there is refused; the fade still comes back in over the screen the
// player was on, and the game says which scene it could not load.
TEST(Fader, AMissingSceneFadesBackInWhereThePlayerWas) {
  Game g("Here", "en", {}, FixtureAssets("flow"));
  ::testing::internal::CaptureStderr();
  g.engine().fader().FadeToScene("Nowhere", 0.5);
  g.Frames(31);
  EXPECT_EQ(g.engine().fader().opacity(), 1.0f);
  g.Frames(31);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"Nowhere\""), std::string::npos) << err;
  EXPECT_EQ(g.engine().sceneName(), "Here");
  EXPECT_TRUE(g.Shown("here"));
  EXPECT_FALSE(g.engine().fader().fading());
  EXPECT_EQ(g.engine().fader().opacity(), 0.0f);
}

}  // namespace
}  // namespace escape::test

#include "shell/camera_android.h"

#include "test_support.h"

namespace escape::test {
namespace {

struct FitCase {
  int w, h;
  Rect expected;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class FitViewportTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitViewportTable, KeepsThePictureAtSixteenByNineWithEqualBars) {
  const FitCase& c = GetParam();
  Rect v = FitViewport(c.w, c.h);
  EXPECT_NEAR(v.x, c.expected.x, 5e-5);
  EXPECT_NEAR(v.y, c.expected.y, 5e-5);
  EXPECT_NEAR(v.w, c.expected.w, 5e-5);
  EXPECT_NEAR(v.h, c.expected.h, 5e-5);
  // The bars on both sides are equal: the viewport is centred.
  EXPECT_NEAR(v.x * 2 + v.w, 1, 1e-6);
  EXPECT_NEAR(v.y * 2 + v.h, 1, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Screens, FitViewportTable,
                         ::testing::Values(FitCase{1920, 1080, {0, 0, 1, 1}},
                                           FitCase{2048, 1536, {0, 0.125f, 1, 0.75f}},
                                           FitCase{1280, 800, {0, 0.05f, 1, 0.9f}},
                                           FitCase{2340, 1080, {0.0897f, 0, 0.8205f, 1}},
                                           // a phone held upright: tall bars above and below
                                           FitCase{1080, 1920, {0, 0.341797f, 1, 0.316406f}}));

// On a real scene: the camera gets the fitted viewport, and a screen that changes size
// while the scene runs (a phone turned) is fitted again, taps following the new picture.
TEST(CameraAndroid, FitsTheSceneCameraAndFollowsTheScreen) {
  Game g("RoomSelect", "en", {}, AssetRoot(), 2048, 1536);
  SceneObject* cameraObject = g.engine().FindObject("Main Camera");
  ASSERT_NE(cameraObject, nullptr);
  Camera* camera = cameraObject->Find<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->viewport, (Rect{0, 0.125f, 1, 0.75f}));
  // A tap in the bar above the picture reaches nothing; the slot's start button, drawn
  // inside the fitted viewport, still takes its tap.
  EXPECT_EQ(g.engine().HitTest(1024, 100), nullptr);

  g.game->device.SetScreen(1080, 1920);
  g.Frames(1);
  EXPECT_EQ(camera->viewport, FitViewport(1080, 1920));
  g.game->device.SetScreen(2048, 1536);
  g.Frames(1);
  EXPECT_EQ(camera->viewport, (Rect{0, 0.125f, 1, 0.75f}));
  g.Run("tap start_main1");
}

}  // namespace
}  // namespace escape::test

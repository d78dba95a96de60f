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

// Where the bar above the picture is lower than the banner's strip, the picture is fitted
// below the strip, centred across the screen; a bar tall enough for the banner stays as it is.
TEST(FitViewport, LeavesTheBannersStripClearWhereNoBarWouldHoldIt) {
  struct Case {
    int w, h, banner;
    Rect expected;  // in fractions of the screen
  };
  const Case cases[] = {
      {1280, 720, 90, {0.0625f, 0.125f, 0.875f, 0.875f}},      // 16:9: narrower, below the strip
      {844, 390, 50, {(844 - 604.4f) / 2 / 844, 50 / 390.0f, 604.4f / 844, 340 / 390.0f}},  // a phone sideways
      {2048, 1536, 90, {0, 0.125f, 1, 0.75f}},                 // 4:3: the bar above holds it
      {1280, 720, 0, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " banner " + std::to_string(c.banner));
    Rect v = FitViewport(c.w, c.h, c.banner);
    EXPECT_NEAR(v.x, c.expected.x, 1e-3);
    EXPECT_NEAR(v.y, c.expected.y, 1e-3);
    EXPECT_NEAR(v.w, c.expected.w, 1e-3);
    EXPECT_NEAR(v.h, c.expected.h, 1e-3);
    EXPECT_GE(v.y * c.h + 1e-3, c.banner);  // the banner covers none of the picture
    EXPECT_NEAR(v.w * c.w / (v.h * c.h), 16.0 / 9, 1e-3);
  }
}

// On a real scene the fitting follows the screen: each resize in the middle of Room 11
// refits with the same table, nothing takes a tap in the bars, and taps on the arrows and
// the bar still land on their targets.
TEST(CameraAndroid, RefitsWheneverTheScreenChangesSize) {
  Game g("RoomSelect", "en", {}, AssetRoot(), 2048, 1536);
  Camera* camera = g.Component<Camera>("Main Camera");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->viewport, (Rect{0, 0.125f, 1, 0.75f}));
  EXPECT_EQ(g.engine().HitTest(1024, 100), nullptr);  // the bar above the picture
  g.Run("tap start_main1\nwait 1.2\nexpect scene Room11");
  struct Shape {
    int w, h;
    float barX, barY;  // a point in a bar, in window pixels
  };
  for (Shape s : {Shape{1024, 768, 512, 40}, Shape{2520, 1080, 40, 540}, Shape{720, 1280, 360, 60},
                  Shape{1280, 720, -1, -1}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    g.Run("size " + std::to_string(s.w) + " " + std::to_string(s.h));
    camera = g.Component<Camera>("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->viewport, FitViewport(s.w, s.h));
    if (s.barX >= 0) {
      EXPECT_EQ(g.engine().HitTest(s.barX, s.barY), nullptr);
    }
    g.Run("tap move/main/left\nexpect shown view_left\ntap move/left/right\nexpect shown view_main");
  }
  // The next scene is fitted to the screen as it is now.
  g.Run("size 1400 600\ntap Canvas/bar/return_title\ntap canvas_leave/leave\nwait 1.2\nexpect scene Title");
  EXPECT_EQ(g.Component<Camera>("Main Camera")->viewport, FitViewport(1400, 600));
}

TEST(Script, ASizeOutsideTheScreensAGameMeetsIsRefused) {
  Game g("RoomSelect");
  for (const char* step : {"size 10 10", "size 100000 600", "size 800", "size 800 six"}) {
    ScriptResult r = RunScript(step, "s", *g.game);
    EXPECT_FALSE(r.ok) << step;
  }
}

}  // namespace
}  // namespace escape::test

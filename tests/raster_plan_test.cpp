// The size a picture is rasterised at: its own proportions when a box is off only by
// rounding (so it is rasterised once and copied unscaled), the box's when the scene
// really asks for other proportions.

#include "platform/sdl/raster_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace escape::test {
namespace {

using sdl::DrawingSize;
using sdl::RasterPlan;

TEST(RasterPlan, OwnProportionsWithinRoundingElseCoverAndStretch) {
  struct Case {
    DrawingSize drawing;
    int boxW, boxH;
    RasterPlan want;
  };
  const Case cases[] = {
      // A background 17.8 units wide in a 16:9 view of 17.78: once, at 1280 x 720.
      {{1920, 1080}, 1282, 720, {1280, 720, false}},
      {{1920, 1080}, 1280, 721, {1280, 720, false}},
      {{1920, 1080}, 1280, 720, {1280, 720, false}},
      {{100, 100}, 20, 18, {18, 18, false}},
      // A square drawing in a 4:1 box, as a scene may ask: drawn to cover, then stretched.
      {{100, 100}, 288, 72, {288, 288, true}},
      {{100, 100}, 72, 288, {288, 288, true}},
      // Far other proportions: what covers the box is bounded by what the box shows of it.
      {{10, 20000}, 1920, 1080, {4, 8640, true}},
      {{20000, 10}, 1920, 1080, {15360, 8, true}},
      {{10, 20000}, 8192, 8192, {8, 16384, true}},
      {{100, 100}, 8192, 4096, {4096, 4096, true}},
  };
  for (const Case& c : cases) {
    RasterPlan got = sdl::PlanRaster(c.drawing, c.boxW, c.boxH);
    EXPECT_EQ(got.width, c.want.width) << c.boxW << "x" << c.boxH;
    EXPECT_EQ(got.height, c.want.height) << c.boxW << "x" << c.boxH;
    EXPECT_EQ(got.stretch, c.want.stretch) << c.boxW << "x" << c.boxH;
  }
}

TEST(RasterPlan, ReadsTheSizeAnSvgDeclares) {
  auto size = [](const std::string& svg) {
    return sdl::SvgDrawingSize(std::vector<char>(svg.begin(), svg.end()));
  };
  auto both = size(R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="1920px" height='1080' viewBox="0 0 10 10">)");
  ASSERT_TRUE(both);
  EXPECT_EQ(both->width, 1920);
  EXPECT_EQ(both->height, 1080);
  // Sizes in percent, or none, leave the viewBox to tell; stroke-width is no width.
  auto box = size(R"(<svg stroke-width="3" width="100%" height="100%" viewBox="0,0 300 150">)");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->width, 300);
  EXPECT_EQ(box->height, 150);
  EXPECT_FALSE(size("<svg xmlns='http://www.w3.org/2000/svg'><rect/></svg>"));
  EXPECT_FALSE(size("not a picture"));
}

}  // namespace
}  // namespace escape::test

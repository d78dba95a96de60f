// A large picture drawn in strips side by side is the same picture, pixel for pixel but
// for rounding, as the one drawn whole: the shipped full-screen art at the sizes a
// 1280 x 720 window draws it, and a drawing with a stroke, a curve and translucency
// across the strips' seams.

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "desktop_support.h"
#include "platform/sdl/raster.h"

namespace escape::test {
namespace {

std::vector<char> Bytes(const std::string& text) { return std::vector<char>(text.begin(), text.end()); }

// The largest difference in any channel between two rasters of the same size, and how
// many pixels differ at all.
std::pair<int, long> Difference(const sdl::Raster& a, const sdl::Raster& b) {
  int most = 0;
  long pixels = 0;
  for (int y = 0; y < a.height; ++y) {
    auto* ra = reinterpret_cast<const Uint8*>(a.pixels) + static_cast<size_t>(y) * a.pitch;
    auto* rb = reinterpret_cast<const Uint8*>(b.pixels) + static_cast<size_t>(y) * b.pitch;
    for (int x = 0; x < a.width * 4; x += 4) {
      int d = 0;
      // As seen: colour weighed by its alpha (a clear pixel's colour shows nowhere).
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(ra[x + c] * ra[x + 3] - rb[x + c] * rb[x + 3]) / 255);
      d = std::max(d, std::abs(ra[x + 3] - rb[x + 3]));
      most = std::max(most, d);
      pixels += d > 0;
    }
  }
  return {most, pixels};
}

TEST(DesktopRasterStrips, StripsDrawnSideBySideMakeThePictureDrawnWhole) {
  struct Case {
    const char* what;
    std::vector<char> bytes;
    int width, height;
  };
  const Case cases[] = {
      {"the title's background, 17.8 units in a 17.78 view", Bytes(ReadFile(AssetRoot() + "/art/title/background.svg")),
       1282, 720},
      {"a room's busiest view", Bytes(ReadFile(AssetRoot() + "/art/room11/bg_main.svg")), 1280, 720},
      {"the title's ribbon", Bytes(ReadFile(AssetRoot() + "/art/title/ribbon.svg")), 866, 173},
      {"strokes, a curve and translucency over every seam, viewBox offset",
       Bytes(R"(<svg xmlns="http://www.w3.org/2000/svg" fill="#204060" viewBox="10 20 300 200" width="600" height="400">)"
             R"(<circle cx="160" cy="120" r="90" stroke="#ff0000" stroke-width="7" fill-opacity="0.5"/>)"
             R"(<path d="M 10 20 Q 300 60 160 220 Z" fill="#00ff00" fill-opacity="0.3"/><rect x="20" y="30" width="280" height="180"/></svg>)"),
       517, 345},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sdl::Raster whole = sdl::Rasterise(c.bytes, true, c.width, c.height, 1);
    sdl::Raster striped = sdl::Rasterise(c.bytes, true, c.width, c.height, 8);
    ASSERT_TRUE(whole) << SDL_GetError();
    ASSERT_TRUE(striped) << SDL_GetError();
    ASSERT_EQ(striped.width, whole.width);
    ASSERT_EQ(striped.height, whole.height);
    EXPECT_EQ(striped.opaque, whole.opaque);
    auto [most, pixels] = Difference(whole, striped);
    EXPECT_LE(most, 2);
    EXPECT_LT(pixels, whole.width * 8) << "more than a few rows' worth of pixels differ";
  }
}

// A drawing that declares no plain pixel size, or other proportions than its viewBox,
// is drawn whole, as SDL_image lays it out.
TEST(DesktopRasterStrips, ADrawingTheStripsCannotFollowIsDrawnWhole) {
  const char* svgs[] = {
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50" width="100%" height="100%"><rect width="100" height="50"/></svg>)",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="200" height="100"><circle cx="50" cy="50" r="40"/></svg>)",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" width="200" height="100" preserveAspectRatio="xMinYMin slice"><circle cx="50" cy="50" r="40"/></svg>)",
  };
  for (const char* svg : svgs) {
    SCOPED_TRACE(svg);
    sdl::Raster whole = sdl::Rasterise(Bytes(svg), true, 800, 400, 1);
    sdl::Raster striped = sdl::Rasterise(Bytes(svg), true, 800, 400, 8);
    ASSERT_TRUE(whole) << SDL_GetError();
    ASSERT_TRUE(striped) << SDL_GetError();
    ASSERT_EQ(striped.width, whole.width);
    ASSERT_EQ(striped.height, whole.height);
    EXPECT_EQ(Difference(whole, striped).first, 0);
  }
}

}  // namespace
}  // namespace escape::test

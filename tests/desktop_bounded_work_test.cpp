// Work the desktop back end does on content is bounded: a picture too large or too busy
// to draw in good time is refused before the rasteriser sees it, and a text that cannot
// be rendered is not tried again every frame.

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "desktop_support.h"
#include "platform/sdl/font_choice.h"
#include "platform/sdl/libraries.h"
#include "platform/sdl/raster.h"
#include "platform/sdl/raster_worker.h"
#include "platform/sdl/text_painter.h"

namespace escape::test {
namespace {

std::vector<char> Bytes(const std::string& text) { return std::vector<char>(text.begin(), text.end()); }

std::vector<char> Art(const std::string& name) { return Bytes(ReadFile(FixtureRoot() + "/art/sdl/" + name)); }

TEST(DesktopPictureLimits, APictureTooLargeOrTooBusyIsRefusedBeforeItIsDrawn) {
  std::string huge = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">" +
                     std::string(sdl::kMaxSvgBytes, ' ') + "<rect width=\"10\" height=\"10\"/></svg>";
  struct Case {
    const char* what;
    std::vector<char> bytes;
    int width, height;
    const char* why;  // empty: drawn
  };
  const Case cases[] = {
      {"the game's busiest view", Bytes(ReadFile(AssetRoot() + "/art/room11/bg_main.svg")), 3840, 2160, ""},
      {"500 shapes, window size", Art("busy.svg"), 1920, 1080, ""},
      // As many elements at a far larger size: each sweeps every row of the picture.
      {"500 shapes, largest size", Art("busy.svg"), 8192, 8192, "the SVG has 501 elements, more than the 308"},
      {"more than 1 MiB", Bytes(huge), 64, 64, "larger than 1 MiB"},
      {"no size of its own", Art("no_size.svg"), 64, 64, "gives itself no size"},
      {"not SVG at all", Bytes("garbage"), 64, 64, "gives itself no size"},
      {"empty", {}, 64, 64, "the file is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto start = std::chrono::steady_clock::now();
    sdl::Raster r = sdl::Rasterise(c.bytes, true, c.width, c.height);
    if (*c.why == 0) {
      ASSERT_TRUE(r) << SDL_GetError();
      EXPECT_GT(r.width, 0);
    } else {
      EXPECT_FALSE(r);
      EXPECT_NE(std::string(SDL_GetError()).find(c.why), std::string::npos) << SDL_GetError();
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    }
  }
}

// A drawing of far other proportions than its box is fitted to what the box can show: a
// 10 x 20000 picture across a whole 8192-pixel window, or a 20000 x 10 one, is drawn in a
// few hundred megabytes at most, not the gigabytes its own proportions would ask for.
TEST(DesktopPictureLimits, APictureOfFarOtherProportionsIsFittedToItsBox) {
  auto svg = [](int w, int h) {
    return Bytes("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                 std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                 "\" fill=\"#3366cc\"/></svg>");
  };
  struct Case {
    int drawingW, drawingH, boxW, boxH;
    bool covered;  // false: the drawing's thin side comes to less than a pixel, and is faint
  };
  for (Case c : {Case{10, 20000, 1920, 1080, true}, Case{20000, 10, 1920, 1080, true},
                 Case{10, 20000, 8192, 4608, true}, Case{20000, 10, 8192, 4608, true},
                 Case{10, 20000, 124, 124, false}, Case{20000, 10, 1, 8192, false}}) {
    SCOPED_TRACE(std::to_string(c.drawingW) + "x" + std::to_string(c.drawingH) + " in " + std::to_string(c.boxW) +
                 "x" + std::to_string(c.boxH));
    sdl::Raster r = sdl::Rasterise(svg(c.drawingW, c.drawingH), true, c.boxW, c.boxH);
    ASSERT_TRUE(r) << SDL_GetError();
    EXPECT_EQ(r.width, c.boxW);
    EXPECT_EQ(r.height, c.boxH);
    if (!c.covered) continue;
    // Filled with the drawing's colour: it was drawn, then stretched, not left empty.
    auto* middle = static_cast<const Uint8*>(r.pixels) + static_cast<size_t>(r.height / 2) * r.pitch + (r.width / 2) * 4;
    Uint32 pixel;
    std::memcpy(&pixel, middle, 4);
    EXPECT_EQ(pixel >> 24, 0xffu) << std::hex << pixel;
  }
}

// The drawing thread reports what it cannot draw and lets go of everything it used for it
// (the sanitizer build fails on a leak at exit).
TEST(DesktopPictureLimits, TheDrawingThreadReportsAPictureItCannotDraw) {
  auto garbage = std::make_shared<const std::vector<char>>(Bytes("<svg><g/></svg>"));
  auto busy = std::make_shared<const std::vector<char>>(Art("busy.svg"));
  std::vector<sdl::RasterWorker::Done> done;
  {
    sdl::RasterWorker worker;
    worker.Request({"broken.svg", 64, 64, garbage});
    worker.Request({"busy.svg", 8192, 8192, busy});
    for (int i = 0; i < 500 && worker.pending() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    done = worker.TakeFinished();
  }
  ASSERT_EQ(done.size(), 2u);
  for (auto& d : done) EXPECT_FALSE(d.raster) << d.job.file;
}

TEST(DesktopTextPainter, ATextThatCannotBeRenderedIsNotTriedEveryFrame) {
  sdl::Libraries libraries(/*offscreen=*/true, /*accelerated=*/false);
  sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(renderer, nullptr);
  {
    sdl::TextPainter painter(renderer, sdl::kFallbackFont);
    ASSERT_TRUE(painter.hasFont());
    // Nothing visible to render: SDL_ttf gives no surface for it.
    for (int frame = 0; frame < 120; ++frame) {
      EXPECT_FALSE(painter.CallFor("   ", Rect{0, 0, 300, 100}, 24, Color{1, 1, 1, 1}, TextAlign::Center, 0));
      painter.NextFrame();
    }
    EXPECT_EQ(painter.renders(), 1);
    EXPECT_TRUE(painter.CallFor("door", Rect{0, 0, 300, 100}, 24, Color{1, 1, 1, 1}, TextAlign::Center, 0));
    EXPECT_TRUE(painter.CallFor("door", Rect{0, 0, 300, 100}, 24, Color{1, 1, 1, 1}, TextAlign::Center, 0));
    EXPECT_EQ(painter.renders(), 2);
  }
  SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace escape::test

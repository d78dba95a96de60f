// Pictures kept between starts: read back exactly as drawn, only for the same art at the
// same size, never from a damaged file, within their budget on disk; and a game started
// again shows the same frame from them.

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include "desktop_support.h"
#include "platform/sdl/picture_store.h"

namespace escape::test {
namespace {

namespace fs = std::filesystem;

// Small art with a half-transparent circle, so that blended colours are compared as well as plain
// ones. Changing one digit of the fill gives different bytes of the same length.
std::vector<char> Svg(const std::string& fill) {
  std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 20\" width=\"40\" height=\"20\">"
                     "<rect width=\"40\" height=\"20\" fill=\"" + fill + "\"/><circle cx=\"10\" cy=\"10\" r=\"6\" fill=\"#fff\" fill-opacity=\"0.5\"/></svg>";
  return std::vector<char>(text.begin(), text.end());
}

// Rasterises art into the shared form that Save takes. A failed drawing still gives a non-null
// pointer, so test the raster itself, as in *drawn, and not the pointer.
std::shared_ptr<const sdl::Raster> Drawn(const std::vector<char>& svg, int w, int h) {
  return std::make_shared<const sdl::Raster>(sdl::Rasterise(svg, true, w, h));
}

// Reads a kept picture into tightly packed rows: the pitch passed is exactly width times 4 bytes.
std::vector<std::uint32_t> Read(sdl::PictureStore::Kept& kept) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(kept.width()) * kept.height());
  EXPECT_TRUE(kept.ReadInto(pixels.data(), kept.width() * 4));
  return pixels;
}

// Copies row by row, stepping by the pitch, so any padding at the end of a row is left out and the
// result compares directly with what Read returns.
std::vector<std::uint32_t> PixelsOf(const sdl::Raster& r) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < r.height; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(r.pixels) + static_cast<size_t>(y) * r.pitch);
    pixels.insert(pixels.end(), row, row + r.width);
  }
  return pixels;
}

TEST(DesktopPictureStore, KeepsAPictureForTheSameArtAtTheSameSizeOnly) {
  TempDir dir;
  std::string folder = dir.File("pictures");  // made when the first picture is kept
  auto red = Svg("#c00000");
  auto drawn = Drawn(red, 80, 40);
  ASSERT_TRUE(*drawn);
  {
    // The inner scope ends this store without a Flush, so the picture found afterwards shows that
    // its destructor finishes pending writes.
    sdl::PictureStore store(folder);
    EXPECT_FALSE(store.Open(red, 80, 40));
    store.Save(red, 80, 40, drawn);
  }  // written before the store goes, as when the game quits after its first frame
  // A second store on the same folder shares no memory with the first, so what it opens comes from
  // disk.
  sdl::PictureStore store(folder);
  auto kept = store.Open(red, 80, 40);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width(), drawn->width);
  EXPECT_EQ(kept->height(), drawn->height);
  EXPECT_EQ(kept->opaque(), drawn->opaque);
  EXPECT_EQ(Read(*kept), PixelsOf(*drawn));
  EXPECT_FALSE(store.Open(red, 81, 40)) << "another size is drawn afresh";
  // Same size and one digit apart in the fill: a kept picture is matched by the content of its
  // art.
  EXPECT_FALSE(store.Open(Svg("#c00001"), 80, 40)) << "changed art is drawn afresh";
  EXPECT_FALSE(sdl::PictureStore("").Open(red, 80, 40)) << "no folder keeps nothing";
}

TEST(DesktopPictureStore, ADamagedFileIsNotUsedAndGoes) {
  TempDir dir;
  auto svg = Svg("#00a000");
  sdl::PictureStore store(dir.path().string());
  // Saved once up front just to learn which file the store writes. Later saves of the same art and
  // size go to the same path, so the damages can all refer to it.
  store.Save(svg, 80, 40, Drawn(svg, 80, 40));
  store.Flush();
  ASSERT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  fs::path file = fs::directory_iterator(dir.path())->path();
  struct Damage {
    const char* what;
    std::function<void()> apply;
  };
  const Damage damages[] = {
      {"cut short", [&] { fs::resize_file(file, fs::file_size(file) - 1); }},
      {"not a picture", [&] { WriteFile(file.string(), std::string(sdl::PictureStore::kHeaderBytes + 80 * 40 * 4, 'x')); }},
      {"empty", [&] { WriteFile(file.string(), ""); }},
      // Whole and sound but for a size far past its box: it must not make the game hold more.
      {"larger than its box", [&] {
         std::string bytes = ReadFile(file.string());
         std::int32_t width = 2000;
         std::memcpy(bytes.data() + 8, &width, sizeof width);  // after the magic and the version
         // Grown to match the claimed width, 2000 * 40 * 4 = 320000 bytes after the header, so the
         // length agrees with the header and only the 80 x 40 box asked for can rule it out.
         bytes.resize(sdl::PictureStore::kHeaderBytes + static_cast<size_t>(width) * 40 * 4);
         WriteFile(file.string(), bytes);
       }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    // Saved anew each round, since the refused Open of the round before removed the file.
    store.Save(svg, 80, 40, Drawn(svg, 80, 40));
    // The write has to be finished before the damage is done; otherwise the file might not be
    // there yet, or the sound picture might land on top of the damage.
    store.Flush();
    d.apply();
    EXPECT_FALSE(store.Open(svg, 80, 40));
    EXPECT_FALSE(fs::exists(file)) << "drawn and kept afresh next time";
  }
}

TEST(DesktopPictureStore, TheLeastRecentlyUsedGoBeyondTheBudget) {
  TempDir dir;
  auto a = Svg("#000001"), b = Svg("#000002"), c = Svg("#000003");
  // The size of one kept file: the header and 80 * 40 pixels of 4 bytes. A budget of twice that
  // holds two pictures, so a third must push one out.
  std::uintmax_t one = sdl::PictureStore::kHeaderBytes + 80 * 40 * 4;
  sdl::PictureStore store(dir.path().string(), 2 * one);
  store.Save(a, 80, 40, Drawn(a, 80, 40));
  store.Save(b, 80, 40, Drawn(b, 80, 40));
  store.Flush();
  // Used again later than b, a stays when c comes.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Opening and reading count as use. Without this a would be the oldest of the three and would go
  // in place of b; the pauses on either side keep the moments of use apart.
  auto kept = store.Open(a, 80, 40);
  ASSERT_TRUE(kept);
  Read(*kept);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  store.Save(c, 80, 40, Drawn(c, 80, 40));
  store.Flush();
  EXPECT_TRUE(store.Open(a, 80, 40));
  EXPECT_FALSE(store.Open(b, 80, 40));
  EXPECT_TRUE(store.Open(c, 80, 40));
}

TEST(DesktopPictureStore, AGameStartedAgainShowsTheSameFrameFromWhatItKept) {
  TempDir dir;
  // Plays one whole run of the game. The process state is reset first, so the pictures folder is
  // what the second run inherits. The game is destroyed on return, after its frame is captured.
  auto start = [&] {
    ResetProcessState();
    DesktopOptions o;
    o.headless = true;
    o.prefsPath = "";
    o.assetRoot = FixtureRoot();
    o.pictureStore = dir.File("pictures");
    auto game = std::make_unique<DesktopGame>(o);
    EXPECT_EQ(game->engine().LoadSceneNow("SdlPixels"), "");
    game->Frame();
    return game->backend().Capture();
  };
  Pixels first = start();
  ASSERT_TRUE(fs::is_directory(dir.File("pictures")));
  // Makes sure the first run left something on disk; with an empty folder, the second run would
  // match merely by drawing everything again.
  EXPECT_GT(std::distance(fs::directory_iterator(dir.File("pictures")), fs::directory_iterator()), 0);
  Pixels again = start();
  ASSERT_EQ(again.width, first.width);
  EXPECT_TRUE(again.data == first.data);
}

}  // namespace
}  // namespace escape::test

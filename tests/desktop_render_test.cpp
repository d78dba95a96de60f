// The desktop back end draws what the engine lays out: pictures where the scene puts
// them, turned the right way, tinted, with black bars outside the camera's viewport,
// Japanese text, the banner on top and the debug overlay's outlines.

#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "desktop_support.h"
#include "platform/sdl/font_choice.h"
#include "platform/house_banner.h"

namespace escape::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255}, kBackdrop{64, 64, 64, 255};

TEST(DesktopRender, PicturesStandWhereTheSceneLaysThemOut) {
  auto game = StartDesktop("SdlPixels");
  Engine& e = game->engine();
  Pixels p = game->backend().Capture();
  ASSERT_EQ(p.width, 1280);
  ASSERT_EQ(p.height, 720);

  auto [rx, ry] = PixelOf(e, "World/red");
  EXPECT_PRED2(Close, p.At(rx, ry), kRed);
  EXPECT_PRED2(Close, p.At(rx - 70, ry - 70), kRed) << "the picture fills its 144 px box";
  EXPECT_PRED2(Close, p.At(rx - 76, ry), kBackdrop) << "and ends at its edge";
  EXPECT_PRED2(Close, p.At(20, 700), kBackdrop);

  // Turned a quarter counter-clockwise, the picture's left half (green) faces down.
  auto [hx, hy] = PixelOf(e, "World/halves");
  EXPECT_PRED2(Close, p.At(hx, hy - 40), kBlue);
  EXPECT_PRED2(Close, p.At(hx, hy + 40), kGreen);

  // A square drawing in a 4:1 box is stretched to fill it, not centred or cropped.
  auto [sx, sy] = PixelOf(e, "World/stretched");
  for (int dx : {-137, 0, 137}) EXPECT_PRED2(Close, p.At(sx + dx, sy - 30), kWhite) << dx;

  // PNG pictures are scaled to their box.
  auto [px, py] = PixelOf(e, "World/photo");
  for (int d : {-70, 0, 70}) EXPECT_PRED2(Close, p.At(px + d, py + d), (Rgba{255, 0, 255, 255})) << d;
  EXPECT_PRED2(Close, p.At(px + 76, py), kBackdrop);

  // Without a picture, a sprite is a box of its tint.
  auto [bx, by] = PixelOf(e, "World/plain");
  EXPECT_PRED2(Close, p.At(bx, by), kBlue);
}

TEST(DesktopRender, ATapThatChangesNothingIsAnsweredWithARingWhereItLanded) {
  ResetProcessState();
  DesktopOptions o;
  o.headless = true;
  o.assetRoot = AssetRoot();
  DesktopGame game(o);
  ASSERT_EQ(game.engine().LoadSceneNow("Room11"), "");
  game.Frame();
  // The room's first line goes at the first tap, which is then answered by that change.
  game.Tap(640, 216);
  for (int i = 0; i < 40; ++i) game.Frame();
  auto ringBand = [](const Pixels& p) {
    std::vector<Rgba> band;
    for (int dx = -30; dx <= 30; dx += 3) band.push_back(p.At(640 + dx, 216));
    return band;
  };
  const auto before = ringBand(game.backend().Capture());
  game.Tap(640, 216);  // the bare wall above the switch box
  for (int i = 0; i < 6; ++i) game.Frame();
  EXPECT_NE(ringBand(game.backend().Capture()), before) << "a ring shows where the tap landed";
  for (int i = 0; i < 30; ++i) game.Frame();
  EXPECT_EQ(ringBand(game.backend().Capture()), before) << "and fades away";
}

TEST(DesktopRender, AButtonHeldDownShowsItIsPressedUntilTheFingerLifts) {
  ResetProcessState();
  DesktopOptions o;
  o.headless = true;
  o.assetRoot = AssetRoot();
  DesktopGame game(o);
  ASSERT_EQ(game.engine().LoadSceneNow("Room11"), "");
  game.Frame();
  auto [x, y] = PixelOf(game.engine(), "move/main/right");
  auto brightness = [&, x = x, y = y] {
    Pixels p = game.backend().Capture();
    int sum = 0;
    for (int d = -24; d <= 24; d += 4) sum += p.At(x + d, y).r + p.At(x + d, y).g + p.At(x + d, y).b;
    return sum;
  };
  const int up = brightness();
  game.backend().PushPress(Pointer::Finger, x, y);
  game.Frame();
  EXPECT_LT(brightness(), up) << "a shadow under the finger";
  game.backend().PushRelease(Pointer::Finger, x + 300, y);  // slid off: no tap
  game.Frame();
  EXPECT_EQ(brightness(), up);
}

TEST(DesktopRender, DimmedSlotIsDrawnAtHalfBrightness) {
  auto game = StartDesktop("SdlPixels");
  Pixels p = game->backend().Capture();
  auto [lx, ly] = PixelOf(game->engine(), "Canvas/slot_lit");
  auto [dx, dy] = PixelOf(game->engine(), "Canvas/slot_dim");
  Rgba lit = p.At(lx, ly), dim = p.At(dx, dy);
  EXPECT_PRED2(Close, lit, kWhite);
  EXPECT_PRED2(Close, dim, (Rgba{128, 128, 128, 255}));

  // The tint follows the component from frame to frame.
  game->engine().FindObject("Canvas/slot_dim")->Find<UIImage>()->tint = Color{1, 1, 1, 1};
  p = game->backend().Capture();
  EXPECT_PRED2(Close, p.At(dx, dy), kWhite);
}

// A wall dimmed by a translucent picture over the whole screen is blended once and kept;
// what is kept must follow the dimming as it changes, and leave what is drawn above alone.
TEST(DesktopRender, ADimmedWallFollowsItsDimming) {
  auto game = StartDesktop("SdlDusk");
  Engine& e = game->engine();
  SceneObject* dusk = e.FindObject("World/dusk");
  Sprite* dimming = dusk->Find<Sprite>();
  auto [lx, ly] = PixelOf(e, "World/lamp");
  const Rgba dim{128, 0, 0, 255}, quarter{191, 0, 0, 255};
  struct Step {
    const char* what;
    std::function<void()> change;
    Rgba wall;
  };
  const Step steps[] = {
      {"dimmed", [] {}, dim},
      {"drawn again as it was", [] {}, dim},
      {"dimmed by half as much", [&] { dimming->tint.a = 0.5f; }, quarter},
      {"not dimmed", [&] { dusk->Hide(); }, kRed},
      {"dimmed again", [&] { dusk->Show(), dimming->tint.a = 1; }, dim},
  };
  for (const Step& step : steps) {
    step.change();
    Pixels p = game->backend().Capture();
    EXPECT_PRED2(Close, p.At(20, 20), step.wall) << step.what;
    EXPECT_PRED2(Close, p.At(1260, 700), step.wall) << step.what;
    EXPECT_PRED2(Close, p.At(lx, ly), kWhite) << step.what;
  }
}

// Screens wider than 16:9 get bars left and right, taller ones above and below; the
// scene moves inside the viewport with them.
TEST(DesktopRender, BlackBarsOutsideTheViewport) {
  struct Case {
    int w, h;
  };
  for (Case c : {Case{1680, 720}, Case{960, 720}, Case{1280, 720}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    auto game = StartDesktop("SdlPixels", c.w, c.h);
    Rect vp = Letterbox(c.w, c.h);
    game->engine().MainCamera()->viewport = vp;
    Pixels p = game->backend().Capture();
    int left = static_cast<int>(std::lround(vp.x * c.w)), top = static_cast<int>(std::lround(vp.y * c.h));
    int right = static_cast<int>(std::lround((vp.x + vp.w) * c.w)),
        bottom = static_cast<int>(std::lround((vp.y + vp.h) * c.h));
    int midX = (left + right) / 2, midY = bottom - 10;  // below the pictures, on the backdrop
    EXPECT_PRED2(Close, p.At(left + 2, midY), kBackdrop);
    EXPECT_PRED2(Close, p.At(right - 3, midY), kBackdrop);
    EXPECT_PRED2(Close, p.At(5, top + 5), left > 5 ? kBlack : kBackdrop);
    if (left > 0) {
      EXPECT_EQ(p.At(left - 3, midY), kBlack);
      EXPECT_EQ(p.At(right + 2, midY), kBlack);
      EXPECT_EQ(p.At(0, midY), kBlack);
      EXPECT_EQ(p.At(c.w - 1, midY), kBlack);
    }
    if (top > 0) {
      EXPECT_EQ(p.At(midX, top - 3), kBlack);
      EXPECT_EQ(p.At(midX, bottom + 2), kBlack);
      EXPECT_EQ(p.At(midX, 0), kBlack);
      EXPECT_EQ(p.At(midX, c.h - 1), kBlack);
      EXPECT_PRED2(Close, p.At(midX, top + 2), kBackdrop);
    }
    auto [rx, ry] = PixelOf(game->engine(), "World/red");
    EXPECT_PRED2(Close, p.At(rx, ry), kRed);
  }
}

int Differing(const Pixels& a, const Pixels& b, Rect box) {
  int n = 0;
  for (int y = static_cast<int>(box.y); y < box.y + box.h; ++y)
    for (int x = static_cast<int>(box.x); x < box.x + box.w; ++x) n += !Near(a.At(x, y), b.At(x, y), 8);
  return n;
}

int Inked(const Pixels& p, Rect box) {
  int n = 0;
  for (int y = static_cast<int>(box.y); y < box.y + box.h; ++y)
    for (int x = static_cast<int>(box.x); x < box.x + box.w; ++x) n += !Near(p.At(x, y), kBackdrop, 8);
  return n;
}

// Japanese glyphs come out of the font: the text box is inked, and two different words
// ink it differently (a font without the glyphs draws the same empty boxes for both).
TEST(DesktopRender, JapaneseTextIsDrawnWhenTheLanguageIsJapanese) {
  auto game = StartDesktop("SdlPixels", 1280, 720, "ja");
  ASSERT_EQ(game->engine().device()->SystemLanguage(), "ja");
  auto [cx, cy] = PixelOf(game->engine(), "Canvas/label");
  Rect box{cx - 300.0f, cy - 40.0f, 600, 80};
  Pixels escape = game->backend().Capture();
  EXPECT_GT(Inked(escape, box), 2000);

  Text* label = game->engine().FindObject("Canvas/label")->Find<Text>();
  label->SetText("部屋を出る");
  Pixels leave = game->backend().Capture();
  EXPECT_GT(Inked(leave, box), 2000);
  EXPECT_GT(Differing(escape, leave, box), 1000);

  label->SetText("");
  EXPECT_EQ(Inked(game->backend().Capture(), box), 0);
}

// A picture is rendered again when the size it stands at changes, and the pictures of
// views out of sight are drawn ahead, ready when the camera arrives.
TEST(DesktopRender, PicturesFollowTheirSizeAndOtherViewsAreDrawnAhead) {
  auto game = StartDesktop("SdlPixels");
  sdl::Backend& backend = game->backend();
  EXPECT_TRUE(backend.PictureReady("sdl/halves.svg", 144, 72));
  SceneObject* halves = game->engine().FindObject("World/halves");
  halves->size = Vec2{4, 2};
  Pixels p = backend.Capture();
  EXPECT_TRUE(backend.PictureReady("sdl/halves.svg", 288, 144));
  auto [hx, hy] = PixelOf(game->engine(), "World/halves");
  EXPECT_PRED2(Close, p.At(hx, hy - 140), kBlue);
  EXPECT_PRED2(Close, p.At(hx, hy + 140), kGreen);

  // The next view, 20 units to the right, holds a 288 px picture.
  // Given time enough for a machine busy with other work (a loaded one took over 1.2 s).
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!backend.PictureReady("sdl/red.svg", 288, 288) && std::chrono::steady_clock::now() < giveUp) {
    game->Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(backend.PictureReady("sdl/red.svg", 288, 288)) << "drawn before the camera got there";
  game->engine().MainCamera()->MoveBy(20, 0);
  p = backend.Capture();
  EXPECT_PRED2(Close, p.At(640, 360), kRed);
  EXPECT_PRED2(Close, p.At(640 - 140, 360 - 140), kRed);
  EXPECT_EQ(p.At(640 - 150, 360), kBlack) << "the view has nothing else in it";
}

// A scene that is left takes its pictures with it; the next scene's stay.
TEST(DesktopRender, LeavingASceneLetsGoOfItsPictures) {
  auto game = StartDesktop("SdlPixels");
  sdl::Backend& backend = game->backend();
  ASSERT_TRUE(backend.PictureReady("sdl/halves.svg", 144, 72));
  ASSERT_EQ(game->engine().LoadSceneNow("TestRoom"), "");
  game->Frame();
  EXPECT_FALSE(backend.PictureReady("sdl/halves.svg", 144, 72));
  ASSERT_EQ(game->engine().LoadSceneNow("SdlPixels"), "");
  game->Frame();
  game->Frame();
  EXPECT_TRUE(backend.PictureReady("sdl/halves.svg", 144, 72));
}

// settings.json may name the font, beside the assets or anywhere; a font that is not
// there is reported and the system's Japanese font serves instead.
TEST(DesktopRender, TheFontSettingChoosesTheFont) {
  TempDir assets;
  std::filesystem::create_directories(assets.path() / "fonts");
  WriteFile(assets.File("fonts/own.ttf"), "font bytes");
  struct Case {
    std::string setting;
    std::string chosen;
    bool reported;
  };
  const std::vector<Case> cases = {
      {"", sdl::kFallbackFont, false},
      {"fonts/own.ttf", assets.File("fonts/own.ttf"), false},
      {assets.File("fonts/own.ttf"), assets.File("fonts/own.ttf"), false},
      {"fonts/gone.ttf", sdl::kFallbackFont, true},
      {"fonts", sdl::kFallbackFont, true},
  };
  for (const Case& c : cases) {
    Settings settings;
    if (!c.setting.empty()) settings.Set("font", c.setting);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(sdl::ChooseFont(settings, assets.path().string()), c.chosen) << c.setting;
    EXPECT_EQ(!::testing::internal::GetCapturedStderr().empty(), c.reported) << c.setting;
  }
}

TEST(DesktopBanner, HeightFollowsTheScreen) {
  struct Case {
    int w, h, expected;
  };
  for (Case c : {Case{640, 360, 50}, Case{360, 640, 50}, Case{800, 480, 60}, Case{1280, 720, 90}, Case{2340, 1080, 90},
                 Case{300, 200, 30}}) {
    EXPECT_EQ(HouseBanner::HeightFor(c.w, c.h), c.expected) << c.w << "x" << c.h;
  }
}

// The banner spans the top of the window, over the scene, once the game asks for it.
TEST(DesktopBanner, HouseBannerCoversTheTopOnceRequested) {
  auto game = StartDesktop("SdlPixels", 960, 720);
  game->engine().MainCamera()->viewport = Letterbox(960, 720);  // bars above and below
  auto& banner = game->backend().banner();
  Pixels before = game->backend().Capture();
  EXPECT_EQ(before.At(480, 3), kBlack);
  EXPECT_TRUE(banner.Area(960, 720).w == 0);

  game->engine().banner()->ShowBanner(
      BannerRequest{"house-unit-1", BannerSize::AdaptiveFullWidth, BannerPosition::Top, AdRequest{}});
  EXPECT_EQ(banner.adUnitId(), "house-unit-1");
  int height = HouseBanner::HeightFor(960, 720);
  Pixels after = game->backend().Capture();
  for (int x : {0, 480, 959}) {
    EXPECT_NE(after.At(x, 3), kBlack) << x;
    EXPECT_NE(after.At(x, height - 3), before.At(x, height - 3)) << x;
  }
  EXPECT_EQ(after.At(480, height + 2), before.At(480, height + 2)) << "nothing below the banner changes";
  // A strip with something on it, not an empty box.
  std::set<std::tuple<int, int, int>> colours;
  for (int x = 0; x < 960; x += 3)
    for (int y = 0; y < height; y += 3) colours.insert({after.At(x, y).r, after.At(x, y).g, after.At(x, y).b});
  EXPECT_GT(colours.size(), 4u);
}

TEST(DesktopDebugOverlay, MarksExactlyWhatWouldTakeATap) {
  auto game = StartDesktop("SdlPixels");
  auto marks = DebugOverlay::Marks(game->engine(), 1280, 720);
  std::map<std::string, DebugOverlay::Mark> byPath;
  for (auto& m : marks) byPath.emplace(m.label, m);
  // Not the hidden collider, the switched-off one, the image that takes no taps or the
  // image on the canvas that takes none.
  std::set<std::string> paths;
  for (auto& [path, m] : byPath) paths.insert(path);
  EXPECT_EQ(paths, (std::set<std::string>{"World/red", "World/plain", "Canvas/slot_lit"}));

  EXPECT_EQ(byPath.at("Canvas/slot_lit").fields, "Item itemnumber=3");
  EXPECT_TRUE(byPath.at("Canvas/slot_lit").onCanvas);
  const auto& red = byPath.at("World/red");
  EXPECT_FALSE(red.onCanvas);
  ASSERT_EQ(red.outline.size(), 4u);
  float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (Vec2 v : red.outline) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  EXPECT_NEAR(minX, 136, 0.5);
  EXPECT_NEAR(maxX, 280, 0.5);
  EXPECT_NEAR(minY, 108, 0.5);
  EXPECT_NEAR(maxY, 252, 0.5);

  for (auto& [path, m] : byPath) EXPECT_TRUE(m.reachable) << path;

  // A panel laid over a hotspot shields it: still marked, but as out of reach.
  SceneObject& shield = game->engine().FindObject("Canvas")->AddChild("shield");
  shield.Add<UIImage>();
  shield.position = Vec2{-6 * 108, 2.5f * 108};  // over World/red, in reference pixels
  shield.size = Vec2{400, 400};
  for (auto& m : DebugOverlay::Marks(game->engine(), 1280, 720))
    if (m.label == "World/red" || m.label == "Canvas/shield") {
      EXPECT_EQ(m.reachable, m.label == "Canvas/shield");
    }

  // Hiding a hotspot takes it off the overlay, and so does moving it out of sight.
  game->engine().FindObject("World/red")->Hide();
  game->engine().FindObject("World/plain")->position.x += 20;
  for (auto& m : DebugOverlay::Marks(game->engine(), 1280, 720)) {
    EXPECT_NE(m.label, "World/red");
    EXPECT_NE(m.label, "World/plain");
  }
}

TEST(DesktopDebugOverlay, DrawsOutlinesOnlyWhenShown) {
  auto game = StartDesktop("SdlPixels");
  auto [rx, ry] = PixelOf(game->engine(), "World/red");
  EXPECT_PRED2(Close, game->backend().Capture().At(136, ry), kRed);
  game->backend().overlay().Toggle();
  Pixels p = game->backend().Capture();
  EXPECT_FALSE(Near(p.At(136, ry), kRed, 40)) << "the left edge of the collider is outlined";
  EXPECT_PRED2(Close, p.At(rx, ry + 30), kRed) << "inside stays as drawn";
}

// The window keeps what it shows until something changes: what the scene, the banner or
// the overlay would draw, or a screen that lost its picture.
TEST(DesktopRender, AStillFrameIsNotDrawnAgain) {
  auto game = StartDesktop("SdlPixels");
  sdl::Backend& backend = game->backend();
  auto* red = game->engine().FindObject("World/red")->Find<Sprite>();
  struct Case {
    std::string name;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"a tint", [&] { red->tint.g = 0.5f; }},
      {"the overlay", [&] { backend.overlay().Toggle(); }},
      {"the banner", [&] { backend.banner().ShowBanner(BannerRequest{"test", {}, {}, {}}); }},
      {"a lost picture", [&] { backend.Invalidate(); }},
  };
  EXPECT_FALSE(backend.Present()) << "the first frame is on screen already";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_TRUE(backend.Present());
    EXPECT_FALSE(backend.Present());
  }
}

}  // namespace
}  // namespace escape::test

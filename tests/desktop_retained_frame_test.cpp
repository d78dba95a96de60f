// A frame drawn from the copy of what it shares with the frame before must show exactly
// the pixels of the same frame drawn call by call, whatever changed between the two.

#include <functional>

#include "app/game.h"
#include "desktop_support.h"
#include "framework/slot_rule.h"
#include "platform/sdl/renderer.h"
#include "shell/flag_manager.h"
#include "shell/scene_flow.h"

namespace escape::test {
namespace {

// The frame on screen now, drawn as the game draws it, and the same frame drawn call by
// call; the copy is left as the first one left it.
struct Drawn {
  Pixels retained, reference;
  size_t fromCopy = 0;
};
Drawn DrawBothWays(sdl::Backend& backend) {
  Drawn d;
  d.retained = backend.Capture();
  d.fromCopy = backend.renderer().retained().callsFromCopy();
  backend.renderer().RetainFrames(false);
  d.reference = backend.Capture();
  backend.renderer().RetainFrames(true);
  return d;
}

size_t PixelsApart(const Pixels& a, const Pixels& b) {
  if (a.width != b.width || a.height != b.height) return a.data.size() + b.data.size();
  size_t apart = 0;
  for (size_t i = 0; i < a.data.size(); ++i) apart += a.data[i] != b.data[i];
  return apart;
}

TEST(DesktopRetainedFrame, EachChangeLooksAsIfDrawnCallByCall) {
  auto game = StartDesktop("SdlPixels");
  Engine& e = game->engine();
  sdl::Backend& backend = game->backend();
  auto sprite = [&](const char* path) { return e.FindObject(path)->Find<Sprite>(); };
  auto image = [&](const char* path) { return e.FindObject(path)->Find<UIImage>(); };
  struct Step {
    const char* what;
    std::function<void()> change;
    bool fromCopy;  // what it shares with the frame before is worth a copy
  };
  std::string error;
  const Step steps[] = {
      {"the first frame drawn again", [] {}, true},
      {"a slot lit, high in the drawing order", [&] { image("Canvas/slot_dim")->tint = Color{1, 1, 1, 1}; }, true},
      {"the label written anew", [&] { e.FindObject("Canvas/label")->Find<Text>()->text = "changed"; }, true},
      {"the picture under the rest tinted", [&] { sprite("World/red")->tint.g = 0.5f; }, false},
      {"a turned picture turned further", [&] { e.FindObject("World/halves")->rotation += 30; }, true},
      {"a scaled picture hidden from the middle", [&] { e.FindObject("World/photo")->Hide(); }, true},
      {"drawn again as it was, once more", [] {}, true},
      {"the last text gone", [&] { e.FindObject("Canvas/label")->Hide(); }, true},
      {"outlines over everything", [&] { backend.overlay().Toggle(); }, true},
      {"a smaller window", [&] { ASSERT_TRUE(backend.Resize(960, 540, error)) << error; }, false},
      {"the slot dimmed again", [&] { image("Canvas/slot_dim")->tint = Color{0.5f, 0.5f, 0.5f, 1}; }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    e.Step(1.0 / 60);
    Drawn d = DrawBothWays(backend);
    EXPECT_EQ(PixelsApart(d.retained, d.reference), 0u);
    EXPECT_EQ(d.fromCopy > 0, step.fromCopy) << d.fromCopy << " calls from the copy";
  }
}

// The camera arriving at each view, then the bar's first item selected and let go, in
// every shipped room: the frames a player sees most.
// The reference draws every picture as the engine asked for it: none flattened with the
// one over it, none copied in the screen's format. Each room is walked on the whole
// screen, then beside a banner, where its views stand inside bars (arrivals only).
TEST(DesktopRetainedFrame, EveryViewOfEveryRoomLooksAsIfDrawnCallByCall) {
  for (bool banner : {false, true})
  for (const std::string& room : SceneNames(AssetRoot())) {
    if (!IsRoomScene(room)) continue;
    SCOPED_TRACE(room + (banner ? " beside a banner" : ""));
    ResetProcessState();
    DesktopOptions o;
    o.headless = true;
    o.assetRoot = AssetRoot();
    DesktopGame game(o);
    ASSERT_EQ(game.engine().LoadSceneNow(room), "");
    if (banner)
      game.engine().banner()->ShowBanner(
          BannerRequest{"test", BannerSize::AdaptiveFullWidth, BannerPosition::Top, {}});
    game.Frame();
    Engine& e = game.engine();
    const SlotRule* bar = e.FindComponent<SlotRule>();
    ASSERT_TRUE(bar && !bar->table().empty() && !bar->table()[0].items.empty()) << "a bar with an item";
    const int item = bar->table()[0].items[0];
    std::vector<std::string> views;
    for (const auto& root : e.roots())
      if (root->name().rfind("view_", 0) == 0) views.push_back(root->name());
    for (const std::string& view : views) {
      SCOPED_TRACE(view);
      e.FindObject("Main Camera")->position = e.FindObject(view)->position;
      e.Step(1.0 / 60);
      Drawn arrived = DrawBothWays(game.backend());
      EXPECT_EQ(PixelsApart(arrived.retained, arrived.reference), 0u) << "arrived";
      if (banner) continue;
      for (const char* what : {"selected", "let go"}) {
        Flags(e)[item] = !Flags(e)[item];
        e.Step(1.0 / 60);
        Drawn d = DrawBothWays(game.backend());
        EXPECT_EQ(PixelsApart(d.retained, d.reference), 0u) << what;
        EXPECT_GT(d.fromCopy, 0u) << what;
      }
    }
  }
}

}  // namespace
}  // namespace escape::test

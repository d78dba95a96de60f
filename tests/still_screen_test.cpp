// A still screen is not drawn again: a frame's signature changes with anything it shows,
// the engine tells how long nothing will change of itself, and the frame loop sleeps on
// that instead of drawing the same picture again.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "app/component_types.h"
#include "app/hosted_game.h"
#include "platform/engine.h"
#include "platform/frame_signature.h"
#include "platform/headless_host.h"
#include "test_support.h"

namespace escape {
namespace {

// A lamp that lights up two seconds after it is tapped.
class Lamp : public Component {
 public:
  static constexpr std::string_view kType = "Lamp";
  void OnTap() override {
    tappedAt = engine().time();
    StartSequence(LightLater());
  }
  Sequence LightLater() {
    co_await Wait(2);
    object().Find<Sprite>()->tint = Color{1, 0, 0, 1};
    litAt = engine().time();
  }
  double tappedAt = -1;
  double litAt = -1;
};

// A camera, a lamp in the world, and a canvas with a picture and a text.
struct Scene {
  SceneObject* lamp;
  SceneObject* icon;
  Text* label;

  explicit Scene(Engine& engine) {
    engine.CreateObject("Main Camera").Add<Camera>();
    lamp = &engine.CreateObject("lamp");
    lamp->size = {2, 2};
    lamp->Add<Sprite>();
    lamp->Add<BoxCollider2D>();
    lamp->Add<Lamp>();
    SceneObject& canvas = engine.CreateObject("Canvas");
    canvas.Add<Canvas>();
    icon = &canvas.AddChild("icon");
    icon->position = {600, 300};
    icon->size = {100, 100};
    icon->Add<UIImage>().picture.file = "icon.svg";
    SceneObject& text = canvas.AddChild("label");
    text.size = {400, 80};
    label = &text.Add<Text>();
    label->text = "hello";
  }
};

struct StillScreen : ::testing::Test {
  HeadlessDevice device{1280, 720};
  PreferenceStore prefs;
  Engine engine{Platform{nullptr, nullptr, &device, nullptr}, GameComponents(), test::FixtureRoot(), prefs};
  Scene scene{engine};

  std::uint64_t Signature() {
    FrameSignature s;
    engine.Draw(s);
    return s.value();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrameSeconds);
  }
};

TEST_F(StillScreen, TheSignatureChangesWithWhatIsDrawnAndOnlyWithThat) {
  struct Case {
    std::string name;
    std::function<void()> change;
    bool shows;  // whether the change shows on screen
  };
  Sprite* sprite = scene.lamp->Find<Sprite>();
  UIImage* image = scene.icon->Find<UIImage>();
  const std::vector<Case> cases = {
      {"a sprite's tint written directly", [&] { sprite->tint.a = 0.5f; }, true},
      {"an image's tint", [&] { image->tint = Color{0, 1, 0, 1}; }, true},
      {"a tint written again with its own value", [&] { image->tint = image->tint; }, false},
      {"a text", [&] { scene.label->SetText("world"); }, true},
      {"a text's colour", [&] { scene.label->color.r = 1; }, true},
      {"an object turned", [&] { scene.lamp->rotation = 10; }, true},
      {"an object moved", [&] { scene.icon->position.x += 1; }, true},
      {"a picture", [&] { image->picture.file = "other.svg"; }, true},
      {"an object hidden", [&] { scene.icon->Hide(); }, true},
      {"a hidden object moved", [&] { scene.icon->position.x += 1; }, false},
      {"the window resized", [&] { device.SetScreen(1024, 768); }, true},
      {"a frame stepped with nothing to do", [&] { Frames(1); }, false},
      {"a fade begun", [&] { engine.fader().FadeToScene("Nowhere", 1), Frames(2); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::uint64_t before = Signature();
    c.change();
    EXPECT_EQ(Signature() != before, c.shows);
  }
}

TEST_F(StillScreen, TheEngineTellsWhenSomethingWillNextChangeOfItself) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  Frames(1);
  EXPECT_EQ(engine.TimeToNextChange(), kNever);

  Vec2 at = *engine.ScreenPointOf(*scene.lamp);
  engine.QueueTap(at.x, at.y);
  EXPECT_EQ(engine.TimeToNextChange(), 0) << "a tap waits for the next frame";
  Frames(1);
  EXPECT_NEAR(engine.TimeToNextChange(), 2, 1e-9) << "the lamp's wait";
  Frames(60);
  EXPECT_NEAR(engine.TimeToNextChange(), 1, 1e-6);
  Frames(60);
  EXPECT_EQ(engine.TimeToNextChange(), kNever) << "the lamp is lit and its sequence over";
  EXPECT_GT(scene.lamp->Find<Lamp>()->litAt, 0);

  auto& dial = scene.lamp->Add<Animator>();
  dial.trigger1 = "turn";
  dial.degrees1 = 90;
  Frames(1);
  dial.SetTrigger("turn");
  EXPECT_EQ(engine.TimeToNextChange(), 0) << "a dial turning";
  Frames(31);
  EXPECT_EQ(engine.TimeToNextChange(), kNever) << "and it stopped";

  // A picture shown for a while ends on time even once the one that showed it is gone.
  engine.ShowFor(*scene.icon, 0.5);
  scene.lamp->Destroy();
  EXPECT_NEAR(engine.TimeToNextChange(), 0.5, 1e-9) << "a timed showing";
  Frames(29);
  EXPECT_TRUE(scene.icon->IsShown());
  Frames(1);
  EXPECT_FALSE(scene.icon->IsShown());
  EXPECT_EQ(engine.TimeToNextChange(), kNever);

  engine.fader().FadeToScene("Nowhere", 0.2);
  EXPECT_EQ(engine.TimeToNextChange(), 0) << "a fade";
}

// A host on a clock of its own that the test runs: it draws into a signature the way a
// window would, counts what it drew, jumps its clock over waits, and sends a tap and then
// a quit when the loop waits with nothing else to do.
class ClockHost : public HeadlessHost {
 public:
  ClockHost() : HeadlessHost(1280, 720, "en") {}
  void Attach(Engine& engine) override {
    HeadlessHost::Attach(engine);
    engine_ = &engine;
  }
  double Seconds() const override { return clock; }
  bool Present() override {
    ++frames;
    FrameSignature s;
    engine_->Draw(s);
    if (shown_ && *shown_ == s.value()) return false;
    shown_ = s.value();
    ++drawn;
    return true;
  }
  bool realTime() const override { return true; }
  void PaceFrame(double seconds) override {
    clock += seconds;
    if (frames > 1000) device.Quit();  // a loop that never sleeps fails, rather than hangs
  }
  void WaitForInput(double seconds) override {
    waits.push_back(seconds);
    if (std::isfinite(seconds)) {
      clock += seconds;
    } else if (!tapped) {
      clock += 5;  // the player looks for a while, then taps the lamp
      Vec2 at = *engine_->ScreenPointOf(*engine_->FindObject("lamp"));
      PushTap(at.x, at.y);
      tapped = true;
      tapClock = clock;
    } else {
      device.Quit();
    }
  }

  double clock = 100;
  int frames = 0;
  int drawn = 0;
  bool tapped = false;
  double tapClock = 0;
  std::vector<double> waits;

 private:
  Engine* engine_ = nullptr;
  std::optional<std::uint64_t> shown_;
};

TEST(StillScreenLoop, SleepsUntilInputOrTheNextTimedStepInsteadOfDrawing) {
  auto owned = std::make_unique<ClockHost>();
  ClockHost& host = *owned;
  HostedGame game(std::move(owned), "", test::FixtureRoot());
  Scene scene(game.engine());
  game.Play();

  // About 7 s pass on the clock: 5 s still, a tap, 2 s until the lamp lights. Only the
  // first frame and the lamp's show anything new; the tap's frame shows nothing yet, and
  // a drawn frame is followed by one that finds nothing more to show.
  Lamp* lamp = scene.lamp->Find<Lamp>();
  ASSERT_GT(lamp->litAt, 0) << "the lamp never lit";
  EXPECT_EQ(scene.lamp->Find<Sprite>()->tint, (Color{1, 0, 0, 1}));
  EXPECT_LE(host.frames, 6);
  EXPECT_EQ(host.drawn, 2);
  // It waited for input, then for the lamp's two seconds, then for input again.
  ASSERT_EQ(host.waits.size(), 3u);
  EXPECT_TRUE(std::isinf(host.waits[0]));
  EXPECT_NEAR(host.waits[1], 2, 1e-6);
  EXPECT_TRUE(std::isinf(host.waits[2]));
  // The two-second sleep is no stall: the step after it covers all of it, so the lamp
  // lights two seconds after the tap, on the game's time and on the clock.
  EXPECT_NEAR(lamp->litAt - lamp->tappedAt, 2, 1e-6);
  EXPECT_NEAR(host.clock - host.tapClock, 2, 3 * kFrameSeconds);
}

}  // namespace
}  // namespace escape

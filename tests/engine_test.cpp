// The scene engine: the object tree, timed sequences, frames and the order of taps.

#include <gtest/gtest.h>

#include "app/component_types.h"
#include "platform/engine.h"
#include "platform/headless.h"
#include "test_support.h"

namespace escape {
namespace {

// A component whose tap starts a three-step sequence, noting each step with its time.
class Stepper : public Component {
 public:
  static constexpr std::string_view kType = "Stepper";
  std::vector<std::pair<int, double>> steps;  // (run, time)
  int runs = 0;
  int taps = 0;
  void OnTap() override {
    ++taps;
    StartSequence(Run(++runs));
  }
  Sequence Run(int run) {
    steps.push_back({run, engine().time()});
    co_await Wait(0.1);
    steps.push_back({run, engine().time()});
    co_await Wait(0.5);
    steps.push_back({run, engine().time()});
  }
};

struct EngineFixture : ::testing::Test {
  HeadlessDevice device{1280, 720};
  PreferenceStore prefs;
  const ComponentRegistry& registry = GameComponents();
  Engine engine{Platform{nullptr, nullptr, &device, nullptr}, registry, test::FixtureRoot(), prefs};

  SceneObject& MakeCamera() {
    SceneObject& cam = engine.CreateObject("Main Camera");
    cam.Add<Camera>();
    return cam;
  }
  // A world sprite of `size` units at `pos`, tappable through a box collider.
  SceneObject& Hotspot(const std::string& name, Vec2 pos, Vec2 size = {2, 2}, int order = 0) {
    SceneObject& o = engine.CreateObject(name);
    o.position = pos;
    o.size = size;
    o.Add<Sprite>().sortingOrder = order;
    o.Add<BoxCollider2D>();
    return o;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  Vec2 Centre(const SceneObject& o) { return *engine.ScreenPointOf(o); }
};

TEST_F(EngineFixture, ShownMeansItselfAndEveryParentShownAndNotDestroyed) {
  SceneObject& root = engine.CreateObject("root");
  SceneObject& child = root.AddChild("child");
  SceneObject& leaf = child.AddChild("leaf");
  EXPECT_TRUE(leaf.IsShown());
  root.Hide();
  EXPECT_FALSE(leaf.IsShown());
  EXPECT_TRUE(leaf.shownSelf());
  root.Show();
  child.Destroy();
  EXPECT_FALSE(leaf.IsShown());
  EXPECT_TRUE(leaf.destroyed());
  // Gone from searches at once, out of the tree at the end of the frame.
  EXPECT_EQ(engine.FindObject("root/child/leaf"), nullptr);
  EXPECT_EQ(engine.FindObject("root/child"), nullptr);
  Frames(1);
  EXPECT_TRUE(root.children().empty());
  // A reaction still holding a reference to it may show it: harmless, it never comes back.
  leaf.Show();
  child.Show();
  EXPECT_FALSE(leaf.IsShown());
}

TEST_F(EngineFixture, KeptObjectsSurviveALoadAndTheRestGo) {
  SceneObject& keep = engine.CreateObject("keep");
  SceneObject& inner = keep.AddChild("inner");
  engine.CreateObject("scratch");
  inner.KeepAcrossLoads();  // moves to the top of the tree to survive
  ASSERT_EQ(engine.LoadSceneNow("TestRoom"), "");
  EXPECT_NE(engine.FindObject("inner"), nullptr);
  EXPECT_EQ(engine.FindObject("scratch"), nullptr);
  EXPECT_EQ(engine.FindObject("keep"), nullptr);
  EXPECT_NE(engine.FindObject("Canvas/bar/skey"), nullptr);
  EXPECT_EQ(engine.sceneName(), "TestRoom");
}

TEST_F(EngineFixture, FirstStepRunsInsideTheTapAndRunsOverlap) {
  MakeCamera();
  SceneObject& button = Hotspot("button", {0, 0});
  auto& s = button.Add<Stepper>();
  Vec2 c = Centre(button);
  engine.QueueTap(c.x, c.y);
  Frames(1);
  const double t0 = engine.time();
  ASSERT_EQ(s.steps.size(), 1u);  // the first step ran in the tap's frame
  Frames(3);                      // 0.05 s later, a second tap: an independent run
  engine.QueueTap(c.x, c.y);
  Frames(1);
  const double t1 = engine.time();
  Frames(60);
  ASSERT_EQ(s.steps.size(), 6u);
  // Each run keeps its own timing: steps at +0, +0.1, +0.6 after its own tap.
  std::vector<std::pair<int, double>> want = {{1, t0}, {2, t1}, {1, t0 + 0.1}, {2, t1 + 0.1}, {1, t0 + 0.6}, {2, t1 + 0.6}};
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(s.steps[i].first, want[i].first) << i;
    EXPECT_NEAR(s.steps[i].second, want[i].second, 1e-6) << i;
  }
  EXPECT_EQ(engine.runningSequences(), 0u);
}

// A sequence that runs a sub-step twice, and a sub-step that runs another: every wait of
// an inner step counts toward the outer run.
class Nester : public Component {
 public:
  static constexpr std::string_view kType = "Nester";
  std::vector<std::pair<std::string, double>> steps;
  void OnTap() override { StartSequence(Outer()); }
  Sequence Inner(std::string name) {
    steps.push_back({name + " in", engine().time()});
    co_await Wait(0.1);
    steps.push_back({name + " out", engine().time()});
  }
  Sequence Middle() {
    co_await Inner("a");
    co_await Wait(0.2);
    co_await Inner("b");
  }
  Sequence Instant() { steps.push_back({"instant", engine().time()}); co_return; }
  Sequence Outer() {
    co_await Instant();
    co_await Middle();
    steps.push_back({"end", engine().time()});
  }
};

TEST_F(EngineFixture, SubStepsRunInsideTheirRunAndTheirWaitsAddUp) {
  MakeCamera();
  SceneObject& button = Hotspot("button", {0, 0});
  auto& s = button.Add<Nester>();
  engine.DeliverTap(640, 360);
  const double t0 = engine.time();
  Frames(60);
  std::vector<std::pair<std::string, double>> want = {
      {"instant", t0}, {"a in", t0}, {"a out", t0 + 0.1}, {"b in", t0 + 0.3}, {"b out", t0 + 0.4}, {"end", t0 + 0.4}};
  ASSERT_EQ(s.steps.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(s.steps[i].first, want[i].first);
    EXPECT_NEAR(s.steps[i].second, want[i].second, 1e-6) << want[i].first;
  }
  EXPECT_EQ(engine.runningSequences(), 0u);

  // Hidden while a sub-step waits: neither the sub-step nor its run goes on.
  s.steps.clear();
  engine.DeliverTap(640, 360);
  Frames(3);
  button.Hide();
  Frames(60);
  EXPECT_EQ(s.steps.size(), 2u);  // "instant" and "a in"
  EXPECT_EQ(engine.runningSequences(), 0u);
}

TEST_F(EngineFixture, ShowWithKeepsItsTargetShownExactlyWhileItsSourceIs) {
  SceneObject& room = engine.CreateObject("room");
  SceneObject& source = room.AddChild("radio_lit");
  SceneObject& target = engine.CreateObject("main_radio_lit");
  SceneObject& holder = engine.CreateObject("show_with");
  auto& rule = holder.Add<ShowWith>();
  rule.source = &source;
  rule.target = &target;
  for (auto [step, sourceShown, roomShown] : {std::tuple{"both shown", true, true}, {"source hidden", false, true},
                                               {"source shown again", true, true}, {"its parent hidden", true, false}}) {
    source.SetShown(sourceShown);
    room.SetShown(roomShown);
    Frames(1);
    EXPECT_EQ(target.shownSelf(), sourceShown && roomShown) << step;
  }
  SceneObject& afterwards = engine.CreateObject("main_memo_gone");
  auto& gone = holder.Add<ShowWith>();
  gone.source = &source;
  gone.target = &afterwards;
  gone.whileGone = true;
  room.Show();
  Frames(1);
  EXPECT_FALSE(afterwards.shownSelf()) << "the source still stands";
  source.Destroy();
  Frames(1);
  EXPECT_FALSE(target.shownSelf());
  EXPECT_TRUE(afterwards.shownSelf()) << "the source is gone";
}

// A lamp's mark shows while the lamp has its tint, and only while the lamp is shown.
TEST_F(EngineFixture, ShowWithATintFollowsTheSourcesTint) {
  SceneObject& lamp = engine.CreateObject("lamp");
  auto& sprite = lamp.Add<Sprite>();
  SceneObject& mark = engine.CreateObject("mark");
  auto& rule = engine.CreateObject("show_with").Add<ShowWith>();
  rule.source = &lamp;
  rule.target = &mark;
  rule.whileTint = Color{0.6f, 1, 1, 1};
  for (auto [step, tint, lampShown, markShown] :
       {std::tuple{"white", Color{1, 1, 1, 1}, true, false}, {"cyan", Color{0.6f, 1, 1, 1}, true, true},
        {"cyan, lamp hidden", Color{0.6f, 1, 1, 1}, false, false}, {"green", Color{0.6f, 1, 0.6f, 1}, true, false}}) {
    sprite.tint = tint;
    lamp.SetShown(lampShown);
    Frames(1);
    EXPECT_EQ(mark.shownSelf(), markShown) << step;
  }
}

TEST_F(EngineFixture, ARunIsDroppedOnceItsObjectIsHiddenOrDestroyed) {
  MakeCamera();
  struct Case {
    const char* what;
    std::function<void(SceneObject& button, SceneObject& parent)> act;
  };
  const Case cases[] = {
      {"hidden", [](SceneObject& b, SceneObject&) { b.Hide(); }},
      {"parent hidden", [](SceneObject&, SceneObject& p) { p.Hide(); }},
      {"hidden and shown again before the wait ends",
       [](SceneObject& b, SceneObject&) {
         b.Hide();
         b.Show();
       }},
      {"destroyed", [](SceneObject& b, SceneObject&) { b.Destroy(); }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject& parent = engine.CreateObject("p" + std::to_string(n++));
    SceneObject& button = parent.AddChild("button");
    button.size = {2, 2};
    button.Add<BoxCollider2D>();
    auto& s = button.Add<Stepper>();
    int resumed = 0;
    engine.resumeObserver = [&](Component&) { ++resumed; };
    engine.DeliverTap(640, 360);
    ASSERT_EQ(s.steps.size(), 1u);
    c.act(button, parent);
    Frames(60);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(engine.runningSequences(), 0u);
    parent.Destroy();
    Frames(1);
  }
}

TEST_F(EngineFixture, APanelThatTakesTapsShieldsTheSpriteUnderIt) {
  MakeCamera();
  SceneObject& sprite = Hotspot("sprite", {0, 0});
  auto& s = sprite.Add<Stepper>();
  SceneObject& canvas = engine.CreateObject("Canvas");
  canvas.Add<Canvas>();
  SceneObject& panel = canvas.AddChild("panel");
  panel.size = {600, 600};
  auto& image = panel.Add<UIImage>();

  EXPECT_EQ(engine.HitTest(640, 360), &panel);
  engine.DeliverTap(640, 360);
  EXPECT_EQ(s.taps, 0);

  image.takesTaps = false;  // an image that takes no taps lets them through
  EXPECT_EQ(engine.HitTest(640, 360), &sprite);
  image.takesTaps = true;
  canvas.Find<Canvas>()->takesTaps = false;  // and so does a canvas switched off
  EXPECT_EQ(engine.HitTest(640, 360), &sprite);
  canvas.Find<Canvas>()->takesTaps = true;
  panel.Hide();
  EXPECT_EQ(engine.HitTest(640, 360), &sprite);
}

TEST_F(EngineFixture, WorldHitsFollowSortingOrderThenTreeOrderAndSkipSwitchedOffColliders) {
  MakeCamera();
  SceneObject& low = Hotspot("low", {0, 0}, {2, 2}, 5);
  SceneObject& high = Hotspot("high", {0, 0}, {2, 2}, 1);
  EXPECT_EQ(engine.HitTest(640, 360), &low);  // higher sorting order wins over tree order
  low.Find<Sprite>()->sortingOrder = 1;
  EXPECT_EQ(engine.HitTest(640, 360), &high);  // a tie goes to the later object
  high.Find<BoxCollider2D>()->enabled = false;
  EXPECT_EQ(engine.HitTest(640, 360), &low);
  low.Find<BoxCollider2D>()->enabled = false;
  EXPECT_EQ(engine.HitTest(640, 360), nullptr);
}

TEST_F(EngineFixture, TapsGoThroughTheCameraAndItsViewport) {
  SceneObject& cam = MakeCamera();
  SceneObject& right = Hotspot("right", {20, 0});  // the view to the right
  EXPECT_FALSE(engine.ScreenPointOf(right).has_value());
  cam.position = {20, 0};
  EXPECT_EQ(engine.HitTest(640, 360), &right);
  // A 4:3 viewport with bars above and below: nothing there takes a tap.
  device.SetScreen(1024, 768);
  cam.Find<Camera>()->viewport = {0, 0.125f, 1, 0.75f};
  EXPECT_EQ(engine.HitTest(512, 384), &right);
  EXPECT_EQ(engine.HitTest(512, 40), nullptr);
  auto p = engine.ScreenPointOf(right);
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->y, 384, 0.5);
}

TEST_F(EngineFixture, RotatedCollidersAreHitInTheirOwnFrame) {
  MakeCamera();
  SceneObject& bar = Hotspot("bar", {0, 0}, {6, 1});
  const float ppu = 72;  // 720 px for 10 units
  EXPECT_EQ(engine.HitTest(640 + 2.5f * ppu, 360), &bar);
  bar.rotation = 90;
  EXPECT_EQ(engine.HitTest(640 + 2.5f * ppu, 360), nullptr);
  EXPECT_EQ(engine.HitTest(640, 360 - 2.5f * ppu), &bar);
}

TEST_F(EngineFixture, AnAnimatorTriggerTurnsItsObjectOverItsTimeAndNotesTheTrigger) {
  SceneObject& dial = engine.CreateObject("dial");
  auto& anim = dial.Add<Animator>();
  anim.trigger1 = "turn_r";
  anim.degrees1 = -36;
  anim.seconds1 = 0.5f;
  anim.trigger2 = "turn_l";
  anim.degrees2 = 36;
  anim.seconds2 = 0.5f;
  Frames(1);
  anim.SetTrigger("turn_r");
  Frames(15);  // a quarter of a second: halfway round
  EXPECT_NEAR(dial.rotation, -18, 0.01);
  Frames(30);
  EXPECT_NEAR(dial.rotation, -36, 1e-4);  // and it stops where the turn ends
  anim.SetTrigger("turn_l");
  anim.SetTrigger("unknown");  // noted, but moves nothing
  Frames(60);
  EXPECT_NEAR(dial.rotation, 0, 1e-4);
  EXPECT_EQ(anim.fired, (std::vector<std::string>{"turn_r", "turn_l", "unknown"}));
}

}  // namespace
}  // namespace escape

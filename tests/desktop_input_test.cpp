// Taps on the desktop come through SDL's event queue, from fingers and the mouse alike,
// and count only when the press and the release land on the same target. Scripts take
// the same road, and find what the no-window run of the same script finds.

#include <map>
#include <set>

#include "desktop_support.h"
#include "shell/flag_manager.h"

namespace escape::test {
namespace {

// What a script run leaves behind, for comparing two back ends.
struct Outcome {
  bool ok;
  std::string message;
  std::vector<std::string> taps;  // every object that took a tap, in order
  std::string scene;
  std::set<std::string> shown;
  std::vector<int> selected;
  std::map<std::string, int> prefs;
  std::map<std::string, std::vector<float>> tints;
  std::map<std::string, int> soundsStarted;
  bool operator==(const Outcome&) const = default;
};

Outcome Play(ScriptDriver& driver, const std::string& script) {
  Engine& e = driver.engine();
  Outcome out;
  e.tapObserver = [&](SceneObject& o) { out.taps.push_back(o.Path()); };
  ScriptResult r = RunScriptFile(script, driver);
  e.tapObserver = nullptr;
  out.ok = r.ok;
  out.message = r.message;
  out.scene = e.sceneName();
  e.ForEachObject([&](SceneObject& o) {
    if (o.IsShown()) out.shown.insert(o.Path());
    if (auto* i = o.Find<UIImage>()) out.tints[o.Path()] = {i->tint.r, i->tint.g, i->tint.b, i->tint.a};
    if (auto* s = o.Find<Sprite>()) out.tints[o.Path()] = {s->tint.r, s->tint.g, s->tint.b, s->tint.a};
    if (auto* a = o.Find<AudioSource>()) out.soundsStarted[o.Path()] = a->playCount;
  });
  auto& flags = Flags(e);
  for (size_t k = 0; k < flags.size(); ++k)
    if (flags[k]) out.selected.push_back(static_cast<int>(k));
  out.prefs = e.prefs().values();
  return out;
}

TEST(DesktopInput, ScriptThroughSdlEventsMatchesTheNoWindowRun) {
  const std::string script = FixtureRoot() + "/scripts/test_room.txt";
  Outcome noWindow, desktop;
  {
    auto game = StartGame("TestRoom");
    noWindow = Play(*game, script);
  }
  {
    auto game = StartDesktop("TestRoom");
    desktop = Play(*game, script);
  }
  ASSERT_TRUE(noWindow.ok) << noWindow.message;
  EXPECT_GT(noWindow.taps.size(), 10u);
  EXPECT_TRUE(desktop == noWindow) << "desktop: " << desktop.message << ", " << desktop.taps.size() << " taps; "
                                   << "no window: " << noWindow.taps.size() << " taps";
  EXPECT_EQ(desktop.taps, noWindow.taps);
  EXPECT_EQ(desktop.shown, noWindow.shown);
}

// Each case presses and releases somewhere (by object path, or "" for the empty backdrop
// at the window's top-left) and lists the taps that reach the game. Both hosts share the
// tap gesture, so both give the same answers.
TEST(DesktopInput, PressAndReleaseOnTheSameTargetMakeATap) {
  struct Step {
    bool press;
    Pointer pointer;
    std::string at;
    float dx = 0;
  };
  struct Case {
    std::string name;
    std::vector<Step> steps;
    std::vector<std::string> taps;
  };
  const std::vector<Case> cases = {
      {"finger on a world hotspot",
       {{true, Pointer::Finger, "World/red"}, {false, Pointer::Finger, "World/red"}},
       {"World/red"}},
      {"mouse on a UI image",
       {{true, Pointer::Mouse, "Canvas/slot_lit"}, {false, Pointer::Mouse, "Canvas/slot_lit"}},
       {"Canvas/slot_lit"}},
      {"moved within the target",
       {{true, Pointer::Finger, "World/red", -40}, {false, Pointer::Finger, "World/red", 40}},
       {"World/red"}},
      {"slid off to another target",
       {{true, Pointer::Finger, "World/red"}, {false, Pointer::Finger, "Canvas/slot_lit"}},
       {}},
      {"pressed on nothing", {{true, Pointer::Mouse, ""}, {false, Pointer::Mouse, "World/red"}}, {}},
      {"released on nothing", {{true, Pointer::Mouse, "World/red"}, {false, Pointer::Mouse, ""}}, {}},
      {"a second pointer while one is down",
       {{true, Pointer::Finger, "World/red"},
        {true, Pointer::Mouse, "Canvas/slot_lit"},
        {false, Pointer::Mouse, "Canvas/slot_lit"},
        {false, Pointer::Finger, "World/red"}},
       {"World/red"}},
  };
  std::unique_ptr<HostedGame> desktop = StartDesktop("SdlPixels");
  std::unique_ptr<HostedGame> noWindow = StartGame("SdlPixels");
  for (HostedGame* game : {desktop.get(), noWindow.get()}) {
    SCOPED_TRACE(game == desktop.get() ? "desktop" : "no window");
    Engine& e = game->engine();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      std::vector<std::string> taps;
      e.tapObserver = [&](SceneObject& o) { taps.push_back(o.Path()); };
      for (const Step& s : c.steps) {
        auto [x, y] = s.at.empty() ? std::pair{10, 10} : PixelOf(e, s.at);
        float px = static_cast<float>(x) + s.dx, py = static_cast<float>(y);
        if (s.press)
          game->host().PushPress(s.pointer, px, py);
        else
          game->host().PushRelease(s.pointer, px, py);
      }
      game->Frame();
      EXPECT_EQ(taps, c.taps);
      e.tapObserver = nullptr;
    }
    // The UI tap above reached the icon's own reaction: item 3 is selected.
    EXPECT_TRUE(IsSelected(e, 3));
  }
}

}  // namespace
}  // namespace escape::test

#include "app/soak.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "app/game.h"
#include "shell/flag_manager.h"
#include "shell/scene_flow.h"

namespace escape {

namespace {

// Every clear key a room of the list can store.
std::vector<std::string> ClearKeys() {
  std::vector<std::string> keys;
  for (std::span<const int> rooms : {PlayOrder(), ExampleRooms()})
    for (int room : rooms)
      if (std::string key = ClearKeyOf(room); !key.empty()) keys.push_back(key);
  return keys;
}

// The objects a player could aim at: everything shown that would take a tap where it stands.
std::vector<SceneObject*> Targets(Engine& e) {
  std::vector<SceneObject*> out;
  e.ForEachObject([&](SceneObject& o) {
    if (!o.IsShown()) return;
    if (auto p = e.ScreenPointOf(o); p && e.HitTest(p->x, p->y) == &o) out.push_back(&o);
  });
  return out;
}

}  // namespace

SoakResult Soak(const SoakOptions& opt) {
  SoakResult result;
  namespace fs = std::filesystem;
  fs::path prefsFile = fs::temp_directory_path() /
                       ("escape-soak-" + std::to_string(::getpid()) + "-" + std::to_string(opt.seed) + ".json");
  fs::remove(prefsFile);
  std::ostringstream script;
  script << "# soak of " << opt.scene << ", seed " << opt.seed << "\n";
  {
    NoWindowGame game(opt.width, opt.height, opt.language, prefsFile.string(), opt.assetRoot);
    Engine& e = game.engine();
    std::string error = e.LoadSceneNow(opt.scene);
    if (!error.empty()) return {false, error, "", 0, 0, 0};

    std::string broken;
    e.resumeObserver = [&](Component& owner) {
      if (broken.empty() && !owner.object().IsShown())
        broken = "a timed sequence of " + owner.object().Path() + " resumed while its object was hidden or destroyed";
    };
    std::map<std::string, int> keys;
    const std::vector<std::string> clearKeys = ClearKeys();
    std::set<std::string> visited{e.sceneName()};
    auto check = [&]() -> bool {
      auto& flags = Flags(e);
      if (std::count(flags.begin(), flags.end(), true) > 1) broken = "more than one item selected";
      std::map<std::string, int> now;
      for (const std::string& k : clearKeys) now[k] = e.prefs().GetInt(k);
      bool reset = std::all_of(now.begin(), now.end(), [](auto& kv) { return kv.second == 0; });
      for (auto& [k, v] : now)
        if (v < keys[k] && !reset) broken = "clear key " + k + " went back from " + std::to_string(keys[k]);
      keys = now;
      visited.insert(e.sceneName());
      return broken.empty();
    };
    auto frame = [&]() -> bool {
      game.Frame();
      ++result.framesRun;
      return check();
    };

    std::mt19937 rng(opt.seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (long i = 0; i < opt.taps && broken.empty(); ++i) {
      // Half the taps aim at something tappable, half land anywhere.
      float x, y;
      std::vector<SceneObject*> targets;
      if (rng() % 2 == 0) targets = Targets(e);
      if (!targets.empty()) {
        auto p = *e.ScreenPointOf(*targets[rng() % targets.size()]);
        x = p.x;
        y = p.y;
      } else {
        x = static_cast<float>(unit(rng) * opt.width);
        y = static_cast<float>(unit(rng) * opt.height);
      }
      script << "tap " << x / opt.width << " " << y / opt.height << "\n";
      game.Tap(x, y);
      ++result.tapsDone;
      if (!frame()) break;
      // Then a wait: none, a frame, a fraction of a second, or several seconds.
      int frames = 0;
      switch (rng() % 8) {
        case 0: case 1: case 2: frames = 0; break;
        case 3: case 4: frames = 1; break;
        case 5: case 6: frames = 1 + static_cast<int>(rng() % 40); break;
        default: frames = 60 * (1 + static_cast<int>(rng() % 5)); break;
      }
      if (frames > 0) script << "wait " << frames / 60.0 << "\n";
      for (int f = 0; f < frames; ++f)
        if (!frame()) break;
    }
    result.scenesVisited = static_cast<int>(visited.size());
    if (!broken.empty()) {
      result.ok = false;
      result.failure = opt.scene + ", seed " + std::to_string(opt.seed) + ", after " +
                       std::to_string(result.tapsDone) + " taps: " + broken;
    }
  }
  result.script = script.str();
  fs::remove(prefsFile);
  return result;
}

}  // namespace escape

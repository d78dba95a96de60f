// The shipped game: loading each scene, and each room's walkthrough played with time
// stepped as fast as the machine allows (no window, no drawing).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game.h"
#include "shell/scene_flow.h"

namespace escape {
namespace {

namespace fs = std::filesystem;

void LoadShippedScene(benchmark::State& state, const std::string& scene) {
  NoWindowGame game(1280, 720, "en", "");
  for (auto _ : state) {
    if (!game.engine().LoadSceneNow(scene).empty()) {
      state.SkipWithError("the scene does not load");
      break;
    }
  }
  int objects = 0;
  game.engine().ForEachObject([&](SceneObject&) { ++objects; });
  state.counters["objects"] = objects;
}

// Plays a walkthrough from the room-select screen to the room's exit, with every clear key
// stored so that each room's slot is open whatever its place in the play order.
void PlayWalkthrough(benchmark::State& state, const std::string& file) {
  long frames = 0;
  for (auto _ : state) {
    NoWindowGame game(1280, 720, "en", "");
    for (int room : PlayOrder())
      if (!ClearKeyOf(room).empty()) game.engine().prefs().SetInt(ClearKeyOf(room), 1);
    if (!game.engine().LoadSceneNow("RoomSelect").empty()) {
      state.SkipWithError("RoomSelect does not load");
      break;
    }
    game.Frame();  // the screen's first frame opens the slots
    long before = game.engine().frameCount();
    ScriptResult r = RunScriptFile(file, game);
    if (!r.ok) {
      state.SkipWithError(r.message.c_str());
      break;
    }
    frames = game.engine().frameCount() - before;
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["game_seconds"] = frames / 60.0;
}

// One benchmark per shipped scene and per walkthrough, found on disk at start.
const bool registered = [] {
  std::string assets = AssetRoot();
  std::error_code ec;
  std::vector<fs::path> scenes, walks;
  for (auto& f : fs::directory_iterator(assets + "/scenes", ec))
    if (f.path().extension() == ".json") scenes.push_back(f.path());
  for (auto& f : fs::directory_iterator(assets + "/walkthroughs", ec))
    if (f.path().extension() == ".txt") walks.push_back(f.path());
  std::sort(scenes.begin(), scenes.end());
  std::sort(walks.begin(), walks.end());
  for (auto& s : scenes)
    benchmark::RegisterBenchmark(("BM_LoadScene/" + s.stem().string()).c_str(), LoadShippedScene, s.stem().string())
        ->Unit(benchmark::kMillisecond);
  for (auto& w : walks)
    benchmark::RegisterBenchmark(("BM_Walkthrough/" + w.stem().string()).c_str(), PlayWalkthrough, w.string())
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace escape

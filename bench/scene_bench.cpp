// Scene loading and frames on a generated scene of a thousand objects: a room's worth of
// sprites, hotspots and bar icons, many times over.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/component_types.h"
#include "platform/engine.h"
#include "platform/headless.h"

namespace escape {
namespace {

namespace fs = std::filesystem;

// Writes assets/scenes/Big.json with `count` objects under a temp folder; returns the folder.
std::string MakeBigScene(int count) {
  // The folder is named by count alone, so a second call with the same count writes over the same
  // Big.json.
  fs::path root = fs::temp_directory_path() / ("escape-bench-" + std::to_string(count));
  fs::create_directories(root / "scenes");
  using nlohmann::json;
  json objects = json::array();
  // json::array is spelled out because plain braces around a single component could collapse into
  // that component instead of making a list of one.
  objects.push_back({{"name", "Main Camera"}, {"components", json::array({{{"type", "Camera"}}})}});
  json world = json::array();
  json icons = json::array();
  // Starts at 1 for the camera. For a count of 1000 the loop adds 997 objects; the bar, its eight
  // slots, World, Canvas and BarManager then bring the file to 1010, so count is a target and not
  // exact.
  int made = 1;
  for (int i = 0; made < count - 2; ++i) {
    // A grid of 40 columns by 20 rows, half a unit apart, from (-10, -5) to (9.5, 4.5). It starts
    // over after 800, so i = 800 stands where i = 0 does.
    float x = static_cast<float>((i % 40) * 0.5 - 10), y = static_cast<float>((i / 40) % 20 * 0.5 - 5);
    if (i % 4 == 3) {
      // Only i % 4 == 3 gets here, so i % 8 is 3 or 7 and the icons pile up at x = -90 and x =
      // 630.
      icons.push_back({{"name", "icon" + std::to_string(i)},
                       {"position", {(i % 8) * 180 - 630, 0}},
                       {"size", {120, 120}},
                       {"components", json::array({{{"type", "UIImage"}}, {{"type", "Item"}, {"itemnumber", 1 + i % 13}}})}});
    } else {
      world.push_back({{"name", "thing" + std::to_string(i)},
                       {"position", {x, y}},
                       {"size", {0.4, 0.4}},
                       {"shown", i % 7 != 0},
                       {"components", json::array({{{"type", "Sprite"}, {"tint", {1, 0.5, 0.5, 1}}, {"sortingOrder", i % 3}},
                                                   {{"type", "BoxCollider2D"}},
                                                   {{"type", "Move"}, {"maincamera", "Main Camera"}, {"x", 0.0}, {"y", 0.0}}})}});
    }
    ++made;
  }
  json bar = {{"name", "bar"}, {"children", icons}};
  for (int s = 1; s <= 8; ++s)
    bar["children"].push_back({{"name", "bg" + std::to_string(s)}, {"components", json::array({{{"type", "UIImage"}}})}});
  objects.push_back({{"name", "World"}, {"children", world}});
  objects.push_back({{"name", "Canvas"}, {"components", json::array({{{"type", "Canvas"}}})}, {"children", json::array({bar})}});
  json manager = {{"type", "BgManager11"}};
  // These paths must match the names given to the canvas, bar and slots above, as in
  // Canvas/bar/bg3.
  for (int s = 1; s <= 8; ++s) manager["bg" + std::to_string(s)] = "Canvas/bar/bg" + std::to_string(s);
  objects.push_back({{"name", "BarManager"}, {"components", json::array({manager})}});
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // folder is returned.
  std::ofstream(root / "scenes" / "Big.json") << json{{"objects", objects}}.dump();
  return root.string();
}

// An engine on the no-window back end with the generated scene loaded and started.
struct BigSceneEngine {
  // The device and prefs are declared before the engine that is built from them, so they exist
  // first and are destroyed after it.
  HeadlessDevice device;
  PreferenceStore prefs;
  Engine engine{Platform{nullptr, nullptr, &device, nullptr}, GameComponents(), MakeBigScene(1000), prefs};
  explicit BigSceneEngine(benchmark::State& state) {
    if (!engine.LoadSceneNow("Big").empty()) state.SkipWithError("load failed");
    // One step before timing keeps the scene's first frame out of the measured loop.
    engine.Step(1.0 / 60);
  }
};

int CountObjects(Engine& e) {
  int n = 0;
  e.ForEachObject([&](SceneObject&) { ++n; });
  return n;
}

// Writing the file and building the engine stay outside the loop. From the second pass on, each
// load replaces a scene already loaded.
void BM_LoadScene1000(benchmark::State& state) {
  std::string root = MakeBigScene(1000);
  HeadlessDevice device;
  PreferenceStore prefs;
  Engine engine(Platform{nullptr, nullptr, &device, nullptr}, GameComponents(), root, prefs);
  for (auto _ : state) {
    if (!engine.LoadSceneNow("Big").empty()) state.SkipWithError("load failed");
  }
  state.counters["objects"] = CountObjects(engine);
}
BENCHMARK(BM_LoadScene1000)->Unit(benchmark::kMillisecond);

void BM_Frame1000(benchmark::State& state) {
  BigSceneEngine big(state);
  for (auto _ : state) big.engine.Step(1.0 / 60);
  state.counters["objects"] = CountObjects(big.engine);
}
BENCHMARK(BM_Frame1000)->Unit(benchmark::kMicrosecond);

// Queues one tap before each step, so the difference from BM_Frame1000 is what a tap adds to a
// frame.
void BM_FrameWithTap1000(benchmark::State& state) {
  BigSceneEngine big(state);
  for (auto _ : state) {
    big.engine.QueueTap(640, 400);
    big.engine.Step(1.0 / 60);
  }
}
BENCHMARK(BM_FrameWithTap1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace escape

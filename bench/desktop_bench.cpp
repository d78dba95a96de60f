// The desktop back end on SDL's offscreen driver with the software renderer, as on a
// machine without a graphics card: how long until the first frame is drawn, for every
// scene, and what one frame costs at 1280 x 720, drawn and still, for every scene and
// every view of every room, with the worst view named.
//
// A frame is drawn only when it would show something new, and then only from where its
// drawing calls part from the last frame's: what the two share comes from a copy. So what
// a drawn frame costs depends on what changed:
// - in full, every call drawn: the first frame of a scene, or of a view the camera has
//   just moved to (BM_Frame1280x720, BM_ViewMove1280x720);
// - changed, the usual frame, where something small changed: here the first item of the
//   room's bar is selected, then not, in turn, which lights and dims its slot
//   (BM_ChangedFrame1280x720, BM_ViewFrame1280x720, BM_WorstViewFrame1280x720).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/desktop_game.h"
#include "app/game.h"
#include "bench/kept_room.h"
#include "framework/slot_rule.h"
#include "shell/flag_manager.h"
#include "shell/scene_flow.h"

extern char** environ;

namespace escape {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = ESCAPE_TEST_FIXTURES;

// The test room of the fixtures, the floor every scene is measured against, then every
// shipped scene.
struct Scene {
  std::string assets;
  std::string name;
  // Started with no --scene, coming back into the room kept in progress at the end of its
  // walkthrough.
  bool kept = false;
};
std::vector<Scene> Scenes() {
  std::vector<Scene> scenes{{kFixtures, "TestRoom"}};
  for (const std::string& name : SceneNames(AssetRoot())) scenes.push_back(Scene{AssetRoot(), name});
  return scenes;
}

DesktopOptions Headless(const Scene& scene) {
  DesktopOptions o;
  o.headless = true;
  o.assetRoot = scene.assets;
  o.prefsPath = "";
  return o;
}

// From nothing to the first frame on screen, inside the process: SDL, the window, the
// font, sound, the scene, and one frame drawn and shown.
void BM_FirstFrameInProcess(benchmark::State& state, const Scene& scene) {
  for (auto _ : state) {
    auto game = std::make_unique<DesktopGame>(Headless(scene));
    game->engine().LoadSceneNow(scene.name);
    game->Frame();
    state.PauseTiming();  // taking SDL down again is not part of starting
    game.reset();
    state.ResumeTiming();
  }
}

// The whole binary, as a player starts it: from exec to the first frame shown, which the
// game reports on standard error when ESCAPE_REPORT_FIRST_FRAME is set. Writing the
// screenshot out and shutting down come after and are not counted. Warm: with the
// pictures kept from an earlier start (one untimed run first), as every start after the
// first is; cold: with none, as the very first start after installing.
void BM_ProcessStartToFirstFrame(benchmark::State& state, const Scene& scene, bool warm) {
  fs::path work = fs::temp_directory_path() / ("escape-bench-" + std::to_string(getpid()));
  fs::create_directories(work);
  std::string png = (work / "first.png").string();
  // A file of its own: a screenshot run saves no progress (it keeps a room it starts in
  // beside it, after the first frame).
  std::string prefs = (work / "progress.json").string();
  std::string cache = (work / "cache").string();
  std::string assets = "ESCAPE_ASSETS=" + scene.assets;
  std::string report = "ESCAPE_REPORT_FIRST_FRAME=1";
  std::string cacheHome = "XDG_CACHE_HOME=" + cache;
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) {
    std::string var = *e;
    if (var.rfind("DISPLAY=", 0) != 0 && var.rfind("WAYLAND_DISPLAY=", 0) != 0 && var.rfind("ESCAPE_ASSETS=", 0) != 0 &&
        var.rfind("XDG_CACHE_HOME=", 0) != 0)
      env.push_back(*e);
  }
  env.push_back(assets.data());
  env.push_back(report.data());
  env.push_back(cacheHome.data());
  env.push_back(nullptr);
  std::vector<std::string> args = {ESCAPE_BINARY, "--headless", "--prefs", prefs, "--screenshot", png};
  if (!scene.kept) {
    args.insert(args.end(), {"--scene", scene.name});
  } else if (std::string why = bench::KeepRoomAtItsEnd(scene.name, prefs); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Seconds from spawn to the first frame's report; negative when the run failed.
  auto run = [&]() -> double {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
      close(pipeFds[0]);
      return -1;
    }
    std::string seen;
    char buf[256];
    ssize_t n;
    while (seen.find("first frame\n") == std::string::npos && (n = read(pipeFds[0], buf, sizeof buf)) > 0)
      seen.append(buf, static_cast<size_t>(n));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    while (read(pipeFds[0], buf, sizeof buf) > 0) {
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && seen.find("first frame\n") != std::string::npos;
    return ok ? seconds : -1;
  };
  if (warm && run() < 0) state.SkipWithError("escape failed or drew no frame");
  for (auto _ : state) {
    if (!warm) fs::remove_all(cache);
    double seconds = run();
    if (seconds < 0) {
      state.SkipWithError("escape failed or drew no frame");
      break;
    }
    state.SetIterationTime(seconds);
  }
  fs::remove_all(work);
}

// One frame of a scene's first view drawn in full: a step, the scene drawn, the banner,
// shown. A still view is not drawn again, so each frame is told to draw every call.
void BM_Frame1280x720(benchmark::State& state, const Scene& scene) {
  DesktopGame game(Headless(scene));
  game.engine().LoadSceneNow(scene.name);
  game.engine().banner()->ShowBanner(BannerRequest{"bench", BannerSize::AdaptiveFullWidth, BannerPosition::Top, {}});
  game.Frame();
  for (auto _ : state) {
    game.backend().DrawNextFrameInFull();
    game.Frame();
  }
}

// A frame of the same view when nothing changed: the step and the frame's signature,
// which finds nothing new to draw.
void BM_StillFrame1280x720(benchmark::State& state, const Scene& scene) {
  DesktopGame game(Headless(scene));
  game.engine().LoadSceneNow(scene.name);
  game.engine().banner()->ShowBanner(BannerRequest{"bench", BannerSize::AdaptiveFullWidth, BannerPosition::Top, {}});
  game.Frame();
  game.Frame();
  for (auto _ : state) game.Frame();
}

// The views of a room: its top-level objects view_<name>, each centred where the camera
// stands to show it.
std::vector<std::string> ViewsOf(Engine& engine) {
  std::vector<std::string> views;
  for (auto& root : engine.roots())
    if (root->name().rfind("view_", 0) == 0) views.push_back(root->name().substr(5));
  return views;
}

// The same, read from the scene file: benchmarks are registered before the game's
// component types are, so the scene cannot be loaded yet.
std::vector<std::string> ViewsInFile(const std::string& file) {
  std::vector<std::string> views;
  std::ifstream in(file);
  auto scene = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!scene.is_object() || !scene.contains("objects")) return views;
  for (auto& o : scene["objects"]) {
    std::string name = o.value("name", "");
    if (name.rfind("view_", 0) == 0) views.push_back(name.substr(5));
  }
  return views;
}

// A room (or the test room) with its camera on one view, every picture of it drawn, the
// banner shown.
struct RoomAtView {
  explicit RoomAtView(const Scene& scene) : game(Headless(scene)) {
    game.engine().LoadSceneNow(scene.name);
    game.engine().banner()->ShowBanner(BannerRequest{"bench", BannerSize::AdaptiveFullWidth, BannerPosition::Top, {}});
    game.Frame();
    const SlotRule* bar = game.engine().FindComponent<SlotRule>();
    if (bar && !bar->table().empty() && !bar->table()[0].items.empty()) item = bar->table()[0].items[0];
  }
  void Show(const std::string& view) {
    MoveTo(view);
    game.Frame();  // draws the view's pictures the first time
    game.Frame();
  }
  void MoveTo(const std::string& view) {
    Engine& e = game.engine();
    e.FindObject("Main Camera")->position = e.FindObject("view_" + view)->position;
  }
  // Why this room's changed frames cannot be measured, if they cannot: the selection
  // must light a slot, so that each frame is drawn.
  std::string WhyNoChangedFrame() {
    if (item < 0) return "no bar with an item to select";
    for (int i = 0; i < 2; ++i) {
      Flags(game.engine())[item] = !Flags(game.engine())[item];
      game.engine().Step(1.0 / 60);
      if (!game.backend().Present()) return "selecting the first item changes nothing on screen";
    }
    return "";
  }
  void ChangedFrame() {
    Flags(game.engine())[item] = !Flags(game.engine())[item];
    game.Frame();
  }
  DesktopGame game;
  int item = -1;  // the first item of the bar
};

// A changed frame of the scene's first view, for the test room (the floor) and each room.
void BM_ChangedFrame1280x720(benchmark::State& state, const Scene& scene) {
  RoomAtView room(scene);
  if (std::string why = room.WhyNoChangedFrame(); !why.empty()) return state.SkipWithError(why.c_str());
  for (auto _ : state) room.ChangedFrame();
}

void BM_ViewFrame1280x720(benchmark::State& state, const Scene& scene, const std::string& view) {
  RoomAtView room(scene);
  room.Show(view);
  if (std::string why = room.WhyNoChangedFrame(); !why.empty()) return state.SkipWithError(why.c_str());
  for (auto _ : state) room.ChangedFrame();
}

// The camera arriving at the view from another one of the room (the one listed before
// it, or after the first): only the arrival's frame is timed.
void BM_ViewMove1280x720(benchmark::State& state, const Scene& scene, const std::string& view,
                         const std::string& from) {
  RoomAtView room(scene);
  room.Show(from);
  room.Show(view);
  for (auto _ : state) {
    state.PauseTiming();
    room.MoveTo(from);
    room.game.Frame();
    room.MoveTo(view);
    state.ResumeTiming();
    room.game.Frame();
  }
}

// The most costly view of all rooms, named in the label: each view's frames are timed
// for a while first, then the worst one's are measured as any other.
void BM_WorstViewFrame1280x720(benchmark::State& state, const std::vector<Scene>& rooms) {
  double worst = -1;
  std::string worstName;
  const Scene* worstRoom = nullptr;
  for (const Scene& scene : rooms) {
    RoomAtView room(scene);
    for (const std::string& view : ViewsOf(room.game.engine())) {
      room.Show(view);
      constexpr int kFrames = 100;
      auto start = std::chrono::steady_clock::now();
      if (!room.WhyNoChangedFrame().empty()) continue;
      for (int i = 0; i < kFrames; ++i) room.ChangedFrame();
      double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames;
      if (each > worst) worst = each, worstName = view, worstRoom = &scene;
    }
  }
  if (!worstRoom) {
    state.SkipWithError("no room with views");
    return;
  }
  state.SetLabel(worstRoom->name + "/" + worstName);
  RoomAtView room(*worstRoom);
  room.Show(worstName);
  if (std::string why = room.WhyNoChangedFrame(); !why.empty()) return state.SkipWithError(why.c_str());
  for (auto _ : state) room.ChangedFrame();
}

const bool registered = [] {
  std::vector<Scene> scenes = Scenes(), rooms;
  for (const Scene& scene : scenes) {
    const std::string& n = scene.name;
    benchmark::RegisterBenchmark(("BM_FirstFrameInProcess/" + n).c_str(), BM_FirstFrameInProcess, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark(("BM_ProcessStartToFirstFrame/" + n).c_str(), BM_ProcessStartToFirstFrame, scene, true)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(20);
    benchmark::RegisterBenchmark(("BM_ProcessStartToFirstFrameCold/" + n).c_str(), BM_ProcessStartToFirstFrame, scene,
                                 false)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(10);
    benchmark::RegisterBenchmark(("BM_Frame1280x720/" + n).c_str(), BM_Frame1280x720, scene)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_StillFrame1280x720/" + n).c_str(), BM_StillFrame1280x720, scene)
        ->Unit(benchmark::kMillisecond);
    if (IsRoomScene(n)) rooms.push_back(scene);
    if (IsRoomScene(n) || scene.assets == kFixtures)
      benchmark::RegisterBenchmark(("BM_ChangedFrame1280x720/" + n).c_str(), BM_ChangedFrame1280x720, scene)
          ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_ProcessStartToFirstFrame/Room11Kept", BM_ProcessStartToFirstFrame,
                               Scene{AssetRoot(), "Room11", true}, true)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(20);
  for (const Scene& scene : rooms) {
    std::vector<std::string> views = ViewsInFile(scene.assets + "/scenes/" + scene.name + ".json");
    for (size_t i = 0; i < views.size(); ++i) {
      const std::string& view = views[i];
      benchmark::RegisterBenchmark(("BM_ViewFrame1280x720/" + scene.name + "/" + view).c_str(), BM_ViewFrame1280x720,
                                   scene, view)
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.2);
      if (views.size() < 2) continue;
      benchmark::RegisterBenchmark(("BM_ViewMove1280x720/" + scene.name + "/" + view).c_str(), BM_ViewMove1280x720,
                                   scene, view, views[i == 0 ? 1 : i - 1])
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.2);
    }
  }
  benchmark::RegisterBenchmark("BM_WorstViewFrame1280x720", BM_WorstViewFrame1280x720, rooms)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace escape

// The desktop back end on SDL's offscreen driver with the software renderer, as on a
// machine without a graphics card: how long until the first frame is drawn, and what one
// frame of a room's view costs at 1280 x 720, drawn and still.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop_game.h"
#include "bench/kept_room.h"

extern char** environ;

namespace escape {
namespace {

const std::string kFixtures = ESCAPE_TEST_FIXTURES;

// Benchmark argument 0: the test room of the fixtures; 1: the shipped Room 11, a real
// view full of SVG pictures; 2: the title, where the game starts; 3: Room 11 again, come
// back into as kept in progress at the end of its walkthrough (a start with no --scene).
struct Scene {
  std::string assets;
  std::string name;
  bool kept = false;
};
Scene SceneFor(int64_t which) {
  if (which == 0) return Scene{kFixtures, "TestRoom"};
  return Scene{AssetRoot(), which == 2 ? "Title" : "Room11", which == 3};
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
void BM_FirstFrameInProcess(benchmark::State& state) {
  Scene scene = SceneFor(state.range(0));
  state.SetLabel(scene.name);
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
// screenshot out and shutting down come after and are not counted.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
  Scene scene = SceneFor(state.range(0));
  state.SetLabel(scene.name);
  std::string png =
      (std::filesystem::temp_directory_path() / ("escape-bench-" + std::to_string(getpid()) + ".png")).string();
  // A file of its own: a screenshot run saves no progress (it keeps a room it starts in
  // beside it, after the first frame).
  std::string prefs =
      (std::filesystem::temp_directory_path() / ("escape-bench-" + std::to_string(getpid()) + ".json")).string();
  std::string assets = "ESCAPE_ASSETS=" + scene.assets;
  std::string report = "ESCAPE_REPORT_FIRST_FRAME=1";
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) {
    std::string var = *e;
    if (var.rfind("DISPLAY=", 0) != 0 && var.rfind("WAYLAND_DISPLAY=", 0) != 0 && var.rfind("ESCAPE_ASSETS=", 0) != 0)
      env.push_back(*e);
  }
  env.push_back(assets.data());
  env.push_back(report.data());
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
  for (auto _ : state) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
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
      state.SkipWithError("could not start escape");
      break;
    }
    std::string seen;
    char buf[256];
    ssize_t n;
    while (seen.find("first frame\n") == std::string::npos && (n = read(pipeFds[0], buf, sizeof buf)) > 0)
      seen.append(buf, static_cast<size_t>(n));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    while (read(pipeFds[0], buf, sizeof buf) > 0) {
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || seen.find("first frame\n") == std::string::npos) {
      state.SkipWithError("escape failed or drew no frame");
      break;
    }
  }
  std::filesystem::remove(png);
  std::filesystem::remove(prefs);
  std::filesystem::remove(RoomInProgress::FileBeside(prefs));
}

// One frame of a room's view: a step, the scene drawn, the banner, shown. A still view
// is not drawn again, so each frame is told to draw.
void BM_Frame1280x720(benchmark::State& state) {
  Scene scene = SceneFor(state.range(0));
  state.SetLabel(scene.name);
  DesktopGame game(Headless(scene));
  game.engine().LoadSceneNow(scene.name);
  game.engine().banner()->ShowBanner(BannerRequest{"bench", BannerSize::AdaptiveFullWidth, BannerPosition::Top, {}});
  game.Frame();
  for (auto _ : state) {
    game.host().Invalidate();
    game.Frame();
  }
}

// A frame of the same view when nothing changed: the step and the frame's signature,
// which finds nothing new to draw.
void BM_StillFrame1280x720(benchmark::State& state) {
  Scene scene = SceneFor(state.range(0));
  state.SetLabel(scene.name);
  DesktopGame game(Headless(scene));
  game.engine().LoadSceneNow(scene.name);
  game.engine().banner()->ShowBanner(BannerRequest{"bench", BannerSize::AdaptiveFullWidth, BannerPosition::Top, {}});
  game.Frame();
  game.Frame();
  for (auto _ : state) game.Frame();
}

BENCHMARK(BM_FirstFrameInProcess)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProcessStartToFirstFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_Frame1280x720)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillFrame1280x720)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace escape

// The room in progress: what coming back into a room at the end of its walkthrough costs,
// and what keeping it costs a tap and a frame. No window, no drawing.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/kept_room.h"

namespace escape {
namespace {

namespace fs = std::filesystem;

std::string Scratch(const std::string& name) {
  fs::path folder = fs::temp_directory_path() / ("escape-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  return (folder / name).string();
}

// A start with the room kept at its walkthrough's end: the start scene, its unseen frame,
// the room loaded, every press replayed and what the last set going run out, ready to draw.
void ComeBackIntoRoom(benchmark::State& state, const std::string& room) {
  std::string prefs = Scratch(room + ".json");
  size_t presses = 0;
  if (std::string why = bench::KeepRoomAtItsEnd(room, prefs, &presses); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<NoWindowGame>(1280, 720, "en", prefs);
    state.ResumeTiming();
    game->Start("Title", true);
    state.PauseTiming();
    if (game->engine().sceneName() != room) {
      state.SkipWithError("it did not come back into the room");
      break;
    }
    game.reset();
    state.ResumeTiming();
  }
  state.counters["presses"] = static_cast<double>(presses);
  fs::remove(prefs);
  fs::remove(RoomInProgress::FileBeside(prefs));
}

// Room 11, kept beside saved progress (1) or with none to keep it beside (0).
std::unique_ptr<NoWindowGame> InRoom11(bool kept, const std::string& prefs) {
  auto game = std::make_unique<NoWindowGame>(1280, 720, "en", kept ? prefs : "");
  game->Start("Room11", false);
  game->Frame();
  return game;
}

// A tap on a view's arrow, round the room's four views, and its frame. Kept, the frame
// writes the record whole and syncs it.

void BM_TapInRoom(benchmark::State& state) {
  std::string prefs = Scratch("tap.json");
  auto game = InRoom11(state.range(0) != 0, prefs);
  const char* arrows[] = {"move/main/left", "move/left/left", "move/picture/left", "move/window/left"};
  size_t i = 0;
  for (auto _ : state) {
    SceneObject* arrow = game->engine().FindObject(arrows[i++ % 4]);
    auto at = arrow ? game->engine().ScreenPointOf(*arrow) : std::nullopt;
    if (!at) {
      state.SkipWithError("the arrow is not on screen");
      break;
    }
    game->Tap(at->x, at->y);
    game->Frame();
  }
  state.counters["presses_kept"] = static_cast<double>(game->room().presses());
  game.reset();
  fs::remove(prefs);
  fs::remove(RoomInProgress::FileBeside(prefs));
}
BENCHMARK(BM_TapInRoom)->Arg(0)->Arg(1)->Iterations(400)->Unit(benchmark::kMicrosecond);

void BM_StillFrameInRoom(benchmark::State& state) {
  std::string prefs = Scratch("still.json");
  auto game = InRoom11(state.range(0) != 0, prefs);
  for (auto _ : state) game->Frame();
  game.reset();
  fs::remove(prefs);
  fs::remove(RoomInProgress::FileBeside(prefs));
}
BENCHMARK(BM_StillFrameInRoom)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

const bool registered = [] {
  for (const char* room : {"Room7", "Room8", "Room9", "Room10", "Room11", "Room12"})
    benchmark::RegisterBenchmark((std::string("BM_ComeBackIntoRoom/") + room).c_str(), ComeBackIntoRoom,
                                 std::string(room))
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace escape

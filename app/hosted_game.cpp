#include "app/hosted_game.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <system_error>
#include <thread>
#include <utility>

#include "app/component_types.h"
#include "app/game.h"
#include "platform/scene_loader.h"
#include "shell/scene_flow.h"

namespace escape {

namespace {

std::string PrefsFile(Host& host, const std::optional<std::string>& prefsPath) {
  if (prefsPath) return *prefsPath;
  return host.platform().device->DataFolder() + "progress.json";
}

}  // namespace

HostedGame::HostedGame(std::unique_ptr<Host> host, const std::optional<std::string>& prefsPath,
                       const std::string& assetRoot)
    : host_(std::move(host)),
      prefs_(PrefsFile(*host_, prefsPath)),
      engine_(host_->platform(), GameComponents(), assetRoot, prefs_, LoadSettings(assetRoot)),
      room_(engine_, RoomInProgress::FileBeside(prefs_.path()), IsRoomScene) {
  Attached();
}

HostedGame::HostedGame(const std::function<std::unique_ptr<Host>()>& start, const std::string& prefsFile,
                       const std::string& assetRoot, const std::string& ahead)
    : prefs_(prefsFile),
      engine_(Platform{}, GameComponents(), assetRoot, prefs_, LoadSettings(assetRoot)),
      room_(engine_, RoomInProgress::FileBeside(prefs_.path()), IsRoomScene) {
  {
    // Building a scene touches nothing but the engine, which nothing else touches until
    // the thread is joined, also when the host cannot start.
    SceneLoadResult built;
    std::thread builder;
    try {
      if (!ahead.empty())
        builder = std::thread([&] { built = LoadSceneFile(engine_, GameComponents(), engine_.SceneFile(ahead)); });
    } catch (const std::system_error&) {
      // No thread to build it on: Start loads the scene itself.
    }
    struct Joined {
      std::thread& thread;
      ~Joined() {
        if (thread.joinable()) thread.join();
      }
    } joined{builder};
    host_ = start();
    if (builder.joinable()) {
      builder.join();
      ahead_ = std::move(built);
      aheadName_ = ahead;
    }
  }
  engine_.UsePlatform(host_->platform());
  Attached();
}

void HostedGame::Attached() {
  host_->Attach(engine_);
  reportFirstFrame_ = std::getenv("ESCAPE_REPORT_FIRST_FRAME") != nullptr;
}

bool HostedGame::Start(const std::string& scene, bool resume) {
  room_.Keep();
  // Saved progress never runs ahead of the room: a record that cannot be brought up to
  // date first goes, rather than bring back a room that its clear key says is over.
  prefs_.saving = [this](bool reset) {
    if (reset || !room_.Flush()) room_.End();
  };
  std::optional<SceneLoadResult> built = std::exchange(ahead_, std::nullopt);
  std::string error = built && aheadName_ == scene ? engine_.LoadSceneNow(scene, std::move(*built))
                                                    : engine_.LoadSceneNow(scene);
  if (!error.empty()) return false;
  if (!resume) return true;
  RoomInProgress::Outcome outcome = room_.Resume();
  if (outcome == RoomInProgress::Outcome::NoneKept || outcome == RoomInProgress::Outcome::Resumed) return true;
  // Nothing of a replay that did not come back stays: the start is a fresh one.
  engine_.Clear();
  return engine_.LoadSceneNow(scene).empty();
}

void HostedGame::Shown(bool drew) {
  if (!reportFirstFrame_ || !drew) return;
  reportFirstFrame_ = false;
  static constexpr char kLine[] = "first frame\n";
  [[maybe_unused]] auto written = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
}

void HostedGame::Frame() {
  host_->PumpInput();
  engine_.Step(kFrameSeconds);
  Shown(host_->Present());
  room_.Flush();
  if (host_->realTime()) host_->PaceFrame(kFrameSeconds);
}

bool HostedGame::Screenshot(const std::string& file, std::string& error) {
  return host_->SaveScreenshot(file, error);
}

HostedGame::Next HostedGame::PlayFrame() {
  double now = host_->Seconds();
  bool first = last_ < 0;
  if (first) last_ = now;
  owed_ += std::clamp(now - last_, 0.0, maxStep_);
  last_ = now;
  // Game time moves in whole frames, as many as the clock owes (rounded: a display's
  // frames come a little early or late), so that a replay of the room in progress runs
  // as the play did. The time that passed before this frame's input comes first, still
  // stretches at once, so that a tap lands when it was made.
  long frames = std::max(0L, std::lround(owed_ / kFrameSeconds));
  for (long left = frames - 1; left > 0;) {
    long n = engine_.FramesAtOnce(left);
    engine_.Step(static_cast<double>(n) * kFrameSeconds);
    left -= n;
  }
  host_->PumpInput();
  if (host_->platform().device->quitRequested()) return {true, 0};
  // Input never waits for the clock: its frame comes now, taken from the next one's time.
  // So does the first frame, which starts the scene.
  if (frames < 1 && (first || engine_.inputPending())) frames = 1;
  if (frames >= 1) engine_.Step(kFrameSeconds);
  owed_ = std::max(owed_ - static_cast<double>(frames) * kFrameSeconds, -kFrameSeconds);
  bool drew = host_->Present();
  Shown(drew);
  room_.Flush();
  double next = engine_.TimeToNextChange();
  // A frame that showed something new may be one of several (a reaction that settles
  // over a few frames), so frames keep coming until one shows nothing new and nothing
  // is due within a frame's time.
  if (drew || next <= kFrameSeconds) {
    maxStep_ = kMaxStep;
    return {true, kFrameSeconds};
  }
  // Sleeping until a timed sequence is due is no stall: the next step covers the whole
  // sleep, so the sequence resumes on time.
  maxStep_ = std::isinf(next) ? kMaxStep : kMaxStep + next;
  return {false, next};
}

void HostedGame::Play() {
  const DeviceServices& device = *host_->platform().device;
  while (!device.quitRequested()) {
    Next next = PlayFrame();
    if (device.quitRequested()) break;
    if (next.pace)
      host_->PaceFrame(next.wait);
    else
      host_->WaitForInput(next.wait);
  }
}

}  // namespace escape

#include "app/hosted_game.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>

#include "app/component_types.h"
#include "app/game.h"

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
      engine_(host_->platform(), GameComponents(), assetRoot, prefs_, LoadSettings(assetRoot)) {
  host_->Attach(engine_);
  reportFirstFrame_ = std::getenv("ESCAPE_REPORT_FIRST_FRAME") != nullptr;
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
  if (host_->realTime()) host_->PaceFrame(kFrameSeconds);
}

bool HostedGame::Screenshot(const std::string& file, std::string& error) {
  return host_->SaveScreenshot(file, error);
}

HostedGame::Next HostedGame::PlayFrame() {
  host_->PumpInput();
  if (host_->platform().device->quitRequested()) return {true, 0};
  double now = host_->Seconds();
  if (last_ < 0) last_ = now;
  double dt = std::clamp(now - last_, 0.0, maxStep_);
  last_ = now;
  engine_.Step(dt);
  bool drew = host_->Present();
  Shown(drew);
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

#include "app/hosted_game.h"

#include <algorithm>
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
}

void HostedGame::Frame() {
  host_->PumpInput();
  engine_.Step(kFrameSeconds);
  host_->Present();
  if (host_->realTime()) host_->PaceFrame(kFrameSeconds);
}

bool HostedGame::Screenshot(const std::string& file, std::string& error) {
  return host_->SaveScreenshot(file, error);
}

void HostedGame::Play() {
  const DeviceServices& device = *host_->platform().device;
  double last = host_->Seconds();
  double maxStep = kMaxStep;
  while (!device.quitRequested()) {
    host_->PumpInput();
    if (device.quitRequested()) break;
    double now = host_->Seconds();
    double dt = std::clamp(now - last, 0.0, maxStep);
    last = now;
    engine_.Step(dt);
    bool drew = host_->Present();
    double next = engine_.TimeToNextChange();
    // A frame that showed something new may be one of several (a reaction that settles
    // over a few frames), so frames keep coming until one shows nothing new and nothing
    // is due within a frame's time.
    if (drew || next <= kFrameSeconds) {
      host_->PaceFrame(kFrameSeconds);
      maxStep = kMaxStep;
    } else {
      host_->WaitForInput(next);
      // Sleeping until a timed sequence is due is no stall: the next step covers the
      // whole sleep, so the sequence resumes on time.
      maxStep = std::isinf(next) ? kMaxStep : kMaxStep + next;
    }
  }
}

}  // namespace escape

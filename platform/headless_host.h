#pragma once
// The no-window back end as a host: the services of headless.h, and presses and releases
// that reach the engine through the tap gesture, as a device's would. Time is the caller's
// to step: nothing waits, nothing is drawn or shown.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/host.h"
#include "platform/tap_gesture.h"

namespace escape {

class HeadlessHost : public Host {
 public:
  HeadlessHost(int width, int height, std::string language) : device(width, height, std::move(language)) {}

  Platform platform() override { return Platform{nullptr, &audio, &device, &banner}; }
  void Attach(Engine& engine) override {
    engine_ = &engine;
    gesture_ = std::make_unique<TapGesture>(engine);
  }

  void PumpInput() override;
  void PushPress(Pointer pointer, float px, float py) override { pushed_.push_back({pointer, true, px, py}); }
  void PushRelease(Pointer pointer, float px, float py) override { pushed_.push_back({pointer, false, px, py}); }
  void PushBack() override { backPushed_ = true; }

  bool Resize(int w, int h, std::string&) override {
    device.SetScreen(w, h);
    return true;
  }

  double Seconds() const override;

  bool Present() override { return false; }
  void Invalidate() override {}

  bool realTime() const override { return false; }
  void PaceFrame(double) override {}
  void WaitForInput(double) override {}

  Pixels Capture() override { return {}; }
  bool SaveScreenshot(const std::string& file, std::string& error) override;

  HeadlessDevice device;
  HeadlessAudio audio;
  HeadlessBanner banner;

 private:
  struct Pushed {
    Pointer pointer;
    bool down;
    float x, y;
  };
  std::vector<Pushed> pushed_;
  std::unique_ptr<TapGesture> gesture_;
  Engine* engine_ = nullptr;
  bool backPushed_ = false;
};

}  // namespace escape

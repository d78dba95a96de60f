#pragma once
// The browser back end, whole: the canvas, pointer events for touch and mouse, Web Audio,
// the browser's storage, language and tabs, and the house banner. It is a Host
// (platform/host.h). A page cannot block, so nothing here waits: the page's frame
// callback runs HostedGame::PlayFrame and schedules the next frame itself (app/web_main).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/house_banner.h"
#include "platform/host.h"
#include "platform/tap_gesture.h"
#include "platform/frame_gate.h"
#include "platform/web/canvas_renderer.h"
#include "platform/web/saved_storage.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_device.h"

namespace escape::web {

struct WebOptions {
  std::string assetRoot;   // the scenes, in the in-memory file system
  std::string assetIndex;  // what the server holds under the assets folder
  std::string soundUrl;    // where the page fetches sounds from
  std::string dataFolder;  // for saved progress, mirrored to local storage
  std::string gameName;
  int rooms = 0;  // how many rooms the house banner says the game has
};

class WebHost : public Host {
 public:
  explicit WebHost(const WebOptions& options);

  Platform platform() override;
  void Attach(Engine& engine) override;

  void PumpInput() override;
  void PushPress(Pointer pointer, float px, float py) override;
  void PushRelease(Pointer pointer, float px, float py) override;
  // From the page: `pointer` is the pointer event's id.
  void PagePointer(bool down, std::int64_t pointer, float px, float py);
  void PageCancel();

  // Esc on a keyboard: the top panel closes, or the room asks before it is left.
  void PushBack() override {
    if (engine_) engine_->QueueBack();
  }
  // A page takes the size of its window; only a script could ask otherwise.
  bool Resize(int, int, std::string& error) override {
    error = "a page takes the size of its browser window";
    return false;
  }

  double Seconds() const override;

  bool Present() override;
  void Invalidate() override { gate_.Invalidate(); }

  bool realTime() const override { return true; }
  void PaceFrame(double) override {}
  void WaitForInput(double) override {}

  Pixels Capture() override { return {}; }
  bool SaveScreenshot(const std::string& file, std::string& error) override;

  WebDevice& device() { return device_; }
  WebAudio& audio() { return audio_; }
  SavedStorage& storage() { return storage_; }

 private:
  void DrawFrame(Renderer& renderer);
  std::uint64_t SignatureNow();

  struct Pushed {
    bool down;
    bool cancel;
    std::int64_t pointer;
    float x, y;
  };
  WebDevice device_;
  SavedStorage storage_;
  CanvasRenderer renderer_;
  WebAudio audio_;
  HouseBanner banner_;
  std::unique_ptr<TapGesture> gesture_;
  FrameGate gate_;
  Engine* engine_ = nullptr;
  std::vector<Pushed> pushed_;
};

}  // namespace escape::web

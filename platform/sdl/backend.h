#pragma once
// The desktop back end, whole: a window (or an offscreen one for --headless), drawing,
// taps from touch and mouse, sound, device services, the banner and the debug overlay.
// It is a Host (platform/host.h): whoever drives the engine makes one Backend, builds the
// Engine on platform(), attaches it, and runs frames through the Host interface.
//
// This header keeps SDL out of sight, so that app/ and the tests can use the back end
// without including SDL themselves.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/debug_overlay.h"
#include "platform/house_banner.h"
#include "platform/frame_gate.h"
#include "platform/engine.h"
#include "platform/host.h"
#include "platform/pixels.h"
#include "platform/tap_gesture.h"

namespace escape::sdl {

class Libraries;
class Window;
class SdlRenderer;
class SdlAudio;
class SdlDevice;


struct BackendOptions {
  int width = 1280;
  int height = 720;
  bool offscreen = false;               // SDL's offscreen video driver and the software renderer
  std::optional<std::string> language;  // overrides the system language
  std::string assetRoot;                // art/ and sounds/ below it
  Settings settings;                    // "font", "picture_budget_mib", "renderer"
  bool debug = false;                   // the debug overlay from the start
  std::string pictureStore;             // a folder for pictures kept between starts; empty: none
  int rooms = 0;                        // how many rooms the house banner says the game has
  // How an accepted web address is opened; empty: the system's browser in a window, and
  // offscreen only a note of it (openedUrls, and a line on standard output), so a test or
  // a script run never starts a browser.
  std::function<bool(const std::string&)> urlLauncher;
};

// Where the game keeps pictures between starts (BackendOptions::pictureStore):
// $XDG_CACHE_HOME/latchwork/pictures, else ~/.cache/latchwork/pictures; empty when
// neither can be told.
std::string DefaultPictureStoreFolder();

class Backend : public Host {
 public:
  // Throws NoDisplay (libraries.h) when a window is wanted and there is no display, and
  // std::runtime_error when SDL cannot start at all.
  explicit Backend(const BackendOptions& options);
  ~Backend() override;
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  Platform platform() override;
  void Attach(Engine& engine) override;

  // F1 also shows or hides the debug overlay; a window that loses the pointer forgets
  // the press it held.
  void PumpInput() override;
  // Through SDL's event queue; fingers come from a touch device of their own.
  void PushPress(Pointer pointer, float px, float py) override;
  void PushRelease(Pointer pointer, float px, float py) override;
  void PushBack() override;

  // Waits for the window to take the new size, as a window manager may apply it late.
  bool Resize(int w, int h, std::string& error) override;

  double Seconds() const override;

  // The banner and the overlay are drawn over the engine's frame.
  bool Present() override;
  void Invalidate() override { gate_.Invalidate(); }
  // The next frame is drawn, and drawn call by call, as the first frame of a view is;
  // for measuring.
  void DrawNextFrameInFull();

  bool realTime() const override { return !offscreen_; }
  void PaceFrame(double seconds) override;
  void WaitForInput(double seconds) override;

  Pixels Capture() override;
  bool SaveScreenshot(const std::string& file, std::string& error) override;

  bool offscreen() const { return offscreen_; }
  // Whether a picture has been drawn at this size and is at hand; how many are still
  // being drawn ahead of need.
  bool PictureReady(const std::string& file, int width, int height) const;
  size_t PicturesInProgress() const;
  DeviceServices& device();
  HouseBanner& banner();
  SdlAudio& audio();
  // Addresses an offscreen run was asked to open, and noted instead.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  DebugOverlay& overlay() { return overlay_; }
  SdlRenderer& renderer() { return *renderer_; }

 private:
  // The whole frame: the engine's, the banner, the overlay.
  void DrawFrame(Renderer& renderer);
  // The whole frame, into the window.
  void DrawFrameNow();
  std::uint64_t FrameSignatureNow();
  void Show(std::uint64_t signature);
  void PushPointer(Pointer pointer, bool down, float px, float py);

  bool offscreen_;
  std::unique_ptr<Libraries> libraries_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlDevice> device_;
  std::unique_ptr<HouseBanner> banner_;
  std::unique_ptr<TapGesture> gesture_;
  DebugOverlay overlay_;
  FrameGate gate_;
  Engine* engine_ = nullptr;
  double lastPace_ = -1;
  std::vector<std::string> openedUrls_;
  std::string iconFile_;  // set on the window once the first frame is shown
  bool shownOnce_ = false;
  bool afterFirstFrame_ = false;  // the first frame was just shown: PumpInput does what it left
};

}  // namespace escape::sdl

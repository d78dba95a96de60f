#pragma once
// The desktop back end, whole: a window (or an offscreen one for --headless), drawing,
// taps from touch and mouse, sound, device services, the banner and the debug overlay.
// Whoever drives the engine makes one Backend, builds the Engine on platform(), attaches
// it, and then runs frames: PumpEvents, Engine::Step, Engine::Draw, Present.
//
// This header keeps SDL out of sight, so that app/ and the tests can use the back end
// without including SDL themselves.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/sdl/debug_overlay.h"
#include "platform/sdl/pixels.h"

namespace escape::sdl {

class Libraries;
class Window;
class SdlRenderer;
class SdlAudio;
class SdlDevice;
class HouseBanner;
class TapGesture;

struct BackendOptions {
  int width = 1280;
  int height = 720;
  bool offscreen = false;               // SDL's offscreen video driver and the software renderer
  std::optional<std::string> language;  // overrides the system language
  std::string assetRoot;                // art/ and sounds/ below it
  Settings settings;                    // "font", "picture_budget_mib", "renderer"
  bool debug = false;                   // the debug overlay from the start
  // How an accepted web address is opened; empty: the system's browser.
  std::function<bool(const std::string&)> urlLauncher;
};

enum class Pointer { Finger, Mouse };

class Backend {
 public:
  // Throws NoDisplay (libraries.h) when a window is wanted and there is no display, and
  // std::runtime_error when SDL cannot start at all.
  explicit Backend(const BackendOptions& options);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  Platform platform();
  // The engine that taps go to and that the overlay shows.
  void Attach(Engine& engine);

  // Handles what happened since the last frame: presses and releases become taps on the
  // engine, F1 shows or hides the debug overlay, closing the window asks to quit.
  void PumpEvents();
  // A tap as a touch screen sends it: a finger down and up at this window pixel, through
  // SDL's event queue, so that the next PumpEvents treats it like a player's.
  void PushTap(float px, float py);
  void PushPress(Pointer pointer, float px, float py);
  void PushRelease(Pointer pointer, float px, float py);

  // Shows the frame the engine has just drawn, with the banner and the overlay over it.
  void Present();
  // Draws the current state with everything over it, shows it and returns its pixels.
  Pixels Capture();
  bool SaveScreenshot(const std::string& file, std::string& error);

  // The real clock, in seconds.
  double Seconds() const;
  // Sleeps until `seconds` have passed since the last call, if they have not.
  void PaceFrame(double seconds);

  bool offscreen() const { return offscreen_; }
  // Whether a picture has been drawn at this size and is at hand; how many are still
  // being drawn ahead of need.
  bool PictureReady(const std::string& file, int width, int height) const;
  size_t PicturesInProgress() const;
  DeviceServices& device();
  HouseBanner& banner();
  SdlAudio& audio();
  DebugOverlay& overlay() { return overlay_; }

 private:
  void DrawOverlays();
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
  Engine* engine_ = nullptr;
  double lastPace_ = -1;
};

}  // namespace escape::sdl

#pragma once
// The game on the desktop back end: a window for play, or SDL's offscreen driver for
// --headless. Script taps go through SDL's event queue like a player's touches.

#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/game.h"
#include "platform/sdl/backend.h"

namespace escape {

struct DesktopOptions {
  int width = 1280;
  int height = 720;
  bool headless = false;
  std::optional<std::string> language;   // overrides the device language
  std::optional<std::string> prefsPath;  // else progress.json in the per-user data folder
  std::string assetRoot = AssetRoot();
  bool debug = false;
};

class DesktopGame : public ScriptDriver {
 public:
  // Throws sdl::NoDisplay without a display (and not headless), std::runtime_error when
  // SDL cannot start.
  explicit DesktopGame(const DesktopOptions& options);

  Engine& engine() override { return engine_; }
  void Tap(float px, float py) override { backend_->PushTap(px, py); }
  // One frame of exactly 1/60 s; in a window it also waits for the frame's time to pass,
  // so that a script plays at the speed a player would see it.
  void Frame() override;
  bool Screenshot(const std::string& file, std::string& error) override;

  // Interactive play on the real clock until the player quits.
  void Play();

  sdl::Backend& backend() { return *backend_; }
  PreferenceStore& prefs() { return prefs_; }

  // Longest step the real clock may take in one frame, so that a stall (a dragged
  // window, a breakpoint) does not make the game jump ahead.
  static constexpr double kMaxStep = 0.1;

 private:
  std::unique_ptr<sdl::Backend> backend_;
  PreferenceStore prefs_;
  Engine engine_;
};

// escape without --check: plays, or runs the script and screenshot it was asked for.
int RunDesktop(const CommandLine& cmd);

}  // namespace escape

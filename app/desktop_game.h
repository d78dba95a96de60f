#pragma once
// The game on the desktop back end: a window for play, or SDL's offscreen driver for
// --headless. Script taps go through SDL's event queue like a player's touches.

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
  // Where pictures once rasterised are kept for the next start (sdl::PictureStore);
  // empty keeps none. The game keeps them in the user's cache folder.
  std::string pictureStore;
  // The scene the game will start in, read and built while SDL starts; empty: none.
  std::string firstScene;
};

class DesktopGame : public HostedGame {
 public:
  // Throws sdl::NoDisplay without a display (and not headless), std::runtime_error when
  // SDL cannot start.
  explicit DesktopGame(const DesktopOptions& options);

  sdl::Backend& backend() { return static_cast<sdl::Backend&>(host()); }
};

// escape without --check: plays, or runs the script and screenshot it was asked for.
int RunDesktop(const CommandLine& cmd);

}  // namespace escape

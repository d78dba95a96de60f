#pragma once
// SDL and the image and font libraries, started for the life of the back end. Sound is
// started by SdlAudio alone, as it may fail without stopping the game.

#include <stdexcept>

namespace escape::sdl {

// Raised when there is no display to open a window on; the message tells the player
// what to do instead.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Libraries {
 public:
  // `offscreen`: SDL's offscreen video driver, which needs no display. `accelerated`:
  // the window is drawn by the GPU renderer rather than the software one.
  Libraries(bool offscreen, bool accelerated);
  ~Libraries();
  Libraries(const Libraries&) = delete;
  Libraries& operator=(const Libraries&) = delete;
};

}  // namespace escape::sdl

#pragma once
// Draws a frame's calls on the screen, starting from a copy of what the calls it shares
// with the frame before put there. A frame that is drawn at all differs from the last
// one somewhere, most often high up in the drawing order (an item selected in the bar, a
// button pressed, a ring where a tap landed), while the calls under it (the background
// and what stands on it, blended pixel by pixel by the software renderer) stay the same:
// those are drawn once into the copy and copied whole from then on, which the software
// renderer does at the speed of memory. The copy is always the calls two frames in a row
// began with, so it follows whatever changes and whatever stays.

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/sdl/draw_call.h"
#include "platform/sdl/sdl_handles.h"

namespace escape::sdl {

class RetainedFrame {
 public:
  explicit RetainedFrame(SDL_Renderer* renderer) : renderer_(renderer) {}

  // A frame of width x height pixels begins, cleared to black.
  void Begin(int width, int height);
  // The frame's next call.
  void Draw(const DrawCall& call);
  // Every call of the frame is in: the screen shows the whole frame.
  void End();
  // The copy may no longer hold what it held (the renderer lost its textures).
  void Forget();
  // Off: frames are drawn call by call on the screen, as a reference, and leave the
  // copy and the calls of the frame before as they were: the next frame drawn with it on
  // follows that one. It is as good as off when the renderer can make no copy.
  void Enable(bool on);

  // How many calls of the last frame came from the copy, for tests.
  size_t callsFromCopy() const { return fromCopy_; }

 private:
  enum class Phase {
    Skipping,   // nothing drawn yet: the frame's calls so far are the last frame's
    Recording,  // drawing into the copy, past what it held, the calls shared with the last frame
    Direct,     // drawing on the screen
  };
  // The frame goes on as the last one did with a call worth keeping: the copy takes the
  // calls it lacks up to `count`, and the ones after while they stay the same.
  void Grow(size_t count);
  // The frame's first `count` calls, onto the screen: from the copy as far as it holds
  // them (drawn again if it holds more), the rest one by one. Drawing goes on from there.
  void ShowFirst(size_t count);
  void ToScreen();
  // False when nothing can be drawn into the copy: it is given up, the screen is drawn to.
  bool ToCopy();
  // The clip that the frame's first `count` calls leave.
  DrawCall ClipAfter(size_t count) const;

  SDL_Renderer* renderer_;
  bool enabled_ = true;
  bool broken_ = false;  // no copy can be made or drawn into
  TexturePtr copy_;
  int width_ = 0, height_ = 0;
  std::vector<DrawCall> last_;  // the calls of the frame before
  std::vector<DrawCall> calls_;  // of this frame so far
  size_t inCopy_ = 0;            // the copy holds the first inCopy_ calls of last_
  size_t fromCopy_ = 0;
  Phase phase_ = Phase::Direct;
};

}  // namespace escape::sdl

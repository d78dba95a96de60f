#pragma once
// A tap that changes nothing on screen (it reached no target, or its target's condition
// failed) still answers the finger: a small ring grows and fades where it landed, as phone
// interfaces do. The back end draws it over the frame, so the components' behaviour stays
// exactly what it is; any back end can use this.

#include <vector>

#include "platform/services.h"
#include "platform/types.h"

namespace escape {

class TouchFeedback {
 public:
  static constexpr double kSeconds = 0.35;
  static constexpr const char* kPicture = "ui/ripple.svg";

  // Taps delivered since the last frame, at window pixels; `answered` tells whether the
  // frame they led to differs from the one before.
  void Notice(const std::vector<Vec2>& taps, bool answered, double now);
  bool active(double now) const;
  // Draws the rings still growing, in a window `height` pixels tall.
  void Draw(Renderer& renderer, double now, int height) const;
  // A finger held down on a button: a soft shadow under it until it lifts, so the button
  // reads as pressed while the finger is on it.
  static void DrawHeld(Renderer& renderer, Vec2 at, int height);

 private:
  struct Ring {
    Vec2 at;
    double start;
  };
  std::vector<Ring> rings_;
};

}  // namespace escape

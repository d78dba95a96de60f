/*
 * Keeps a list of timed rings, one for each tap that went unanswered. A ring's size and opacity
 * follow from its age alone, so nothing is updated between frames, but Notice, active and Draw
 * must all be given times from the same clock.
 */
#include "platform/touch_feedback.h"

#include <algorithm>

namespace escape {

void TouchFeedback::Notice(const std::vector<Vec2>& taps, bool answered, double now) {
  std::erase_if(rings_, [&](const Ring& r) { return now - r.start >= kSeconds; });
  if (answered) return;
  for (Vec2 t : taps) rings_.push_back({t, now});
}

bool TouchFeedback::active(double now) const {
  return std::any_of(rings_.begin(), rings_.end(), [&](const Ring& r) { return now - r.start < kSeconds; });
}

void TouchFeedback::Draw(Renderer& renderer, double now, int height) const {
  for (const Ring& r : rings_) {
    // Half way through, t is 0.5: in a window 1000 pixels tall the ring is 75 pixels wide with
    // alpha 0.4.
    double t = (now - r.start) / kSeconds;
    // Finished rings stay in the list until the next Notice, so they are skipped here.
    if (t < 0 || t >= 1) continue;
    // Grows from a fingertip to about a button's size while it fades.
    float size = static_cast<float>((0.03 + 0.09 * t) * height);
    renderer.DrawImage(Picture{kPicture}, Rect{r.at.x - size / 2, r.at.y - size / 2, size, size}, 0,
                       Color{1, 1, 1, static_cast<float>(0.8 * (1 - t))});
  }
}

void TouchFeedback::DrawHeld(Renderer& renderer, Vec2 at, int height) {
  float size = 0.1f * height;
  renderer.DrawImage(Picture{kPicture}, Rect{at.x - size / 2, at.y - size / 2, size, size}, 0, Color{0.2f, 0.15f, 0.25f, 0.55f});
}

}  // namespace escape

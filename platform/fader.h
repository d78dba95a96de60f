#pragma once
// The screen fader: fade to scene (name, interval). Over `interval` seconds an overlay
// rises from transparent to opaque, the named scene loads, and over another `interval`
// the overlay clears. A second call while one fade runs starts a second, independent fade
// (callers guard against double taps themselves). The overlay never blocks taps.

#include <string>
#include <vector>

#include "platform/types.h"

namespace escape {

class Engine;

class ScreenFader {
 public:
  explicit ScreenFader(Engine& engine) : engine_(engine) {}
  void FadeToScene(const std::string& scene, double interval);
  // Called once a frame, after the frame's timed sequences.
  void Tick(double dt);
  bool fading() const { return !fades_.empty(); }
  // Drops every fade, the scene loads they would make with them.
  void Cancel() {
    fades_.clear();
    opacity_ = 0;
  }
  // Opacity of the overlay this frame (the strongest of the running fades).
  float opacity() const { return opacity_; }
  Color color{0, 0, 0, 1};

 private:
  struct Fade {
    std::string scene;
    double interval;
    double elapsed = 0;
    bool loaded = false;
    bool done = false;
  };
  Engine& engine_;
  std::vector<Fade> fades_;
  float opacity_ = 0;
};

}  // namespace escape

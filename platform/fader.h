#pragma once
// The screen fader: fade to scene (name, interval). Over `interval` seconds an overlay
// rises from transparent to opaque, the named scene loads, and over another `interval`
// the overlay clears. The overlay never blocks taps.
//
// One choice leads to one scene: a fade claims the scene's departure (see
// Engine::ClaimDeparture), so a call for another scene while one is claimed is refused, and
// so is a second call while a fade is still covering the screen. A fade whose scene was
// replaced before it covered the screen loads nothing and only clears.

#include <string>
#include <vector>

#include "platform/types.h"

namespace escape {

class Engine;

class ScreenFader {
 public:
  explicit ScreenFader(Engine& engine) : engine_(engine) {}
  // False when refused: nothing starts.
  bool FadeToScene(const std::string& scene, double interval);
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
    long sceneSerial;  // the scene the fade was asked in
    double elapsed = 0;
    bool loaded = false;
    bool done = false;
  };
  Engine& engine_;
  std::vector<Fade> fades_;
  float opacity_ = 0;
};

}  // namespace escape

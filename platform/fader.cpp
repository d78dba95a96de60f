#include "platform/fader.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_time.h"

namespace escape {

bool ScreenFader::FadeToScene(const std::string& scene, double interval) {
  for (const Fade& f : fades_)
    if (!f.loaded && f.sceneSerial == engine_.sceneSerial()) return false;
  if (!engine_.ClaimDeparture(scene)) return false;
  fades_.push_back(Fade{scene, interval, engine_.sceneSerial()});
  return true;
}

void ScreenFader::Tick(double dt) {
  float strongest = 0;
  for (auto& f : fades_) {
    // The opacity comes from the time elapsed before this frame, so the first frame of a
    // fade shows a clear screen and the last one a fully covered one.
    double t = f.elapsed + kTimeEpsilon >= f.interval ? 1.0 : std::clamp(f.elapsed / f.interval, 0.0, 1.0);
    float a = static_cast<float>(f.loaded ? 1.0 - t : t);
    strongest = std::max(strongest, a);
    f.elapsed += dt;
    if (f.elapsed > f.interval + kTimeEpsilon) {
      if (!f.loaded) {
        // A scene that fails to load is refused by the engine, which stays where it was
        // and says why on standard error; the fade still comes back in over that scene.
        if (f.sceneSerial == engine_.sceneSerial()) engine_.LoadScene(f.scene);
        f.loaded = true;
        f.elapsed = 0;
      } else {
        f.done = true;
      }
    }
  }
  std::erase_if(fades_, [](const Fade& f) { return f.done; });
  opacity_ = strongest;
}

}  // namespace escape

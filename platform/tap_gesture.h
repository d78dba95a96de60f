#pragma once
// What makes a press and a release a tap: both land on the same target, as a player
// expects from a button (slide off it to change your mind). One finger or the mouse at a
// time; a second finger down while the first is held is ignored.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/types.h"

namespace escape {

class Engine;
class SceneObject;

class TapGesture {
 public:
  explicit TapGesture(Engine& engine) : engine_(engine) {}

  // `pointer` tells fingers and the mouse apart; positions are window pixels.
  void Press(std::int64_t pointer, float px, float py);
  // Queues a tap on the engine when the release lands on what the press landed on.
  void Release(std::int64_t pointer, float px, float py);
  // The press is forgotten (the window lost the pointer).
  void Cancel() { press_.reset(); }
  // Where a finger (or the mouse) is held down on something that takes taps, for the back
  // end to show the press while it lasts.
  std::optional<Vec2> heldAt() const {
    if (press_ && press_->target) return press_->at;
    return std::nullopt;
  }

 private:
  struct Pressed {
    std::int64_t pointer;
    SceneObject* target;
    std::string path;
    Vec2 at;  // with the pointer, so that an object freed and replaced meanwhile is not mistaken for it
  };
  Engine& engine_;
  std::optional<Pressed> press_;
};

}  // namespace escape

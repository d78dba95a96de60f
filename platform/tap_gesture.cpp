#include "platform/tap_gesture.h"

#include "platform/engine.h"

namespace escape {

void TapGesture::Press(std::int64_t pointer, float px, float py) {
  if (press_) return;
  SceneObject* target = engine_.HitTest(px, py);
  press_ = Pressed{pointer, target, target ? target->Path() : std::string(), Vec2{px, py}};
}

void TapGesture::Release(std::int64_t pointer, float px, float py) {
  if (!press_ || press_->pointer != pointer) return;
  Pressed pressed = *press_;
  press_.reset();
  SceneObject* target = engine_.HitTest(px, py);
  // A tap on nothing still goes to the engine, which hits nothing with it: the back end
  // answers it with the touch feedback.
  if (!pressed.target) {
    if (!target) engine_.QueueTap(px, py);
    return;
  }
  if (target == pressed.target && target->Path() == pressed.path) engine_.QueueTap(px, py);
}

}  // namespace escape

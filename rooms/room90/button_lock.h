#pragma once
// The panel's two buttons, pressed in the memo's order, open the panel and use the memo up.
// Each button has this component; the red one's `number` keeps the count for both.

#include "platform/builtins.h"

namespace escape {

class Button_lock_r90 : public Component {
 public:
  static constexpr std::string_view kType = "Button_lock_r90";
  int number = 0;     // the count of right presses so far (read on the counting button)
  int oknumber1 = 0;  // this button's places in the order, from 0
  int oknumber2 = 0;
  Ref<Button_lock_r90> Number;  // the button whose `number` keeps the count
  SceneObject* pressed = nullptr;
  Ref<UIImage> memo;
  SceneObject* opened = nullptr;
  Sound se1;  // the press
  Sound se2;  // the panel opening

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(press()); }

 private:
  Sequence press();
};

}  // namespace escape

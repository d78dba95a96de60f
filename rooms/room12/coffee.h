#pragma once
// The coffee machine's buttons: five presses in the sticker's order start the machine. The
// buttons share one ordered-tap count, kept on the button that `Number` names; each button
// is right at one or two places of the order (`oknumber1`, `oknumber2`).

#include "platform/builtins.h"

namespace escape {

class Panel_coffee_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_coffee_r12";
  int number = 0;  // the count, on the button that Number names
  int oknumber1 = 0;
  int oknumber2 = 0;
  Ref<Panel_coffee_r12> Number;
  SceneObject* coffee_panel = nullptr;  // pressed picture
  SceneObject* coffee_panel_on = nullptr;
  SceneObject* coffee2 = nullptr;
  SceneObject* use_cup1 = nullptr;
  SceneObject* door2 = nullptr;
  SceneObject* move_coffee_panel = nullptr;
  Sound se1;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

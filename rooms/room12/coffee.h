#pragma once
// The coffee machine's buttons: five presses in the sticker's order start the machine. The
// buttons share one ordered-tap count, kept on the button that `Number` names; each button
// is right at one or two places of the order (`oknumber1`, `oknumber2`). The display keeps
// the run so far as a row of beans, so every press shows and a broken run is seen to clear.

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
  // The display's row: for each place of the order, one bean per button, in the buttons'
  // order; `colour` is this button's index among them.
  SceneObject* run = nullptr;
  int colour = 0;
  Sound se1;
  Sound se2;  // a broken run

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
  void ShowRun(int before, int count);
};

}  // namespace escape

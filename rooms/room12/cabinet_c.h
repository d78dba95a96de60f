#pragma once
// Cabinet c's keypad: four digit wheels, each stepping 0 to 9 and round a moment after its
// tap. The wheels at the memo's digits open the cabinet: the keypad goes deaf and the code
// set is seen a moment, its lamp lit and a line said, so the opening is not missed; then
// the door opens and the wheel that completed the code goes.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Panel_cabinet_c_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_cabinet_c_r12";
  int number = 0;
  Ref<Text> number_text;
  Ref<Panel_cabinet_c_r12> Number_a;
  Ref<Panel_cabinet_c_r12> Number_b;
  Ref<Panel_cabinet_c_r12> Number_c;
  Ref<Panel_cabinet_c_r12> Number_d;
  SceneObject* move_door_cabinet_c_panel = nullptr;
  SceneObject* move_door_cabinet_c_open = nullptr;
  SceneObject* move_cabinet_c_panel_open = nullptr;
  // Opened, the view steps by (step_x, step_y) to the shelves: what they hold is taken there.
  SceneObject* maincamera = nullptr;
  float step_x = 0;
  float step_y = 0;
  Ref<UIImage> memo_a3;
  SceneObject* lit = nullptr;  // the keypad's lamp, lit once the code is set
  Ref<Notice> told;
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
  bool Solved() const;
};

}  // namespace escape

#pragma once
// The moai buttons of box a: five right presses in a row open the box. The buttons share
// one ordered-tap count, kept on the button that `Number` names, and a row of marks on the
// box's lid shows it, one lit mark a right press. Leaving the puzzle through its own back
// button wipes the count, so a half-entered order never carries over to the next visit.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Panel_box_a_r11 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_box_a_r11";
  int number = 0;  // the count, on the button that Number names
  int oknumber1 = 0;
  int oknumber2 = 0;
  int oknumber3 = 0;
  Ref<Panel_box_a_r11> Number;
  SceneObject* moai = nullptr;     // pressed picture
  SceneObject* entered = nullptr;  // its children are the count's marks, in order
  SceneObject* arrow = nullptr;
  Ref<UIImage> scope;
  SceneObject* move_box_a_open = nullptr;
  Ref<Notice> opened;  // optional: said as it opens
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

class Move_moai_cabinet_a : public Component {
 public:
  static constexpr std::string_view kType = "Move_moai_cabinet_a";
  SceneObject* maincamera = nullptr;
  Ref<Panel_box_a_r11> Number;
  SceneObject* entered = nullptr;

  void Fields(FieldVisitor& f) override {
    f.Field("maincamera", maincamera);
    f.Field("Number", Number);
    f.Field("entered", entered);
  }
  void OnTap() override;
};

}  // namespace escape

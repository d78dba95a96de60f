#pragma once
// Box b's four buttons: pressed in the memo's order they open the box, and the memo is used
// up. The count lives on the button that `Number` names. The buttons stay after the box opens.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Panel_box_b_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_box_b_r10";
  int number = 0;  // the count, on the button that Number names
  int oknumber = 0;
  Ref<Panel_box_b_r10> Number;
  SceneObject* button = nullptr;  // pressed picture
  Ref<UIImage> memo;
  SceneObject* move_box_b_panel_open = nullptr;
  SceneObject* move_box_b_panel = nullptr;
  SceneObject* move_box_b_open = nullptr;
  Ref<Notice> told;  // said as the lid springs open
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

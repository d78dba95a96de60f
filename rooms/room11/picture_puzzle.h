#pragma once
// The buttons on the picture frame: six right presses in a row, in the order the memo
// gives, swing the picture open where the player stands, the knob in the hole behind it.
// The memo is used up.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Panel_pict_r11 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_pict_r11";
  int number = 0;  // the count, on the button that Number names
  int oknumber1 = 0;
  int oknumber2 = 0;
  Ref<Panel_pict_r11> Number;
  SceneObject* pict = nullptr;  // pressed picture
  Ref<UIImage> memo;
  SceneObject* move_pict_open = nullptr;
  Ref<Notice> opened;  // optional: said as it opens
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

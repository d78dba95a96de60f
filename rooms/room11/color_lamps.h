#pragma once
// The lamp buttons of box b. Each press moves the button's own lamp one tint along a
// fixed cycle; the box opens when the three lamps show the three tints of the clue.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Panel_box_b_r11 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_box_b_r11";
  // The tint after `tint` on the cycle; a tint off the cycle stays as it is.
  static Color NextTint(const Color& tint);

  SceneObject* button = nullptr;  // pressed picture
  Ref<Sprite> color;
  Ref<Sprite> color1;
  Ref<Sprite> color2;
  Ref<Sprite> color3;
  SceneObject* move_box_b_open = nullptr;
  Sound se1;
  Sound se2;
  Ref<Notice> opened;  // optional: said as the box opens

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
  bool Solved() const;
};

}  // namespace escape

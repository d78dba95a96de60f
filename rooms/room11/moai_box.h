#pragma once
// Box a in cabinet a has a moai-shaped hollow. With the moai selected, a tap stands the
// moai in it, which wakes the box's buttons (the view below); without it, the hollow only
// flashes.

#include "platform/builtins.h"

namespace escape {

class Use_moai_r11 : public Component {
 public:
  static constexpr std::string_view kType = "Use_moai_r11";
  Ref<UIImage> moai;
  SceneObject* maincamera = nullptr;
  SceneObject* box_a2 = nullptr;
  SceneObject* move_cabinet_a_box_a = nullptr;
  SceneObject* move_cabinet_a_box_moai = nullptr;
  SceneObject* cabinet_a_moai = nullptr;
  SceneObject* main_moai = nullptr;
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(use()); }

 private:
  Sequence use();
};

}  // namespace escape

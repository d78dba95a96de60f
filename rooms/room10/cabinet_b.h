#pragma once
// Cabinet b's three pointer dials. Each tap turns a pointer a quarter clockwise, round
// after three quarters; the cabinet opens when the three point as the card's arrows do.
// Only a turn is checked: pointers that start right are not noticed until one is turned.
// Set right, the pointers click and stand a moment, no longer turning, before the door opens.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Panel_cabinet_b_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_cabinet_b_r10";
  static constexpr double kSetSeconds = 0.9;  // the set pointers seen before the door opens
  float angle = 0;  // degrees, counter-clockwise; its pointer shows it
  SceneObject* cabinet_b_point = nullptr;
  Ref<Panel_cabinet_b_r10> Angle1;
  Ref<Panel_cabinet_b_r10> Angle2;
  Ref<Panel_cabinet_b_r10> Angle3;
  SceneObject* move_cabinet_b_panel = nullptr;
  SceneObject* move_cabinet_b_open = nullptr;
  SceneObject* move_cabinet_b_panel_open = nullptr;
  Ref<Notice> told;  // said as the pointers click home
  Sound se1;
  Sound se2;
  Sound se3;  // the click of the set pointers

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(turn()); }

 private:
  Sequence turn();
  bool Solved() const;
};

}  // namespace escape

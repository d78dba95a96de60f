#pragma once
// The three digit wheels of the wheel box on the desk. A tap moves a wheel one digit on,
// 9 round to 0; the box opens when the wheels read the note's digits, which are the
// scene's wiring of panel_a2, panel_b5 and panel_c8. Opened, the view drops straight into
// the box, so what it holds can be taken at once, after the solved wheels are seen to
// click home a moment (they take no taps meanwhile).

#include <array>

#include "platform/builtins.h"

namespace escape {

class Panel_desk_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_desk_r9";
  std::array<SceneObject*, 10> panel{};  // panel0 .. panel9, this wheel's digits
  SceneObject* panel_a2 = nullptr;
  SceneObject* panel_b5 = nullptr;
  SceneObject* panel_c8 = nullptr;
  SceneObject* panel_a = nullptr;
  SceneObject* panel_b = nullptr;
  SceneObject* panel_c = nullptr;
  SceneObject* move_panel_open = nullptr;
  SceneObject* move_desk_panel = nullptr;
  SceneObject* move_desk_panel_open = nullptr;
  SceneObject* maincamera = nullptr;
  Sound se1;
  Sound se2;
  Sound se3;                       // the lock's click, as the last wheel comes round
  SceneObject* said = nullptr;     // the line as the lid opens
  float seconds = 3;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

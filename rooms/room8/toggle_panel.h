#pragma once
// Shelf b's panel of nine switches. A press turns its own switch on or off; when the
// switches on are exactly those of the answer, shelf b opens, the switches go and the
// remote with batteries, whose work is done, is spent.

#include "platform/builtins.h"

namespace escape {

class Panel_b_r8 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_b_r8";
  SceneObject* b_panel = nullptr;  // this switch, on: it is on while shown
  SceneObject* b_panel1 = nullptr;
  SceneObject* b_panel2 = nullptr;
  SceneObject* b_panel3 = nullptr;
  SceneObject* b_panel4 = nullptr;
  SceneObject* b_panel5 = nullptr;
  SceneObject* b_panel6 = nullptr;
  SceneObject* b_panel7 = nullptr;
  SceneObject* b_panel8 = nullptr;
  SceneObject* b_panel9 = nullptr;
  SceneObject* move_shelf_b_open = nullptr;
  SceneObject* move_shelf_b_panel = nullptr;
  SceneObject* move_b_panel_open = nullptr;
  SceneObject* panel1 = nullptr;
  SceneObject* panel2 = nullptr;
  SceneObject* panel3 = nullptr;
  SceneObject* panel4 = nullptr;
  SceneObject* panel5 = nullptr;
  SceneObject* panel6 = nullptr;
  SceneObject* panel7 = nullptr;
  SceneObject* panel8 = nullptr;
  SceneObject* panel9 = nullptr;
  Sound se;
  Sound boxkey;
  Ref<UIImage> remocon_battery;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(push_panel()); }

 private:
  Sequence push_panel();
  bool Solved() const;
};

}  // namespace escape

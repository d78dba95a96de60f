#pragma once
// The three colour panels of cabinet b. A tap moves a panel one picture along blue, green,
// orange, red and round again; the cabinet opens when the panels show the card's colours.
// Which pictures those are is the scene's wiring of panel_o1, panel_b2 and panel_r3. Opened,
// the view drops straight into the cabinet, so what it holds can be taken at once.

#include "platform/builtins.h"

namespace escape {

class Panel_b_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_b_r9";
  SceneObject* panel_b = nullptr;
  SceneObject* panel_g = nullptr;
  SceneObject* panel_o = nullptr;
  SceneObject* panel_r = nullptr;
  SceneObject* panel_o1 = nullptr;
  SceneObject* panel_b2 = nullptr;
  SceneObject* panel_r3 = nullptr;
  SceneObject* panel1 = nullptr;
  SceneObject* panel2 = nullptr;
  SceneObject* panel3 = nullptr;
  SceneObject* move_cabinet_b_panel = nullptr;
  SceneObject* move_cabinet_b_open = nullptr;
  SceneObject* move_cabinet_b_panel_open = nullptr;
  SceneObject* maincamera = nullptr;
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
  void Advance();
};

}  // namespace escape

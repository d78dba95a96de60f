#pragma once
// The four mark dials behind the picture. A press steps its dial's mark a, b, c, d and
// round to a; when the four dials show the answer's marks the little door opens, the
// dials stay in sight a moment with a line, then the camera drops onto the open compartment
// and, a moment later, the bulb is there to take.

#include "platform/builtins.h"

namespace escape {

class Panel_mark_r8 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_mark_r8";
  SceneObject* mark_a = nullptr;
  SceneObject* mark_b = nullptr;
  SceneObject* mark_c = nullptr;
  SceneObject* mark_d = nullptr;
  SceneObject* mark_a1 = nullptr;  // the answer: mark a on dial 1, b on 2, a on 3, b on 4
  SceneObject* mark_b2 = nullptr;
  SceneObject* mark_a3 = nullptr;
  SceneObject* mark_b4 = nullptr;
  SceneObject* maincamera = nullptr;
  SceneObject* move_pict_open_panel = nullptr;
  SceneObject* move_pict_open_panel_open = nullptr;
  SceneObject* pict_open2 = nullptr;
  SceneObject* pict_panel_open1 = nullptr;
  SceneObject* get_plant1 = nullptr;
  Sound se1;
  Sound se2;
  SceneObject* solved = nullptr;  // optional: the line said as the dials give

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(push_panel()); }

 private:
  Sequence push_panel();
  void StepMark();
  bool Solved() const;
};

}  // namespace escape

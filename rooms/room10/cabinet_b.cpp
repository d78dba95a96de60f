#include "rooms/room10/cabinet_b.h"

#include "framework/value_steps.h"
#include "rooms/room10/description.h"
#include "shell/audio.h"

namespace escape {

void Panel_cabinet_b_r10::Fields(FieldVisitor& f) {
  f.Field("angle", angle);
  f.Field("cabinet_b_point", cabinet_b_point);
  f.Field("Angle1", Angle1);
  f.Field("Angle2", Angle2);
  f.Field("Angle3", Angle3);
  f.Field("move_cabinet_b_panel", move_cabinet_b_panel);
  f.Field("move_cabinet_b_open", move_cabinet_b_open);
  f.Field("move_cabinet_b_panel_open", move_cabinet_b_panel_open);
  f.Field("told", told);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Field("se3", se3);
}

Sequence Panel_cabinet_b_r10::turn() {
  angle = NextDialAngle(angle, static_cast<float>(room10::kDialStep), static_cast<float>(room10::kDialLast));
  if (cabinet_b_point) cabinet_b_point->rotation = angle;
  PlaySE(se1);
  if (!Solved()) co_return;
  // The pointers stand still, set right, with a click and a word, before the door gives way:
  // the player sees what opened it.
  for (Panel_cabinet_b_r10* dial : {Angle1.get(), Angle2.get(), Angle3.get()}) {
    if (auto* box = dial->object().Find<BoxCollider2D>()) box->enabled = false;
  }
  PlaySE(se3);
  if (told) told->OnTap();
  co_await Wait(kSetSeconds);
  PlaySE(se2);
  Show(move_cabinet_b_open);
  Hide(move_cabinet_b_panel);
  Show(move_cabinet_b_panel_open);
  object().Destroy();
}

// Whole multiples of 90 are exact in single precision, so the angles compare exactly.
bool Panel_cabinet_b_r10::Solved() const {
  const auto& answer = room10::kDialAnswer;
  return Angle1 && Angle2 && Angle3 && Angle1->angle == static_cast<float>(answer[0]) &&
         Angle2->angle == static_cast<float>(answer[1]) && Angle3->angle == static_cast<float>(answer[2]);
}

}  // namespace escape

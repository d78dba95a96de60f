/*
 * Each tap runs one wheel's sequence: a short wait, a step of that wheel's own digit, then a test
 * of all four wheels against the room's code. The wheels reach each other through Number_a to
 * Number_d, so whichever one completes the code carries out the whole opening and destroys itself
 * at the end.
 */
#include "rooms/room12/cabinet_c.h"

#include "framework/inventory.h"
#include "framework/value_steps.h"
#include "framework/views.h"
#include "rooms/room12/description.h"
#include "shell/audio.h"

namespace escape {

void Panel_cabinet_c_r12::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("number_text", number_text);
  f.Field("Number_a", Number_a);
  f.Field("Number_b", Number_b);
  f.Field("Number_c", Number_c);
  f.Field("Number_d", Number_d);
  f.Field("move_door_cabinet_c_panel", move_door_cabinet_c_panel);
  f.Field("move_door_cabinet_c_open", move_door_cabinet_c_open);
  f.Field("move_cabinet_c_panel_open", move_cabinet_c_panel_open);
  f.Field("maincamera", maincamera);
  f.Field("step_x", step_x);
  f.Field("step_y", step_y);
  f.Field("memo_a3", memo_a3);
  f.Optional("lit", lit);
  f.Optional("told", told);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Panel_cabinet_c_r12::open() {
  CameraMoveFromHere camera(maincamera);
  PlaySE(se1);
  co_await Wait(room12::kPressSeconds);
  number = NextDigit(number);
  if (number_text) number_text->SetNumber(number);
  // A wrong set of digits has no reply of its own: the wheel just keeps its new digit and waits
  // for the next tap.
  if (!Solved()) co_return;
  // The whole keypad deaf from here, so the code set stays as it is seen (and a sequence of
  // a hidden object would end at once).
  for (auto* wheel : {Number_a.get(), Number_b.get(), Number_c.get(), Number_d.get()})
    if (auto* image = wheel ? wheel->object().Find<UIImage>() : nullptr) image->takesTaps = false;
  Show(lit);
  if (told) told->OnTap();
  co_await Wait(room12::kSolvedLookSeconds);
  PlaySE(se2);
  Hide(move_door_cabinet_c_panel);
  Show(move_door_cabinet_c_open);
  Show(move_cabinet_c_panel_open);
  SpendItem(memo_a3.get(), room12::kMemoA3);
  co_await Wait(room12::kOpenedLookSeconds);
  camera.Move(step_x, step_y);
  // Last, because this sequence belongs to the object it destroys. The other three wheels stay,
  // deaf since the loop above.
  object().Destroy();
}

// Wheels a to d are matched to code[0] to code[3] in that order. One unset link makes the answer
// false, so the cabinet then stays shut.
bool Panel_cabinet_c_r12::Solved() const {
  const auto& code = room12::kCabinetCCode;
  return Number_a && Number_b && Number_c && Number_d && Number_a->number == code[0] &&
         Number_b->number == code[1] && Number_c->number == code[2] && Number_d->number == code[3];
}

}  // namespace escape

/*
 * Each press runs its own sequence: wait, step this dial's digit, then compare all three dials
 * through Number1 to Number3. Since every dial holds those references, whichever one completes the
 * answer runs the opening steps.
 */
#include "rooms/room8/number_lock.h"

#include "framework/inventory.h"
#include "framework/value_steps.h"
#include "rooms/room8/description.h"
#include "shell/audio.h"

namespace escape {

void Panel_num_r8::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("number_text", number_text);
  f.Optional("number_seen", number_seen);
  f.Field("panel_num1", panel_num1);
  f.Field("panel_num2", panel_num2);
  f.Field("panel_num3", panel_num3);
  f.Field("Number1", Number1);
  f.Field("Number2", Number2);
  f.Field("Number3", Number3);
  f.Field("move_shelf_c_panel", move_shelf_c_panel);
  f.Field("move_shelf_c_open", move_shelf_c_open);
  f.Field("move_c_panel_open", move_c_panel_open);
  f.Field("panel", panel);
  f.Field("boxkey", boxkey);
  f.Field("plant3", plant3);
}

Sequence Panel_num_r8::numberpanel() {
  PlaySE(panel);
  co_await Wait(room8::kPressSeconds);
  // Read and stepped after the wait, so the digit and both texts change together once the press
  // has been heard; a dial on 9 goes to 0.
  number = NextDigit(number);
  if (number_text) number_text->SetNumber(number);
  if (number_seen) number_seen->SetNumber(number);
  if (!Solved()) co_return;
  PlaySE(boxkey);
  Show(move_c_panel_open);
  Show(move_shelf_c_open);
  Hide(move_shelf_c_panel);
  Hide(panel_num1);
  Hide(panel_num2);
  Hide(panel_num3);
  SpendItem(plant3.get(), room8::kPlant3);
  // Comes last because the steps above still use this component's fields.
  object().Destroy();
}

bool Panel_num_r8::Solved() const {
  const auto& answer = room8::kNumberAnswer;
  // The references are tested before any digit is read, so an unwired dial leaves the lock shut.
  return Number1 && Number2 && Number3 && Number1->number == answer[0] && Number2->number == answer[1] &&
         Number3->number == answer[2];
}

}  // namespace escape

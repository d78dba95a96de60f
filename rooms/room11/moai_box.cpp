/*
 * Places the moai in box a, or flashes the hollow when the moai is not the selected item. Placing
 * it switches the cabinet and room views, moves the camera and destroys this hotspot.
 */
#include "rooms/room11/moai_box.h"

#include "framework/lock_kit.h"
#include "framework/views.h"
#include "rooms/room11/description.h"
#include "shell/audio.h"

namespace escape {

void Use_moai_r11::Fields(FieldVisitor& f) {
  f.Field("moai", moai);
  f.Field("maincamera", maincamera);
  f.Field("box_a2", box_a2);
  f.Field("move_cabinet_a_box_a", move_cabinet_a_box_a);
  f.Field("move_cabinet_a_box_moai", move_cabinet_a_box_moai);
  f.Field("cabinet_a_moai", cabinet_a_moai);
  f.Field("main_moai", main_moai);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Use_moai_r11::use() {
  if (!TakeSelectedItem(*this, room11::kMoai, moai.get(), se1)) {
    // This path keeps the object, so the hollow can be tried again.
    co_await PressFlash(se2, box_a2, room11::kPressSeconds);
    co_return;
  }
  Hide(move_cabinet_a_box_a);
  Show(move_cabinet_a_box_moai);
  Show(cabinet_a_moai);
  Show(main_moai);
  MoveCamera(maincamera, 0, -10);
  object().Destroy();
}

}  // namespace escape

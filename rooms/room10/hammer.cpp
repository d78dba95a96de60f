#include "rooms/room10/hammer.h"

#include "framework/inventory.h"
#include "rooms/room10/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"

namespace escape {

namespace {
// The hammer is put down after a use; once the other place is done too it is used up.
void PutDownHammer(Engine& engine, UIImage* hummer, const SceneObject* otherDone) {
  if (IsShown(otherDone))
    SpendItem(hummer, room10::kHummer);
  else
    Flags(engine)[room10::kHummer] = false;
}
}  // namespace

void Use_hummer1_r10::Fields(FieldVisitor& f) {
  f.Field("hummer", hummer);
  f.Field("move_box_a_open", move_box_a_open);
  f.Field("box_ab2", box_ab2);
  f.Field("floor2", floor2);
  f.Field("se", se);
}

Sequence Use_hummer1_r10::use() {
  if (!IsSelected(engine(), room10::kHummer)) co_return;
  PutDownHammer(engine(), hummer.get(), floor2);
  for (int blow = 0; blow < 3; ++blow) {
    PlaySE(se);
    co_await Wait(0.2);
  }
  PlaySE(se);
  Show(box_ab2);
  Show(move_box_a_open);
  // The floor may have been done during the blows, after this use put the hammer down:
  // with both places done it has no use left.
  if (IsShown(floor2)) SpendItem(hummer.get(), room10::kHummer);
  object().Destroy();
}

void Use_hummer2_r10::Fields(FieldVisitor& f) {
  f.Field("hummer", hummer);
  f.Field("effect", effect);
  f.Field("box_ab2", box_ab2);
  f.Field("floor2", floor2);
  f.Field("use_rope_magnet", use_rope_magnet);
  f.Field("main_floor", main_floor);
  f.Field("se", se);
}

void Use_hummer2_r10::OnTap() {
  if (!IsSelected(engine(), room10::kHummer)) return;
  PutDownHammer(engine(), hummer.get(), box_ab2);
  PlaySE(se);
  Show(effect);
  Show(floor2);
  Show(use_rope_magnet);
  Show(main_floor);
  object().Destroy();
}

}  // namespace escape

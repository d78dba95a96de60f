/*
 * Runs the two-button lock: a press flashes, is checked against the order, and the press that
 * completes it spends the memo and opens the panel.
 */
#include "rooms/room90/button_lock.h"

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "rooms/room90/description.h"
#include "shell/audio.h"

namespace escape {

void Button_lock_r90::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("oknumber1", oknumber1);
  f.Field("oknumber2", oknumber2);
  f.Field("Number", Number);
  f.Field("pressed", pressed);
  f.Field("memo", memo);
  f.Field("opened", opened);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Button_lock_r90::press() {
  co_await PressFlash(se1, pressed);
  // Both buttons pass the same counter but their own two places, so the count is shared while each
  // answers for itself.
  if (!AdvanceOrder(Number.get(), {oknumber1, oknumber2}, room90::kOrderLength)) co_return;
  SpendItem(memo.get(), room90::kMemo);
  PlaySE(se2);
  Show(opened);
  // Both buttons retire: the panel is open, and a press now would count again.
  if (Number && &Number->object() != &object()) Number->object().Destroy();
  object().Destroy();
}

}  // namespace escape

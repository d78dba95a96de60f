/*
 * Counts presses made in the right order and opens the picture when the order is complete. The
 * count sits on the one button that Number names, so buttons naming the same one share it through
 * AdvanceOrder.
 */
#include "rooms/room11/picture_puzzle.h"

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "rooms/room11/description.h"
#include "shell/audio.h"

namespace escape {

void Panel_pict_r11::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("oknumber1", oknumber1);
  f.Field("oknumber2", oknumber2);
  f.Field("Number", Number);
  f.Field("pict", pict);
  f.Field("memo", memo);
  f.Field("move_pict_open", move_pict_open);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Optional("opened", opened);
}

Sequence Panel_pict_r11::open() {
  co_await PressFlash(se1, pict, room11::kPressSeconds);
  if (!AdvanceOrder(Number.get(), {oknumber1, oknumber2}, room11::kPictureOrderLength)) co_return;
  // Only the order was tested, so the memo goes even if it is not selected.
  SpendItem(memo.get(), room11::kMemo);
  PlaySE(se2);
  Show(move_pict_open);
  if (opened) opened->OnTap();
  object().Destroy();
}

}  // namespace escape

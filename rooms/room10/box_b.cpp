#include "rooms/room10/box_b.h"

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "rooms/room10/description.h"
#include "shell/audio.h"

namespace escape {

void Panel_box_b_r10::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("oknumber", oknumber);
  f.Field("Number", Number);
  f.Field("button", button);
  f.Field("memo", memo);
  f.Field("move_box_b_panel_open", move_box_b_panel_open);
  f.Field("move_box_b_panel", move_box_b_panel);
  f.Field("move_box_b_open", move_box_b_open);
  f.Field("told", told);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Panel_box_b_r10::open() {
  co_await PressFlash(se1, button, 0.2);
  if (!AdvanceOrder(Number.get(), {oknumber}, room10::kBoxBOrderLength)) co_return;
  // The memo has told all it can: it goes whether or not it is in the bar or selected.
  PlaySE(se2);
  if (told) told->OnTap();
  SpendItem(memo.get(), room10::kMemo);
  Show(move_box_b_panel_open);
  Show(move_box_b_open);
  Hide(move_box_b_panel);
}

}  // namespace escape

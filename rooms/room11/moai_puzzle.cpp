#include "rooms/room11/moai_puzzle.h"

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "framework/views.h"
#include "rooms/room11/description.h"
#include "shell/audio.h"

namespace escape {
namespace {

// Lights the first `count` marks of the row and puts out the rest.
void ShowEntered(SceneObject* row, int count) {
  if (!row) return;
  int k = 0;
  for (const auto& mark : row->children()) SetShown(mark.get(), k++ < count);
}

}  // namespace

void Panel_box_a_r11::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("oknumber1", oknumber1);
  f.Field("oknumber2", oknumber2);
  f.Field("oknumber3", oknumber3);
  f.Field("Number", Number);
  f.Field("moai", moai);
  f.Field("entered", entered);
  f.Field("arrow", arrow);
  f.Field("scope", scope);
  f.Field("move_box_a_open", move_box_a_open);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Optional("opened", opened);
}

Sequence Panel_box_a_r11::open() {
  co_await PressFlash(se1, moai, room11::kPressSeconds);
  const bool opens = AdvanceOrder(Number.get(), {oknumber1, oknumber2, oknumber3}, room11::kMoaiOrderLength);
  if (Number) ShowEntered(entered, Number->number);
  if (!opens) co_return;
  // The scope has shown all it can: it goes whether or not it is the selected item.
  SpendItem(scope.get(), room11::kScope);
  PlaySE(se2);
  Show(move_box_a_open);
  if (opened) opened->OnTap();
  Destroy(arrow);
  object().Destroy();
}

void Move_moai_cabinet_a::OnTap() {
  MoveCamera(maincamera, 0, 20);
  if (Number) Number->number = 0;
  ShowEntered(entered, 0);
}

}  // namespace escape

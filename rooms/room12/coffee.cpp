#include "rooms/room12/coffee.h"

#include "framework/lock_kit.h"
#include "rooms/room12/description.h"

namespace escape {

void Panel_coffee_r12::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("oknumber1", oknumber1);
  f.Field("oknumber2", oknumber2);
  f.Field("Number", Number);
  f.Field("coffee_panel", coffee_panel);
  f.Field("coffee_panel_on", coffee_panel_on);
  f.Field("coffee2", coffee2);
  f.Field("use_cup1", use_cup1);
  f.Field("door2", door2);
  f.Field("move_coffee_panel", move_coffee_panel);
  f.Field("se1", se1);
}

Sequence Panel_coffee_r12::open() {
  co_await PressFlash(se1, coffee_panel, room12::kPressSeconds);
  if (!AdvanceOrder(Number.get(), {oknumber1, oknumber2}, room12::kCoffeeOrderLength)) co_return;
  Show(coffee_panel_on);
  Show(coffee2);
  Show(use_cup1);
  Show(door2);
  Hide(move_coffee_panel);
  object().Destroy();
}

}  // namespace escape

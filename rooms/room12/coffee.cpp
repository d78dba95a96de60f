/*
 * Each tap flashes its button, moves the shared count on by this button's places, and redraws the
 * bean row from the counts before and after. Only the press that completes the order goes on to
 * swap the machine's pictures and remove the button.
 */
#include "rooms/room12/coffee.h"

#include "framework/lock_kit.h"
#include "rooms/room12/description.h"
#include "shell/audio.h"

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
  f.Field("run", run);
  f.Field("colour", colour);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Panel_coffee_r12::open() {
  co_await PressFlash(se1, coffee_panel, room12::kPressSeconds);
  // Read before AdvanceOrder changes it: ShowRun can tell a step forward from a broken run only by
  // comparing the two counts.
  const int before = Number ? Number->number : 0;
  const bool opened = AdvanceOrder(Number.get(), {oknumber1, oknumber2}, room12::kCoffeeOrderLength);
  ShowRun(before, Number ? Number->number : 0);
  if (!opened) co_return;
  Show(coffee_panel_on);
  Show(coffee2);
  Show(use_cup1);
  Show(door2);
  Hide(move_coffee_panel);
  object().Destroy();
}

void Panel_coffee_r12::ShowRun(int before, int count) {
  if (!run) return;
  const auto& beans = run->children();
  const auto bean = [&](int place) -> SceneObject* {
    // Beans lie place by place. With 3 buttons, place 2 and colour 1 would be child 2 * 3 + 1 = 7.
    // An index past the row gives null.
    const std::size_t k = static_cast<std::size_t>(place * room12::kCoffeeButtons + colour);
    return k < beans.size() ? beans[k].get() : nullptr;
  };
  // Going from 2 to 3 skips this; 3 to 0, 3 to 1 and even 1 to 1 count as broken.
  if (count <= before) {
    // The run is broken: a buzz, the row clears, and only a new first bean stays lit.
    PlaySE(se2);
    for (auto& b : beans) Hide(b.get());
  }
  if (count > 0) Show(bean(count - 1));
}

}  // namespace escape

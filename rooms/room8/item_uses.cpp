#include "rooms/room8/item_uses.h"

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "platform/engine.h"
#include "rooms/room8/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"

namespace escape {

using namespace room8;

void Use_skey_r8::OnTap() {
  if (!TakeSelectedItem(*this, kSkey, skey.get(), se)) return;
  Show(move_lock_open);
  Show(move_pict_open);
  Hide(move_pict_lock);
  ShowUntilNextTap(opened, 3.0);
  object().Destroy();
}

// The sprout comes unselected: no flag is set.
void Use_water_r8::OnTap() {
  if (!TakeSelectedItem(*this, kWater, water.get(), se)) return;
  Show(plant2);
  Show(plant2_b);
  Hide(plant1);
  Hide(plant1_b);
  object().Destroy();
}

// A second tap while the plant grows finds the sprout spent and ends at once, so the grown
// plant is offered once. The hotspot stays until then: the growth is its run.
Sequence Use_plant2_r8::use_item() {
  if (!TakeSelectedItem(*this, kPlant2, plant2.get(), se)) co_return;
  Hide(main2);
  Show(main3);
  // While it grows, the pot's words for an empty pot would be stale: the growing line says it.
  for (const auto& c : object().components())
    if (c->type() == "Notice") c->enabled = false;
  ShowUntilNextTap(growing, kGrowSeconds / 2);
  co_await Wait(kGrowSeconds / 2);
  Show(budding);
  co_await Wait(kGrowSeconds / 2);
  Hide(budding);
  Show(get_plant3);
  ShowUntilNextTap(flowered, 3.5);
  object().Destroy();
}

void Use_battery_r8::OnTap() {
  bool batterySelected = IsSelected(engine(), kBattery1) || IsSelected(engine(), kBattery2);
  bool bothHeld = battery1 && battery2 && battery1->object().IsShown() && battery2->object().IsShown();
  if (!batterySelected || !bothHeld) return;
  PlaySE(se);
  SpendItem(battery1.get(), kBattery1);
  SpendItem(battery2.get(), kBattery2);
  Hide(remocon);
  Show(remocon_battery);
  Hide(change_remocon1);
  Show(remocon4_b);
  Hide(remocon3_b);
  object().Destroy();
}

// Once on, the screen takes the taps itself: the set's refusals have nothing left to refuse.
void Use_remocon_r8::OnTap() {
  if (!IsSelected(engine(), kRemoconBattery)) return;
  Show(tv_screen);
  object().Destroy();
}

void Use_lever_r8::OnTap() {
  if (!TakeSelectedItem(*this, kLever, lever.get(), se)) return;
  Show(box_a_open2);
  Hide(box_a_open1);
  object().Destroy();
}

}  // namespace escape

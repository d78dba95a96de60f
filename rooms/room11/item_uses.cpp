#include "rooms/room11/item_uses.h"

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "rooms/room11/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"

namespace escape {

using namespace room11;

void Use_skey_r11::OnTap() {
  if (!TakeSelectedItem(*this, kSkey, skey.get(), se)) return;
  Show(move_cabinet_b_open);
  object().Destroy();
}

void Use_knob_r11::OnTap() {
  if (!TakeSelectedItem(*this, kKnob, knob.get(), se)) return;
  Hide(switch2);
  Show(fitted);
  if (fitted_line) fitted_line->OnTap();
  object().Destroy();
}

void Use_driver12_r11::OnTap() {
  if (!IsSelected(engine(), flag)) return;
  PlaySE(se);
  // The handle stays in its slot, spent; the bit's slot now holds the whole driver,
  // which is not selected: both parts end deselected whichever was selected.
  SpendItem(driver1.get(), kDriver1);
  Hide(driver2.get() ? &driver2->object() : nullptr);
  Flags(engine())[kDriver2] = false;
  Show(driver.get() ? &driver->object() : nullptr);
  Hide(driver1_b);
  Hide(driver2_b);
  Show(driver_b);
  object().Destroy();
}

void Use_driver_r11::OnTap() {
  if (!TakeSelectedItem(*this, kDriver, driver.get(), se)) return;
  Show(switch2);
  Show(door2);
  Show(main_switch);
  if (opened) opened->OnTap();
  object().Destroy();
}

}  // namespace escape

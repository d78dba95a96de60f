/*
 * Adds room 8's concrete component types to the registry that the caller passes in.
 */
#include "rooms/register.h"

#include "rooms/room8/bg_manager.h"
#include "rooms/room8/exit_door.h"
#include "rooms/room8/item_about.h"
#include "rooms/room8/item_uses.h"
#include "rooms/room8/letter_lock.h"
#include "rooms/room8/mark_panel.h"
#include "rooms/room8/number_lock.h"
#include "rooms/room8/toggle_panel.h"

namespace escape {

void RegisterRoom8(ComponentRegistry& r) {
  r.Register<BgManager8>();
  r.Register<ItemAbout8>();
  // The two letter buttons are registered one by one; their shared base, LetterLockButton8, is
  // abstract and has no kType, so it gets no line.
  r.Register<Panel_alp_az_r8>();
  r.Register<Panel_alp_za_r8>();
  r.Register<Panel_b_r8>();
  r.Register<Panel_mark_r8>();
  r.Register<Panel_num_r8>();
  r.Register<Use_skey_r8>();
  r.Register<Use_water_r8>();
  r.Register<Use_plant2_r8>();
  r.Register<Use_battery_r8>();
  r.Register<Use_remocon_r8>();
  r.Register<Use_lever_r8>();
  r.Register<Open_door_r8>();
}

}  // namespace escape

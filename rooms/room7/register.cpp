/*
 * Gives the registry room 7's component classes, one Register call for each; a component class
 * added to this room needs its header included above and its own call in RegisterRoom7.
 */
#include "rooms/register.h"

#include "rooms/room7/arrival.h"
#include "rooms/room7/bg_manager.h"
#include "rooms/room7/box_buttons.h"
#include "rooms/room7/exit_door.h"
#include "rooms/room7/hanging_scroll.h"
#include "rooms/room7/item_about.h"
#include "rooms/room7/item_uses.h"

namespace escape {

void RegisterRoom7(ComponentRegistry& r) {
  r.Register<BgManager7>();
  r.Register<ItemAbout7>();
  r.Register<Push_button_r7>();
  r.Register<Set_flowerpanel>();
  r.Register<Get_flowerpanel>();
  r.Register<Open_kakeziku>();
  r.Register<Use_skey_r7>();
  r.Register<Use_scissors_r7>();
  r.Register<Use_rope_r7>();
  r.Register<Open_door_r7>();
  r.Register<Arrival_r7>();
}

}  // namespace escape

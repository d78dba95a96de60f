/*
 * Adds room 90's four component types, its inventory bar, close-ups, button lock and exit, to the
 * caller's registry.
 */
#include "rooms/register.h"

#include "rooms/room90/bg_manager.h"
#include "rooms/room90/button_lock.h"
#include "rooms/room90/exit_door.h"
#include "rooms/room90/item_about.h"

namespace escape {

void RegisterRoom90(ComponentRegistry& r) {
  r.Register<BgManager90>();
  r.Register<ItemAbout90>();
  r.Register<Button_lock_r90>();
  r.Register<Open_door_r90>();
}

}  // namespace escape

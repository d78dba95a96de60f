/*
 * Adds the component types of room 9 to the registry the caller passes in, starting with its slot
 * bar and close-up rules.
 */
#include "rooms/register.h"

#include "rooms/room9/bg_manager.h"
#include "rooms/room9/bookshelf.h"
#include "rooms/room9/colour_panels.h"
#include "rooms/room9/desk_wheels.h"
#include "rooms/room9/exit_door.h"
#include "rooms/room9/item_about.h"
#include "rooms/room9/item_uses.h"
#include "rooms/room9/ring_box.h"

namespace escape {

// Holds no state of its own. A new component of this room needs its header included above and a
// line here.
void RegisterRoom9(ComponentRegistry& r) {
  r.Register<BgManager9>();
  r.Register<ItemAbout9>();
  r.Register<Panel_a_r9>();
  r.Register<Panel_b_r9>();
  r.Register<Panel_box_r9>();
  r.Register<Panel_desk_r9>();
  r.Register<Use_lamp_r9>();
  r.Register<Use_skey1_r9>();
  r.Register<Use_skey2_r9>();
  r.Register<Use_rod_r9>();
  r.Register<Use_book_r9>();
  r.Register<Open_book_there_r9>();
  r.Register<Turn_ring_r9>();
  r.Register<Use_ring_r9>();
  r.Register<Open_door_r9>();
}

}  // namespace escape

/*
 * Hands the component registry room 10's classes, one call for each class. A call passes the class
 * as a template argument and no object, so the headers above must supply the full definitions.
 */
#include "rooms/register.h"

#include "rooms/room10/bg_manager.h"
#include "rooms/room10/box_b.h"
#include "rooms/room10/box_c.h"
#include "rooms/room10/cabinet_a.h"
#include "rooms/room10/cabinet_b.h"
#include "rooms/room10/exit_door.h"
#include "rooms/room10/hammer.h"
#include "rooms/room10/item_about.h"
#include "rooms/room10/item_changes.h"
#include "rooms/room10/item_uses.h"

namespace escape {

// The item classes carry a kType string spelled like the class name. The two are separate text, so
// renaming a class does not change its string.
void RegisterRoom10(ComponentRegistry& r) {
  r.Register<BgManager10>();
  r.Register<ItemAbout10>();
  r.Register<Panel_cabinet_a_r10>();
  r.Register<Panel_cabinet_a1_r10>();
  r.Register<Move_cabinet_a_main_r10>();
  r.Register<Panel_cabinet_b_r10>();
  r.Register<Panel_box_b_r10>();
  r.Register<Panel_box_c_az_r10>();
  r.Register<Panel_box_c_za_r10>();
  r.Register<Use_hummer1_r10>();
  r.Register<Use_hummer2_r10>();
  r.Register<Use_rope_r10>();
  r.Register<Use_rope_magnet_r10>();
  r.Register<Use_magnet_r10>();
  r.Register<Use_cork_r10>();
  r.Register<Use_gun_cork_r10>();
  r.Register<Use_skey_r10>();
  r.Register<Use_driver_r10>();
  r.Register<Open_door_r10>();
}

}  // namespace escape

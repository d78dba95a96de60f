/*
 * Hands the registry the room's component types: its bar, close-ups, locks, item hotspots and
 * printer. Each type is a template argument, so its class must be defined here, hence the
 * component headers above.
 */
#include "rooms/register.h"

#include "rooms/room12/bg_manager.h"
#include "rooms/room12/cabinet_c.h"
#include "rooms/room12/coffee.h"
#include "rooms/room12/exit_door.h"
#include "rooms/room12/item_about.h"
#include "rooms/room12/item_uses.h"
#include "rooms/room12/printer.h"
#include "rooms/room12/safe_dial.h"
#include "rooms/room12/terminal.h"

namespace escape {

void RegisterRoom12(ComponentRegistry& r) {
  r.Register<BgManager12>();
  r.Register<ItemAbout12>();
  r.Register<Panel_cabinet_c_r12>();
  r.Register<Panel_coffee_r12>();
  r.Register<Panel_kinko_r_r12>();
  r.Register<Panel_kinko_l_r12>();
  r.Register<Panel_pc_az_r12>();
  r.Register<Panel_pc_za_r12>();
  r.Register<Panel_pc_ok_r12>();
  r.Register<Use_remocon_r12>();
  r.Register<Use_eraser_r12>();
  r.Register<Use_cup1_r12>();
  r.Register<Use_paper_r12>();
  r.Register<Use_printer_r12>();
  r.Register<Use_skey_r12>();
  r.Register<Panel_door_r12>();
}

}  // namespace escape

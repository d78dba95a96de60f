/*
 * Gives the component registry the classes behind room 11's bar, close-ups, puzzles, item hotspots
 * and exit. Each call passes a class as a template argument and no object.
 */
#include "rooms/register.h"

#include "rooms/room11/bg_manager.h"
#include "rooms/room11/color_lamps.h"
#include "rooms/room11/exit_door.h"
#include "rooms/room11/item_about.h"
#include "rooms/room11/item_uses.h"
#include "rooms/room11/moai_box.h"
#include "rooms/room11/moai_puzzle.h"
#include "rooms/room11/picture_puzzle.h"
#include "rooms/room11/radio.h"
#include "rooms/room11/window_scope.h"

namespace escape {

void RegisterRoom11(ComponentRegistry& r) {
  // BgManager11 and ItemAbout11 pass this room's tables to their base classes in their own
  // constructors, so no table is handed over here.
  r.Register<BgManager11>();
  r.Register<ItemAbout11>();
  r.Register<Panel_box_a_r11>();
  r.Register<Panel_pict_r11>();
  r.Register<Panel_radio_r11>();
  r.Register<Panel_box_b_r11>();
  r.Register<Move_moai_cabinet_a>();
  r.Register<Move_window_scope>();
  r.Register<Use_skey_r11>();
  r.Register<Use_knob_r11>();
  r.Register<Use_driver12_r11>();
  r.Register<Use_driver_r11>();
  r.Register<Use_moai_r11>();
  r.Register<Open_door_r11>();
}

}  // namespace escape

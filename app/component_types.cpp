#include "app/component_types.h"

#include "framework/inventory.h"
#include "framework/puzzle_widgets.h"
#include "framework/views.h"
#include "rooms/room10/bg_manager.h"
#include "rooms/room10/item_about.h"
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
#include "rooms/room12/bg_manager.h"
#include "rooms/room12/item_about.h"
#include "rooms/room7/bg_manager.h"
#include "rooms/room7/item_about.h"
#include "rooms/room8/bg_manager.h"
#include "rooms/room8/item_about.h"
#include "rooms/room9/bg_manager.h"
#include "rooms/room9/item_about.h"
#include "shell/audio.h"
#include "shell/banner.h"
#include "shell/camera_android.h"
#include "shell/flag_manager.h"
#include "shell/language.h"
#include "shell/menu_panels.h"
#include "shell/open_url.h"
#include "shell/scene_flow.h"

namespace escape {

const ComponentRegistry& GameComponents() {
  static const ComponentRegistry registry = [] {
    ComponentRegistry r;
    // Game shell
    r.Register<FlagManager>();
    r.Register<Soundmanager>();
    r.Register<Bgmmanager>();
    r.Register<Sound_BGM>();
    r.Register<Sound_SE>();
    r.Register<Option_bgm>();
    r.Register<Option_se>();
    r.Register<Start_game>();
    r.Register<RoomSelect>();
    r.Register<Return_title>();
    r.Register<Reset_data>();
    r.Register<Quit>();
    r.Register<Unlock>();
    // Screen fitting, language, menu panels, links and the banner
    r.Register<Camera_android>();
    r.Register<Language>();
    r.Register<Language2>();
    r.Register<Open_option>();
    r.Register<Close_option>();
    r.Register<Set_active>();
    r.Register<Open_url>();
    r.Register<Show_banner>();
    // Room play framework
    r.Register<Item>();
    r.Register<Get_item>();
    r.Register<Use_item>();
    r.Register<Change_item>();
    r.Register<Move>();
    r.Register<Close_itemabout>();
    r.Register<Panel_alp_az>();
    r.Register<Panel_alp_za>();
    r.Register<Panel_number>();
    r.Register<Panel_color>();
    // Rooms
    r.Register<BgManager7>();
    r.Register<ItemAbout7>();
    r.Register<BgManager8>();
    r.Register<ItemAbout8>();
    r.Register<BgManager9>();
    r.Register<ItemAbout9>();
    r.Register<BgManager10>();
    r.Register<ItemAbout10>();
    // Room 11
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
    r.Register<BgManager12>();
    r.Register<ItemAbout12>();
    return r;
  }();
  return registry;
}

}  // namespace escape

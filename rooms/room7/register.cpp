#include "rooms/register.h"

#include "rooms/room7/bg_manager.h"
#include "rooms/room7/item_about.h"

namespace escape {

void RegisterRoom7(ComponentRegistry& r) {
  r.Register<BgManager7>();
  r.Register<ItemAbout7>();
}

}  // namespace escape

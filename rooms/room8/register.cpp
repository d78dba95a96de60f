#include "rooms/register.h"

#include "rooms/room8/bg_manager.h"
#include "rooms/room8/item_about.h"

namespace escape {

void RegisterRoom8(ComponentRegistry& r) {
  r.Register<BgManager8>();
  r.Register<ItemAbout8>();
}

}  // namespace escape

#include "rooms/register.h"

#include "rooms/room12/bg_manager.h"
#include "rooms/room12/item_about.h"

namespace escape {

void RegisterRoom12(ComponentRegistry& r) {
  r.Register<BgManager12>();
  r.Register<ItemAbout12>();
}

}  // namespace escape

#include "rooms/register.h"

#include "rooms/room10/bg_manager.h"
#include "rooms/room10/item_about.h"

namespace escape {

void RegisterRoom10(ComponentRegistry& r) {
  r.Register<BgManager10>();
  r.Register<ItemAbout10>();
}

}  // namespace escape

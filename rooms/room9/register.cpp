#include "rooms/register.h"

#include "rooms/room9/bg_manager.h"
#include "rooms/room9/item_about.h"

namespace escape {

void RegisterRoom9(ComponentRegistry& r) {
  r.Register<BgManager9>();
  r.Register<ItemAbout9>();
}

}  // namespace escape

#include "framework/register.h"

#include "framework/inventory.h"
#include "framework/views.h"

namespace escape {

void RegisterFramework(ComponentRegistry& r) {
  r.Register<Item>();
  r.Register<Get_item>();
  r.Register<Use_item>();
  r.Register<Change_item>();
  r.Register<Move>();
  r.Register<Close_itemabout>();
}

}  // namespace escape

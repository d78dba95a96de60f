#include "app/component_types.h"

#include "framework/register.h"
#include "rooms/register.h"
#include "shell/register.h"

namespace escape {

const ComponentRegistry& GameComponents() {
  static const ComponentRegistry registry = [] {
    ComponentRegistry r;
    RegisterShell(r);
    RegisterFramework(r);
    RegisterRoom7(r);
    RegisterRoom8(r);
    RegisterRoom9(r);
    RegisterRoom10(r);
    RegisterRoom11(r);
    RegisterRoom12(r);
    return r;
  }();
  return registry;
}

}  // namespace escape

/*
 * Builds the registry of component types on the first call to GameComponents and returns that same
 * object from then on.
 */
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
    RegisterRooms(r);
    return r;
  }();
  return registry;
}

}  // namespace escape

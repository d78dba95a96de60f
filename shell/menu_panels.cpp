/*
 * Opens or closes a panel on a tap, unless it offers an exit while a departure is pending.
 */
#include "shell/menu_panels.h"

#include <functional>

#include "platform/engine.h"
#include "shell/scene_flow.h"

namespace escape {

namespace {
// Searches the whole subtree, since the exit button may be nested.
bool OffersWayOut(const SceneObject& panel) {
  if (panel.Find<Return_title>()) return true;
  for (auto& c : panel.children())
    if (OffersWayOut(*c)) return true;
  return false;
}
}  // namespace

void Set_active::OnTap() {
  if (state && obje && !engine().departure().empty() && OffersWayOut(*obje)) return;
  SetShown(obje, state);
}

}  // namespace escape

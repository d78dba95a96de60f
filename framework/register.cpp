/*
 * Hands the framework's concrete component types to the registry, one call for each, and keeps no
 * state.
 */
#include "framework/register.h"

#include "framework/bar_order.h"
#include "framework/hints.h"
#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "framework/puzzle_widgets.h"
#include "framework/views.h"

namespace escape {

// CloseUpRule and SlotRule are not listed: their constructors are protected and take a room's own
// rows or table, so they exist only as the base of a derived class.
void RegisterFramework(ComponentRegistry& r) {
  r.Register<Item>();
  r.Register<SlotTapsItsItem>();
  r.Register<Get_item>();
  r.Register<Use_item>();
  r.Register<Change_item>();
  r.Register<JoinOtherWay>();
  r.Register<Move>();
  r.Register<UseThere>();
  r.Register<Close_itemabout>();
  r.Register<JoinTakes>();
  r.Register<SideBySide>();
  r.Register<BarOrder>();
  r.Register<HintStep>();
  r.Register<HintButton>();
  r.Register<HintMore>();
  r.Register<Pressed_picture>();
  r.Register<Panel_alp_az>();
  r.Register<Panel_alp_za>();
  r.Register<Panel_number>();
  r.Register<Panel_color>();
}

}  // namespace escape

#pragma once
// Room 90's inventory bar: the shared slot rule with this room's table.

#include "rooms/room90/description.h"

namespace escape {

class BgManager90 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager90";
  BgManager90() : SlotRule(room90::kSlotCount, room90::kSlotTable) {}
};

}  // namespace escape

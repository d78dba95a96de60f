#pragma once
// Room 10's inventory bar: the shared slot rule with this room's table.
// The magnet and the rope-and-magnet share bg4, the gun and the loaded gun bg6.

#include "rooms/room10/description.h"

namespace escape {

class BgManager10 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager10";
  BgManager10() : SlotRule(room10::kSlotCount, room10::kSlotTable) {}
};

}  // namespace escape

#pragma once
// Room 7's inventory bar: the shared slot rule with this room's table. The hand scroll,
// rolled and unrolled, keeps one slot.

#include "rooms/room7/description.h"

namespace escape {

class BgManager7 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager7";
  BgManager7() : SlotRule(room7::kSlotCount, room7::kSlotTable) {}
};

}  // namespace escape

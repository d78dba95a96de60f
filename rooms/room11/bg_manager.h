#pragma once
// Room 11's inventory bar: the shared slot rule with this room's table.

#include "rooms/room11/description.h"

namespace escape {

class BgManager11 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager11";
  BgManager11() : SlotRule(room11::kSlotCount, room11::kSlotTable) {}
};

}  // namespace escape

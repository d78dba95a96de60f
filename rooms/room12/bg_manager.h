#pragma once
// Room 12's inventory bar: the shared slot rule with this room's table. Items that are
// states of one thing share a slot: memo a, the paper, memo b, the cup.

#include "rooms/room12/description.h"

namespace escape {

class BgManager12 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager12";
  BgManager12() : SlotRule(room12::kSlotCount, room12::kSlotTable) {}
};

}  // namespace escape

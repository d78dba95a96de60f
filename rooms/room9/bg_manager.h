#pragma once
// Room 9's inventory bar: the shared slot rule with this room's table (the two memos share
// the ninth slot).

#include "rooms/room9/description.h"

namespace escape {

class BgManager9 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager9";
  BgManager9() : SlotRule(room9::kSlotCount, room9::kSlotTable) {}
};

}  // namespace escape

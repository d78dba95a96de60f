#pragma once
// Room 8's inventory bar: the shared slot rule with this room's table. The batteries share
// bg1, the remote with and without batteries bg3, the plant's three stages bg6; bg8 and bg9
// are in no row and keep the scene's colour.

#include "rooms/room8/description.h"

namespace escape {

class BgManager8 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager8";
  BgManager8() : SlotRule(room8::kSlotCount, room8::kSlotTable) {}
};

}  // namespace escape

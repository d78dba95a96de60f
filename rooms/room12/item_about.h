#pragma once
// Room 12's close-up hotspot: the shared close-up rule with this room's rows.

#include "rooms/room12/description.h"

namespace escape {

class ItemAbout12 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout12";
  ItemAbout12() : CloseUpRule(room12::kCloseUpFields, room12::kCloseUpRows) {}
};

}  // namespace escape

#pragma once
// Room 7's close-up hotspot: the shared close-up rule with this room's rows.

#include "rooms/room7/description.h"

namespace escape {

class ItemAbout7 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout7";
  ItemAbout7() : CloseUpRule(room7::kCloseUpFields, room7::kCloseUpRows) {}
};

}  // namespace escape

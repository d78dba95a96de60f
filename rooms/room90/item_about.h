#pragma once
// Room 90's close-up hotspot: the shared close-up rule with this room's rows.

#include "rooms/room90/description.h"

namespace escape {

class ItemAbout90 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout90";
  ItemAbout90() : CloseUpRule(room90::kCloseUpFields, room90::kCloseUpRows) {}
};

}  // namespace escape

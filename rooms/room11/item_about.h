#pragma once
// Room 11's close-up hotspot: the shared close-up rule with this room's rows.

#include "rooms/room11/description.h"

namespace escape {

class ItemAbout11 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout11";
  ItemAbout11() : CloseUpRule(room11::kCloseUpFields, room11::kCloseUpRows) {}
};

}  // namespace escape

#pragma once
// Room 9's close-up hotspot: the shared close-up rule with this room's rows. The book's
// later close-ups belong to no item number; the rule hides them after its rows.

#include "rooms/room9/description.h"

namespace escape {

class ItemAbout9 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout9";
  ItemAbout9() : CloseUpRule(room9::kCloseUpFields, room9::kCloseUpRows, room9::kCloseUpInner) {}
};

}  // namespace escape

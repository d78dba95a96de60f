#pragma once
// Room 10's close-up hotspot: the shared close-up rule with this room's rows. After the rows
// it always hides gun2_b and gun_cork2_b, the gun's other pictures, which no row covers: the
// gun's close-up starts from its plain picture each time.

#include "rooms/room10/description.h"

namespace escape {

class ItemAbout10 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout10";
  ItemAbout10() : CloseUpRule(room10::kCloseUpFields, room10::kCloseUpRows, room10::kCloseUpInner) {}
};

}  // namespace escape

#pragma once
// Room 10's close-up hotspot: the shared close-up rule with this room's rows.
// After the rows it always hides gun2_b, gun_cork2_b, the item forms that no row covers.

#include "framework/views.h"

namespace escape {

class ItemAbout10 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout10";
  ItemAbout10()
      : CloseUpRule({"rope_b", "rope_magnet_b", "cork_b", "hummer_b", "magnet_b", "memo_b", "gun1_b", "gun2_b", "gun_cork1_b", "gun_cork2_b", "skey_b", "driver_b", "key_b"},
                    {
                        {{1}, "rope_b"},
                        {{2}, "rope_magnet_b"},
                        {{3}, "cork_b"},
                        {{4}, "hummer_b"},
                        {{5}, "magnet_b"},
                        {{6}, "memo_b"},
                        {{7}, "gun1_b"},
                        {{8}, "gun_cork1_b"},
                        {{9}, "skey_b"},
                        {{10}, "driver_b"},
                        {{11}, "key_b"},
                    }, {"gun2_b", "gun_cork2_b"}) {}
};

}  // namespace escape

#pragma once
// Room 11's close-up hotspot: the shared close-up rule with this room's rows.

#include "framework/views.h"

namespace escape {

class ItemAbout11 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout11";
  ItemAbout11()
      : CloseUpRule({"skey_b", "knob_b", "driver1_b", "driver2_b", "driver_b", "memo_b", "scope_b", "moai_b", "key_b"},
                    {
                        {{1}, "skey_b"},
                        {{2}, "knob_b"},
                        {{3}, "driver1_b"},
                        {{4}, "driver2_b"},
                        {{5}, "driver_b"},
                        {{6}, "memo_b"},
                        {{7}, "scope_b"},
                        {{8}, "moai_b"},
                        {{9}, "key_b"},
                    }) {}
};

}  // namespace escape

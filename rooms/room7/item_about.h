#pragma once
// Room 7's close-up hotspot: the shared close-up rule with this room's rows.

#include "framework/views.h"

namespace escape {

class ItemAbout7 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout7";
  ItemAbout7()
      : CloseUpRule({"makimono1_b", "makimono2_b", "skey_b", "scissors_b", "rope_b", "flower3_b", "flower4_b", "flower5_b", "flower6_b", "key_b"},
                    {
                        {{1}, "makimono1_b"},
                        {{2}, "makimono2_b"},
                        {{3}, "skey_b"},
                        {{4}, "scissors_b"},
                        {{5}, "rope_b"},
                        {{6}, "flower3_b"},
                        {{7}, "flower4_b"},
                        {{8}, "flower5_b"},
                        {{9}, "flower6_b"},
                        {{10}, "key_b"},
                    }) {}
};

}  // namespace escape

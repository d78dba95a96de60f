#pragma once
// Room 12's close-up hotspot: the shared close-up rule with this room's rows.

#include "framework/views.h"

namespace escape {

class ItemAbout12 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout12";
  ItemAbout12()
      : CloseUpRule({"skey_a_b", "skey_b_b", "memo_a1_b", "memo_a2_b", "memo_a3_b", "paper_a_b", "paper_b_b", "remocon_b", "eraser_b", "memo_b1_b", "memo_b2_b", "cup1_b", "cup2_b"},
                    {
                        {{1}, "skey_a_b"},
                        {{2}, "skey_b_b"},
                        {{3}, "memo_a1_b"},
                        {{4}, "memo_a2_b"},
                        {{5}, "memo_a3_b"},
                        {{6}, "paper_a_b"},
                        {{7}, "paper_b_b"},
                        {{8}, "remocon_b"},
                        {{9}, "eraser_b"},
                        {{10}, "memo_b1_b"},
                        {{11}, "memo_b2_b"},
                        {{12}, "cup1_b"},
                        {{13}, "cup2_b"},
                    }) {}
};

}  // namespace escape

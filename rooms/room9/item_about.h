#pragma once
// Room 9's close-up hotspot: the shared close-up rule with this room's rows.
// After the rows it always hides book2_b, book3_b, the item forms that no row covers.

#include "framework/views.h"

namespace escape {

class ItemAbout9 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout9";
  ItemAbout9()
      : CloseUpRule({"skey1_b", "skey2_b", "lamp_b", "rod_b", "book1_b", "book2_b", "book3_b", "ring1_b", "ring2_b", "ring3_b", "memo1_b", "memo2_b"},
                    {
                        {{1}, "skey1_b"},
                        {{2}, "skey2_b"},
                        {{3}, "lamp_b"},
                        {{4}, "rod_b"},
                        {{5}, "book1_b"},
                        {{6}, "ring1_b"},
                        {{7}, "ring2_b"},
                        {{8}, "ring3_b"},
                        {{9}, "memo1_b"},
                        {{10}, "memo2_b"},
                    }, {"book2_b", "book3_b"}) {}
};

}  // namespace escape

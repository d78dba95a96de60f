#pragma once
// Room 11's inventory bar: the shared slot rule with this room's table.
// The second driver part and the joined driver share bg4.

#include "framework/slot_rule.h"

namespace escape {

class BgManager11 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager11";
  BgManager11()
      : SlotRule(8, {
                      {1, {1}},
                      {2, {2}},
                      {3, {3}},
                      {4, {4, 5}},
                      {5, {6}},
                      {6, {7}},
                      {7, {8}},
                      {8, {9}},
                      }) {}
};

}  // namespace escape

#pragma once
// Room 7's inventory bar: the shared slot rule with this room's table.
// The two hand scrolls share bg1.

#include "framework/slot_rule.h"

namespace escape {

class BgManager7 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager7";
  BgManager7()
      : SlotRule(9, {
                      {1, {1, 2}},
                      {2, {3}},
                      {3, {4}},
                      {4, {5}},
                      {5, {6}},
                      {6, {7}},
                      {7, {8}},
                      {8, {9}},
                      {9, {10}},
                      }) {}
};

}  // namespace escape

#pragma once
// Room 12's inventory bar: the shared slot rule with this room's table.
// Items that are states of one thing share a slot: memo a, the paper, memo b, the cup.

#include "framework/slot_rule.h"

namespace escape {

class BgManager12 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager12";
  BgManager12()
      : SlotRule(8, {
                      {1, {1}},
                      {2, {2}},
                      {3, {3, 4, 5}},
                      {4, {6, 7}},
                      {5, {8}},
                      {6, {9}},
                      {7, {10, 11}},
                      {8, {12, 13}},
                      }) {}
};

}  // namespace escape

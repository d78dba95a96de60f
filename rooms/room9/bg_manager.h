#pragma once
// Room 9's inventory bar: the shared slot rule with this room's table.
// The two memos share bg9.

#include "framework/slot_rule.h"

namespace escape {

class BgManager9 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager9";
  BgManager9()
      : SlotRule(9, {
                      {1, {1}},
                      {2, {2}},
                      {3, {3}},
                      {4, {4}},
                      {5, {5}},
                      {6, {6}},
                      {7, {7}},
                      {8, {8}},
                      {9, {9, 10}},
                      }) {}
};

}  // namespace escape

#pragma once
// Room 8's inventory bar: the shared slot rule with this room's table.
// The batteries share bg1, the remote with and without batteries bg3, the plant's three stages bg6;
// bg8 and bg9 are not in the table and keep the scene's colour.

#include "framework/slot_rule.h"

namespace escape {

class BgManager8 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager8";
  BgManager8()
      : SlotRule(9, {
                      {1, {1, 2}},
                      {2, {3}},
                      {3, {4, 5}},
                      {4, {6}},
                      {5, {7}},
                      {6, {8, 9, 10}},
                      {7, {11}},
                      }) {}
};

}  // namespace escape

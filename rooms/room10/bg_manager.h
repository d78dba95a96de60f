#pragma once
// Room 10's inventory bar: the shared slot rule with this room's table.
// The magnet and the rope-and-magnet share bg4, the gun and the loaded gun bg6.

#include "framework/slot_rule.h"

namespace escape {

class BgManager10 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager10";
  BgManager10()
      : SlotRule(9, {
                      {1, {1}},
                      {2, {3}},
                      {3, {4}},
                      {4, {5, 2}},
                      {5, {6}},
                      {6, {7, 8}},
                      {7, {9}},
                      {8, {10}},
                      {9, {11}},
                      }) {}
};

}  // namespace escape

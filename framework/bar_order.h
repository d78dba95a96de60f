#pragma once
// Where the inventory bar's slots stand. Slots fill from the left in the order their items
// are found, so the bar never shows a gap that reads as an item missed: each item keeps its
// own slot object, and so its slot rule and close-up, and only the slot's place changes.
// A slot whose items have all left the bar gives up its place. A spent item stays dimmed
// and its slot shows a `done` mark (a child of its icon), so it reads as finished with.

#include <vector>

#include "platform/builtins.h"

namespace escape {

class SlotRule;

// Sits beside the room's BgManager and orders the slots that manager lights.
class BarOrder : public Component {
 public:
  static constexpr std::string_view kType = "BarOrder";
  void Start() override;
  void Update() override;
  // Slot numbers (1 for bg1) from the left, as they stand now.
  std::vector<int> SlotsFromLeft() const;

 private:
  bool Holds(int slot) const;
  SlotRule* rule_ = nullptr;
  std::vector<float> places_;  // the slots' places, left to right
  std::vector<int> found_;     // slots holding an item, in the order they were filled
};

}  // namespace escape

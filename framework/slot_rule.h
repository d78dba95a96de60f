#pragma once
// The slot rule of the inventory bar, written once: every frame each slot background
// listed in the room's table is lit (1, 1, 1, 1) while one of its items is selected and
// dim (0.5, 0.5, 0.5, 1) otherwise. Slots the table does not list keep the colour the
// scene gives them. Each room's BgManager is this rule with its own table. A room starts
// with nothing selected.

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/builtins.h"

namespace escape {

// An item of a room as its bar holds it: its number, its icon's name, its slot (1 for bg1).
struct RoomItem {
  int number;
  std::string_view name;
  int slot;
};

struct SlotRow {
  int slot;                // 1 for bg1, 2 for bg2, ...
  std::vector<int> items;  // item numbers that light it
};

class SlotRule : public Component {
 public:
  static constexpr Color kLit{1, 1, 1, 1};
  static constexpr Color kDim{0.5f, 0.5f, 0.5f, 1};

  void Fields(FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  const std::vector<SlotRow>& table() const { return table_; }
  int slotCount() const { return slotCount_; }
  UIImage* slot(int n) const { return bg_[n - 1].get(); }

 protected:
  SlotRule(int slotCount, std::vector<SlotRow> table) : slotCount_(slotCount), table_(std::move(table)) {}

 private:
  int slotCount_;
  std::vector<SlotRow> table_;
  std::array<Ref<UIImage>, 9> bg_;
};

}  // namespace escape

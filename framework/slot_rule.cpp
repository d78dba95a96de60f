#include "framework/slot_rule.h"

#include <string>

#include "shell/flag_manager.h"

namespace escape {

void SlotRule::Fields(FieldVisitor& f) {
  static const std::array<std::string, 9> names = {"bg1", "bg2", "bg3", "bg4", "bg5",
                                                   "bg6", "bg7", "bg8", "bg9"};
  for (int i = 0; i < slotCount_; ++i) f.Field(names[i], bg_[i]);
}

// The selection outlives scenes, and an item picked in the bar of a room on its way out
// (during the fade after Leave) would otherwise be selected in the next room, with no icon.
void SlotRule::Start() { FlagManager::Instance(engine()).ResetFlags(); }

void SlotRule::Update() {
  for (const SlotRow& row : table_) {
    UIImage* image = slot(row.slot);
    if (!image) continue;
    bool lit = false;
    for (int k : row.items) lit = lit || IsSelected(engine(), k);
    image->tint = lit ? kLit : kDim;
  }
}

}  // namespace escape

#include "framework/bar_order.h"

#include <algorithm>

#include "framework/inventory.h"
#include "framework/slot_rule.h"

namespace escape {

namespace {
constexpr float kMarkInset = 8;  // reference pixels between the done mark and the slot's edge
bool IsIcon(const SceneObject& o) { return o.Find<Item>() != nullptr; }
}  // namespace

void BarOrder::Start() {
  rule_ = object().Find<SlotRule>();
  if (!rule_) return;
  for (int n = 1; n <= rule_->slotCount(); ++n)
    if (UIImage* bg = rule_->slot(n)) places_.push_back(bg->object().position.x);
  std::sort(places_.begin(), places_.end());
}

bool BarOrder::Holds(int slot) const {
  UIImage* bg = rule_->slot(slot);
  if (!bg) return false;
  for (const auto& child : bg->object().children())
    if (IsIcon(*child) && !child->destroyed() && child->IsShown()) return true;
  return false;
}

std::vector<int> BarOrder::SlotsFromLeft() const {
  std::vector<int> order = found_;
  if (!rule_) return order;
  // Empty slots follow, by number, as the bar is laid out before anything is found.
  for (int n = 1; n <= rule_->slotCount(); ++n)
    if (rule_->slot(n) && std::find(found_.begin(), found_.end(), n) == found_.end()) order.push_back(n);
  return order;
}

void BarOrder::Update() {
  if (!rule_) return;
  for (int n = 1; n <= rule_->slotCount(); ++n) {
    auto at = std::find(found_.begin(), found_.end(), n);
    bool holds = Holds(n);
    if (holds && at == found_.end()) found_.push_back(n);
    if (!holds && at != found_.end()) found_.erase(at);
  }
  std::vector<int> order = SlotsFromLeft();
  for (size_t k = 0; k < order.size() && k < places_.size(); ++k) rule_->slot(order[k])->object().position.x = places_[k];
  // One mark a slot, on the last item shown in it, once every item shown there is spent
  // (two batteries in one slot are done together).
  for (int n = 1; n <= rule_->slotCount(); ++n) {
    UIImage* bg = rule_->slot(n);
    if (!bg) continue;
    SceneObject* last = nullptr;
    bool allSpent = true;
    for (const auto& icon : bg->object().children()) {
      if (!IsIcon(*icon)) continue;
      if (SceneObject* done = icon->Child("done")) done->Hide();
      if (icon->destroyed() || !icon->IsShown()) continue;
      const UIImage* image = icon->Find<UIImage>();
      allSpent = allSpent && image && !image->takesTaps;
      last = icon.get();
    }
    if (SceneObject* done = last && allSpent ? last->Child("done") : nullptr) {
      // In the slot's lower right corner, whatever part of the slot the icon takes.
      const Vec2 slot = bg->object().size, mark = done->size;
      done->position = Vec2{slot.x / 2 - mark.x / 2 - kMarkInset - last->position.x,
                            -slot.y / 2 + mark.y / 2 + kMarkInset - last->position.y};
      done->Show();
    }
  }
}

}  // namespace escape

#include "framework/inventory.h"

#include "framework/views.h"
#include "platform/engine.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"

namespace escape {

namespace {
void Select(Engine& engine, int k) {
  FlagManager& fm = FlagManager::Instance(engine);
  fm.ResetFlags();
  if (k >= 0 && k < static_cast<int>(fm.flags.size())) fm.flags[k] = true;
}
}  // namespace

void SpendItem(UIImage* icon, int k) {
  if (!icon) return;
  icon->takesTaps = false;
  icon->tint = Color{1, 1, 1, 0.5f};
  auto& flags = Flags(icon->engine());
  if (k >= 0 && k < static_cast<int>(flags.size())) flags[k] = false;
}

void RestoreItem(UIImage* icon) {
  if (!icon) return;
  icon->takesTaps = true;
  icon->tint = Color{1, 1, 1, 1};
}

void SlotTapsItsItem::OnTap() {
  SceneObject* held = nullptr;  // the last shown is the one drawn on top
  for (const auto& child : object().children()) {
    auto* image = child->Find<UIImage>();
    if (child->IsShown() && child->Find<Item>() && image && image->enabled && image->takesTaps) held = child.get();
  }
  if (held) engine().Press(*held);
}

void Item::OnTap() {
  if (!IsSelected(engine(), itemnumber)) {
    // Tapped with another item selected, the two join where they join on a close-up.
    auto& flags = Flags(engine());
    int held = -1;
    for (int k = 0; k < static_cast<int>(flags.size()); ++k)
      if (flags[k]) held = k;
    auto* closeUp = engine().FindComponent<CloseUpRule>();
    if (held >= 0 && closeUp && closeUp->JoinFromBar(held, itemnumber)) return;
    Select(engine(), itemnumber);
    // An open close-up follows the selection, but for a join it offers.
    if (closeUp) closeUp->Follow(itemnumber);
  } else {
    Flags(engine())[itemnumber] = false;
  }
}

namespace {
// A found item swells in its slot and settles, so the eye goes from the place it was taken
// to where it now is. The run belongs to the slot, which outlives the pick-up (destroyed at
// once) and is never hidden on its own, so the icon always comes back to its own size; a
// second find in the same slot while it swells lets the first run end, which knows that size.
Sequence Arrive(SceneObject* icon, Vec2 rest) {
  for (float scale : {1.32f, 1.22f, 1.12f, 1.04f}) {
    icon->size = {rest.x * scale, rest.y * scale};
    co_await Wait(0.05);
  }
  icon->size = rest;
}
}  // namespace

void Get_item::OnTap() {
  PlaySE(itemget);
  Show(back);
  Show(item);
  if (item && item->parent())
    if (auto* slot = item->parent()->Find<UIImage>(); slot && !engine().RunsSequenceOf(*slot))
      engine().StartSequence(*slot, Arrive(item, item->size));
  object().Destroy();
}

void Use_item::OnTap() {
  if (!IsSelected(engine(), flag)) return;
  SpendItem(item.get(), flag);
  PlaySE(itemuse);
  Show(back1);
  Show(back2);
  Show(back3);
  Show(back4);
  object().Destroy();
}

namespace {
bool Spent(const SceneObject* icon) {
  const UIImage* image = icon ? icon->Find<UIImage>() : nullptr;
  return image && !image->takesTaps;
}
}  // namespace

void Change_item::OnTap() {
  PlaySE(itemsound);
  // An item spent in one form is spent in the other: turned over, it shows dim and
  // nothing is selected, rather than a selection of something that has no use left.
  if (Spent(item1) || Spent(item2)) {
    FlagManager::Instance(engine()).ResetFlags();
    SpendItem(item2 ? item2->Find<UIImage>() : nullptr, flag2);
  } else {
    Select(engine(), flag2);
  }
  Show(item2);
  Hide(item1);
  Show(item2_b);
  Hide(item1_b);
}

void JoinOtherWay::OnTap() {
  if (!IsSelected(engine(), shown_with) || !join || join->destroyed()) return;
  const bool besideShown = beside && beside->shownSelf();
  Select(engine(), takes);
  Hide(picture);
  Hide(beside);
  Show(other);
  engine().Press(*join);
  // Every join uses up the item it takes; one still selected was refused.
  if (!IsSelected(engine(), takes)) return;
  Hide(other);
  Show(picture);
  if (besideShown) Show(beside);
  Select(engine(), shown_with);
}

}  // namespace escape

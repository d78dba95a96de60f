#include "framework/views.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "shell/flag_manager.h"
#include "shell/notices.h"

namespace escape {

void MoveCamera(SceneObject* maincamera, float dx, float dy) {
  if (!maincamera) return;
  HideNotesShownBefore(maincamera->engine(), maincamera->engine().time());
  maincamera->position.x += dx;
  maincamera->position.y += dy;
}

CameraMoveFromHere::CameraMoveFromHere(SceneObject* maincamera)
    : camera_(maincamera), from_(maincamera ? maincamera->position : Vec2{}) {}

void CameraMoveFromHere::Move(float dx, float dy) const {
  if (!camera_) return;
  HideNotesShownBefore(camera_->engine(), camera_->engine().time());
  camera_->position = Vec2{from_.x + dx, from_.y + dy};
}

void Close_itemabout::OnTap() {
  Hide(canvas_itemabout);
  if (engine().departure().empty()) Show(move);
}

CloseUpRule::CloseUpRule(std::vector<std::string> fields, std::vector<CloseUpRow> rows,
                         std::vector<std::string> alwaysHidden)
    : fieldOrder_(std::move(fields)), rows_(std::move(rows)), alwaysHidden_(std::move(alwaysHidden)) {
  for (auto& name : fieldOrder_) pictures_[name] = nullptr;
}

void CloseUpRule::Fields(FieldVisitor& f) {
  f.Field("canvas_itemabout", canvas_itemabout);
  ExtraFields(f);
  for (auto& name : fieldOrder_) f.Field(name, pictures_[name]);
  f.Field("move", move);
}

SceneObject* CloseUpRule::picture(const std::string& field) const {
  auto it = pictures_.find(field);
  return it == pictures_.end() ? nullptr : it->second;
}

void CloseUpRule::ApplyRow(bool selected, SceneObject* pic) {
  if (selected) {
    Show(pic);
    Show(canvas_itemabout);
    Hide(move);
  } else {
    Hide(pic);
  }
}

void SideBySide::LateUpdate() {
  if (!left || !right) return;
  const bool both = left->shownSelf() && right->shownSelf();
  left->position.x = both ? -gap / 2 : 0;
  right->position.x = both ? gap / 2 : 0;
}

namespace {
// A hotspot shown in this subtree that joins its picture with `item`.
SceneObject* OfferedIn(SceneObject& o, int item) {
  if (o.destroyed() || !o.IsShown()) return nullptr;
  for (const auto& c : o.components()) {
    if (!c->enabled) continue;
    if (auto* takes = dynamic_cast<const JoinTakes*>(c.get()); takes && takes->item == item) return &o;
  }
  for (const auto& child : o.children())
    if (SceneObject* found = OfferedIn(*child, item)) return found;
  return nullptr;
}
}  // namespace

SceneObject* CloseUpRule::JoinOffered(int item) const {
  for (auto& [name, pic] : pictures_)
    if (SceneObject* found = pic ? OfferedIn(*pic, item) : nullptr) return found;
  return nullptr;
}

void CloseUpRule::Follow(int item) {
  if (!canvas_itemabout || !canvas_itemabout->IsShown()) return;
  if (JoinOffered(item)) return;
  OnTap();
}

bool CloseUpRule::JoinFromBar(int held, int tapped) {
  if (!canvas_itemabout || canvas_itemabout->IsShown() || held == tapped) return false;
  auto& flags = Flags(engine());
  if (held < 0 || tapped < 0 || held >= static_cast<int>(flags.size()) || tapped >= static_cast<int>(flags.size()))
    return false;
  // Which pictures show for `tapped` is the rule's to say, so it is asked, and put back after
  // when nothing joins.
  std::vector<std::pair<SceneObject*, bool>> before;
  for (const auto& child : canvas_itemabout->children()) before.emplace_back(child.get(), child->shownSelf());
  const bool moveShown = move && move->shownSelf();
  auto select = [&](int k) {
    FlagManager::Instance(engine()).ResetFlags();
    flags[k] = true;
  };
  // The join may sit on either item's close-up (on the other, it is its way round): shown
  // `large` with `used` selected, a tap on it makes the join.
  for (auto [large, used] : {std::pair{tapped, held}, std::pair{held, tapped}}) {
    select(large);
    OnTap();
    if (SceneObject* join = canvas_itemabout->IsShown() ? JoinOffered(used) : nullptr) {
      select(used);
      engine().Press(*join);
      return true;
    }
  }
  select(tapped);
  for (auto& [child, shown] : before) SetShown(child, shown);
  Hide(canvas_itemabout);
  SetShown(move, moveShown);
  return false;
}

void CloseUpRule::OnTap() {
  SpecialRows();
  for (const CloseUpRow& row : rows_) {
    bool selected = false;
    for (int k : row.items) selected = selected || IsSelected(engine(), k);
    ApplyRow(selected, picture(row.picture));
  }
  for (auto& name : alwaysHidden_) Hide(picture(name));
}

void UseThere::OnTap() {
  const std::vector<bool>& flags = Flags(engine());
  if (!emptyHanded && std::find(flags.begin(), flags.end(), true) == flags.end()) return;
  SceneObject* there = IsShown(target) ? target : IsShown(target2) ? target2 : nullptr;
  if (!there) return;
  // The thing's own reactions, as a tap on it would run them; not a second press, so a
  // room replayed from its record meets this tap once.
  std::vector<Component*> reactions;
  for (auto& c : there->components()) reactions.push_back(c.get());
  for (Component* c : reactions) {
    if (!there->IsShown()) break;
    if (c->enabled) c->OnTap();
  }
}

}  // namespace escape

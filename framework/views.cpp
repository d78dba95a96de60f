#include "framework/views.h"

#include <cmath>

#include "platform/engine.h"
#include "shell/flag_manager.h"

namespace escape {

void MoveCamera(SceneObject* maincamera, float dx, float dy) {
  if (!maincamera) return;
  maincamera->position.x += dx;
  maincamera->position.y += dy;
}

CameraMoveFromHere::CameraMoveFromHere(SceneObject* maincamera)
    : camera_(maincamera), from_(maincamera ? maincamera->position : Vec2{}) {}

void CameraMoveFromHere::Move(float dx, float dy) const {
  if (!camera_) return;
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
// Whether a hotspot shown in this subtree joins its picture with `item`.
bool OffersJoin(const SceneObject& o, int item) {
  if (o.destroyed() || !o.IsShown()) return false;
  for (const auto& c : o.components()) {
    if (!c->enabled) continue;
    if (auto* takes = dynamic_cast<const JoinTakes*>(c.get()); takes && takes->item == item) return true;
  }
  for (const auto& child : o.children())
    if (OffersJoin(*child, item)) return true;
  return false;
}
}  // namespace

void CloseUpRule::Follow(int item) {
  if (!canvas_itemabout || !canvas_itemabout->IsShown()) return;
  for (auto& [name, pic] : pictures_)
    if (pic && OffersJoin(*pic, item)) return;
  OnTap();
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

}  // namespace escape

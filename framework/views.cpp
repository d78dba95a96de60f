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

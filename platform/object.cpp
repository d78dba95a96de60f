/*
 * Scene objects form a tree in which each parent owns its children, while the link back up is a
 * plain pointer. Visibility, world placement and paths are worked out on demand by following that
 * link, so a change to an ancestor needs no update below it. Hiding and destroying stop the
 * subtree's sequences at once; other follow-up work is only flagged on the engine.
 */
#include "platform/object.h"

#include <cmath>

#include "platform/component.h"
#include "platform/engine.h"

namespace escape {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  if (!shown)
    engine_->StopSequencesUnder(*this);
  else
    engine_->startHooksDue_ = true;
}

bool SceneObject::IsShown() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->shown_ || o->destroyed_) return false;
  return true;
}

// Only marks the object: it stays in its parent's list, so pointers to it hold until the engine's
// sweep.
void SceneObject::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  engine_->sweepDue_ = true;
  engine_->StopSequencesUnder(*this);
}

bool SceneObject::destroyed() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o->destroyed_) return true;
  return false;
}

void SceneObject::KeepAcrossLoads() {
  if (kept_) return;
  kept_ = true;
  if (!parent_) return;
  // Only a top-level object can outlive its scene: move it to the top of the tree.
  auto& siblings = parent_->children_;
  for (auto it = siblings.begin(); it != siblings.end(); ++it) {
    if (it->get() == this) {
      // Ownership is taken out first, since erasing a slot that still held this object would
      // delete it.
      std::unique_ptr<SceneObject> self = std::move(*it);
      siblings.erase(it);
      // Both values read the parent, so they are computed before parent_ is cleared.
      position = WorldPosition();
      rotation = WorldRotation();
      parent_ = nullptr;
      engine_->roots_.push_back(std::move(self));
      return;
    }
  }
}

Vec2 SceneObject::WorldPosition() const {
  if (!parent_) return position;
  Vec2 p = parent_->WorldPosition();
  float rad = parent_->WorldRotation() * 3.14159265358979f / 180.0f;
  float c = std::cos(rad), s = std::sin(rad);
  // A parent at (10, 0) turned 90 degrees puts a child at (2, 0) at about (10, 2).
  return {p.x + position.x * c - position.y * s, p.y + position.x * s + position.y * c};
}

float SceneObject::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() + rotation : rotation;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, std::string_view type,
                               bool runCreated) {
  component->object_ = this;
  component->type_ = type;
  Component& ref = *component;
  components_.push_back(std::move(component));
  engine_->startHooksDue_ = true;
  // Runs last, so the hook finds its object, type and place in the list already set.
  if (runCreated) ref.Created();
  return ref;
}

void SceneObject::RemoveComponent(Component* component) {
  for (auto it = components_.begin(); it != components_.end(); ++it) {
    if (it->get() == component) {
      engine_->StopSequencesOf(*component);
      engine_->Retire(std::move(*it));
      components_.erase(it);
      return;
    }
  }
}

SceneObject& SceneObject::AddChild(std::string name) {
  auto child = std::make_unique<SceneObject>(*engine_, std::move(name));
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

SceneObject* SceneObject::Child(std::string_view name) const {
  // Destroyed children are skipped, so a replacement of the same name is found; among live
  // duplicates the first wins.
  for (auto& c : children_)
    if (c->name_ == name && !c->destroyed_) return c.get();
  return nullptr;
}

// For "a/b" it finds child "a", then looks for "b" inside it. An empty path gives this object
// itself.
SceneObject* SceneObject::FindPath(std::string_view path) const {
  const SceneObject* here = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    here = here->Child(part);
    if (!here) return nullptr;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(here);
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// An object counts as inside itself.
bool SceneObject::IsInside(const SceneObject& ancestor) const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

}  // namespace escape

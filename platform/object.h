#pragma once
// Scene objects: a tree of named objects, each with a place in the world (or on its UI
// canvas), a shown/hidden switch, and components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace escape {

class Component;
class Engine;

class SceneObject {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  Engine& engine() const { return *engine_; }

  // Shown/hidden. An object is shown on screen when it and all its parents are shown and
  // none of them is destroyed. Hiding an object stops every timed sequence owned by a
  // component in its subtree.
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void SetShown(bool shown);
  bool shownSelf() const { return shown_; }
  bool IsShown() const;

  // Destroyed objects vanish at once from taps, drawing and searches, leave the tree at the
  // end of the frame and are freed with their scene.
  void Destroy();
  bool destroyed() const;  // it or a parent
  bool destroyedItself() const { return destroyed_; }

  // Keeps this object (moved to the top of the tree) across scene loads.
  void KeepAcrossLoads();
  bool keptAcrossLoads() const { return kept_; }

  // Place relative to the parent: scene units in the world, reference pixels on a canvas.
  Vec2 position;
  float rotation = 0;  // degrees, counter-clockwise, about the axis facing the viewer
  Vec2 size{1, 1};
  Vec2 WorldPosition() const;
  float WorldRotation() const;

  template <class T>
  T* Find() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T& Add() {
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    Attach(std::move(owned), T::kType);
    return ref;
  }
  // Attaches a component made elsewhere (the scene loader); runs its Created hook unless
  // the caller will run it once the whole scene is wired.
  Component& Attach(std::unique_ptr<Component> component, std::string_view type,
                    bool runCreated = true);
  void RemoveComponent(Component* component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  SceneObject& AddChild(std::string name);
  SceneObject* Child(std::string_view name) const;
  // "a/b/c" below this object.
  SceneObject* FindPath(std::string_view path) const;
  // The path from the top of the tree, as scene data writes it.
  std::string Path() const;
  bool IsInside(const SceneObject& ancestor) const;

 private:
  friend class Engine;
  Engine* engine_;
  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool shown_ = true;
  bool destroyed_ = false;
  bool kept_ = false;
};

// Null-safe helpers for the game's reactions: scene data may leave a reference empty.
inline void Show(SceneObject* o) {
  if (o) o->Show();
}
inline void Hide(SceneObject* o) {
  if (o) o->Hide();
}
inline void Destroy(SceneObject* o) {
  if (o) o->Destroy();
}
inline void SetShown(SceneObject* o, bool shown) {
  if (o) o->SetShown(shown);
}
inline bool IsShown(const SceneObject* o) { return o && o->IsShown(); }

}  // namespace escape

#pragma once
// The base of every game and engine component, and a weak handle that notices when a
// component is gone (the long-lived singletons keep one in a class-level field).

#include <memory>
#include <string_view>

#include "platform/fields.h"
#include "platform/object.h"
#include "platform/sequence.h"

namespace escape {

class Engine;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Hooks. Created runs once the component and its scene are fully wired; Start runs the
  // first frame its object is shown (for most, when the scene starts); Update once a frame
  // while its object is shown; LateUpdate after the frame's timed sequences; OnTap when the
  // object takes a tap. ScreenResized runs at the start of the first frame after the
  // screen changed size (a window resized, a phone turned), before that frame's taps.
  virtual void Created() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTap() {}
  virtual void ScreenResized() {}
  virtual void Fields(FieldVisitor&) {}
  // Whether Update is still changing what is drawn frame after frame by itself (a dial
  // turning). Update is otherwise expected to change nothing while no input comes and no
  // timed sequence resumes, so that a still window can wait for input instead of drawing.
  virtual bool Animating() const { return false; }

  SceneObject& object() const { return *object_; }
  // False for a component made but never put on an object (the schema lists fields of such).
  bool attached() const { return object_ != nullptr; }
  Engine& engine() const { return object_->engine(); }
  std::string_view type() const { return type_; }

  bool enabled = true;
  bool started() const { return started_; }

 protected:
  Component() = default;
  // Runs a timed sequence owned by this component: its first step runs now.
  void StartSequence(Sequence sequence);

 private:
  friend class SceneObject;
  friend class Engine;
  template <class T>
  friend class WeakRef;
  template <class T>
  friend class Ref;
  SceneObject* object_ = nullptr;
  std::string_view type_;
  bool started_ = false;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// A handle to a component that reads as empty once the component is destroyed.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* target) { *this = target; }  // NOLINT: implicit by design, like a pointer
  WeakRef& operator=(T* target) {
    target_ = target;
    alive_ = target ? std::weak_ptr<char>(target->alive_) : std::weak_ptr<char>();
    return *this;
  }
  T* get() const { return alive_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> alive_;
};

template <class T>
Ref<T>& Ref<T>::operator=(T* target) {
  target_ = target;
  alive_ = target ? std::weak_ptr<char>(target->alive_) : std::weak_ptr<char>();
  return *this;
}

template <class T>
bool Ref<T>::Bind(SceneObject* object) {
  *this = object ? object->Find<T>() : nullptr;
  return target_ != nullptr;
}

}  // namespace escape

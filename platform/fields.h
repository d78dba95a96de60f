#pragma once
// The one list of a component's fields. Each component names its fields once, in
// Component::Fields, and every reader of fields walks that same list: the scene loader
// (fills them from JSON and checks them), the scene checker and the debug overlay.

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/types.h"

namespace escape {

class Component;
class SceneObject;

// A reference to a component, written in scene data as the path of the object that
// carries it. Ref<T> binds to the first component of class T on that object, and reads as
// empty once that component is gone: a lock whose counter sits on a button that destroyed
// itself must not reach into freed memory.
class ComponentRefBase {
 public:
  virtual ~ComponentRefBase() = default;
  // Binds to a component of the wanted class on `object`; false when it carries none.
  virtual bool Bind(SceneObject* object) = 0;
  virtual std::string_view WantedType() const = 0;
  virtual Component* Untyped() const = 0;
};

template <class T>
class Ref : public ComponentRefBase {
 public:
  Ref() = default;
  explicit Ref(T* target) { *this = target; }
  bool Bind(SceneObject* object) override;  // defined in component.h
  std::string_view WantedType() const override { return T::kType; }
  Component* Untyped() const override { return get(); }

  T* get() const { return alive_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  Ref& operator=(T* target);  // defined in component.h

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> alive_;
};

using FieldSlot = std::variant<int*, float*, bool*, std::string*, Color*, Vec2*, SceneObject**,
                               ComponentRefBase*, Sound*, Picture*>;

// Whether scene data must give the field. Game components' fields are all required, as the
// scene wires every reference; engine components have sensible defaults.
enum class Presence { Required, Optional };

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(std::string_view name, FieldSlot slot, Presence presence) = 0;

  template <class T>
  void Field(std::string_view name, T& value) {
    Visit(name, Slot(value), Presence::Required);
  }
  template <class T>
  void Optional(std::string_view name, T& value) {
    Visit(name, Slot(value), Presence::Optional);
  }

 private:
  template <class T>
  static FieldSlot Slot(T& value) {
    if constexpr (std::is_base_of_v<ComponentRefBase, T>) {
      return static_cast<ComponentRefBase*>(&value);
    } else {
      return &value;
    }
  }
};

// Human-readable name of a field's kind, for error messages and the debug overlay.
std::string_view KindName(const FieldSlot& slot);

}  // namespace escape

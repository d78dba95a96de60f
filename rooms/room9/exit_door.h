#pragma once
// The door behind the bookshelf. It needs no key: the first tap opens it and clears the
// room at once; its collider goes off, so a second tap reaches nothing.

#include "platform/builtins.h"

namespace escape {

class Open_door_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Open_door_r9";
  SceneObject* main_door = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override {
    f.Field("main_door", main_door);
    f.Field("se", se);
  }
  void OnTap() override;
};

}  // namespace escape

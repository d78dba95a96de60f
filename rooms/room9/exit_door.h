#pragma once
// The door behind the bookshelf. It needs no key: the first tap opens it, and the open door
// stands in full light a moment, with its closing line, before the room clears and fades.
// Its collider goes off at once, so a second tap reaches nothing.

#include "platform/builtins.h"

namespace escape {

class Open_door_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Open_door_r9";
  // How long the open door is seen before the fade begins.
  static constexpr double kOpenSeenSeconds = 2.5;
  SceneObject* main_door = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override {
    f.Field("main_door", main_door);
    f.Field("se", se);
  }
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

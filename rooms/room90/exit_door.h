#pragma once
// The exit. Once the panel is open, a tap opens the door and clears the room; before, the
// door rattles. It takes no tap once it has opened.

#include "platform/builtins.h"

namespace escape {

class Open_door_r90 : public Component {
 public:
  static constexpr std::string_view kType = "Open_door_r90";
  SceneObject* unlocked = nullptr;  // shown once the door may open
  SceneObject* door_open = nullptr;
  SceneObject* move = nullptr;  // the arrows, hidden while the door opens
  Sound locked;
  Sound dooropen;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

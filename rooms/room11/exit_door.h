#pragma once
// The exit. With the key selected, a tap unlocks the door, pulls the view back to the
// room, lets the door swing open on the seaside with a chime and a line that says the
// player is out, holds it there in full light and clears the room. The door keeps taking taps; a second tap finds the key spent and
// does nothing.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Open_door_r11 : public Component {
 public:
  static constexpr std::string_view kType = "Open_door_r11";
  SceneObject* maincamera = nullptr;
  SceneObject* move = nullptr;
  SceneObject* move2 = nullptr;
  Ref<UIImage> key;
  SceneObject* main = nullptr;
  SceneObject* main_door1 = nullptr;
  SceneObject* main_door2 = nullptr;
  Sound se1;
  Sound se2;
  Sound chime;  // optional: played as the door stands wide on the daylight
  Ref<Notice> out;  // optional: said as the door swings open

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

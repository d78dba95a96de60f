#pragma once
// The exit. With the key selected, a tap unlocks the door (the hotspot takes no more taps),
// drops the view back to the room, lets the door swing open with a last line and clears
// the room.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Open_door_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Open_door_r10";
  static constexpr double kOpenHoldSeconds = 2.5;  // the open door seen before the fade begins
  SceneObject* maincamera = nullptr;
  SceneObject* move = nullptr;
  SceneObject* move2 = nullptr;
  Ref<UIImage> key;
  SceneObject* main = nullptr;
  SceneObject* main_door = nullptr;
  SceneObject* door2 = nullptr;
  Ref<Notice> told;  // the closing line, as the door swings open
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

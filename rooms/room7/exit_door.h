#pragma once
// The exit. With the key selected, a tap turns it in the lock, then pulls the view back
// onto the door wall to watch the door open, and clears the room. The door takes no tap
// once the key has turned. While the screen fades, the door swings wide to the light with a
// chime: the room's last moment, not a cut to black.

#include "platform/builtins.h"

namespace escape {

class Open_door_r7 : public Component {
 public:
  static constexpr std::string_view kType = "Open_door_r7";
  SceneObject* main_door = nullptr;
  Ref<UIImage> key;
  Sound doorkey;
  Sound dooropen;
  SceneObject* move = nullptr;
  SceneObject* move2 = nullptr;
  SceneObject* maincamera = nullptr;
  SceneObject* opened_wide = nullptr;  // optional: the door swung wide, a moment after it opens
  Sound chime;                         // optional: played as it swings wide

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

#pragma once
// The exit. With the key selected, a tap turns it in the lock, then pulls the view back
// onto the door wall to watch the door open, and clears the room. The door takes no tap
// once the key has turned. Before the view pulls back, the door swings open on the garden
// close up with a chime, in full light; while the screen fades, it swings wide on the door
// wall: the room's last moment, not a cut to black.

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
  SceneObject* opened_close = nullptr; // optional: the door open on the garden, close up
  SceneObject* hold = nullptr;         // optional: over the screen, taking every tap once the key turns
  SceneObject* said = nullptr;         // optional: the closing line, shown with the door wide
  Sound chime;                         // optional: played as it swings open, close up

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

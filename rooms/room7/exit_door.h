#pragma once
// The exit. With the key selected, a tap turns it in the lock, then pulls the view back
// onto the door wall to watch the door open, and clears the room. The door takes no tap
// once the key has turned.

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

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

#pragma once
// The exit. With the card key selected, a tap spends the card, lights the reader, and a
// moment later the view drops onto the door swinging open and the room is cleared. From
// the card's acceptance on the door takes no more taps.

#include "platform/builtins.h"

namespace escape {

class Open_door_r8 : public Component {
 public:
  static constexpr std::string_view kType = "Open_door_r8";
  SceneObject* main_door = nullptr;
  SceneObject* door2 = nullptr;
  Ref<UIImage> cardkey;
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

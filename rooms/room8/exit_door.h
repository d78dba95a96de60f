#pragma once
// The exit. With the card key selected, a tap on the door or its reader spends the card,
// beeps, lights the reader green and says the lock gave; a moment later the door swings open
// on daylight with a chime; then the view drops onto it and it stands open in full light, with
// a closing line, before the screen fades. From the card's acceptance on the door takes no more taps.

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
  SceneObject* accepted = nullptr;  // the line said as the reader lights
  SceneObject* opened_near = nullptr;  // optional: the door open on daylight, from where the player stands
  Sound chime;                         // optional: played as the door swings open
  SceneObject* closing = nullptr;      // optional: the line said as the open door is seen close

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

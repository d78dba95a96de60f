#pragma once
// The door's panel, the room's exit: three digit wheels, blue, red and green, each stepping
// at its tap. The wheel that completes the printed page's code makes the panel deaf, takes
// the view down to the door and opens it; the game then goes back to the room-select
// screen. This is the last room: no clear key is stored and nothing is saved.

#include "platform/builtins.h"

namespace escape {

class Panel_door_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_door_r12";
  int number = 0;
  Ref<Text> number_text;
  Ref<Panel_door_r12> Number_b;
  Ref<Panel_door_r12> Number_r;
  Ref<Panel_door_r12> Number_g;
  Ref<Canvas> canvas_door_panel;
  Ref<UIImage> paper_b;
  SceneObject* maincamera = nullptr;
  SceneObject* move = nullptr;
  SceneObject* move2 = nullptr;
  SceneObject* main = nullptr;
  SceneObject* main_door = nullptr;
  SceneObject* set = nullptr;  // the panel's slot lit: the code is set
  SceneObject* farewell = nullptr;  // a last line as the door stands open
  Sound se1;
  Sound se2;
  Sound se3;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
  bool CodeSet() const;
};

}  // namespace escape

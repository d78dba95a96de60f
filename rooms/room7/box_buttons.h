#pragma once
// The box on the alcove's display table: four buttons pressed in the hand scroll's order
// open it. The buttons share one ordered-tap count, kept on the button that `Number`
// names. The box opening uses up the hand scroll, held or not. A row of four marks lights
// one for each press; four presses that do not open the box put the row out with a clunk.
// A press puts down whatever item was selected.

#include "platform/builtins.h"

namespace escape {

class Push_button_r7 : public Component {
 public:
  static constexpr std::string_view kType = "Push_button_r7";
  int number = 0;   // the count, on the button that Number names
  int entered = 0;  // the presses the marks show, on the same button
  int oknumber = 0;
  Ref<Push_button_r7> Number;
  SceneObject* button1 = nullptr;
  SceneObject* button2 = nullptr;
  SceneObject* button3 = nullptr;
  SceneObject* button4 = nullptr;
  SceneObject* tokonoma_ubox_button = nullptr;  // pressed picture
  SceneObject* move_ubox_open = nullptr;
  Ref<UIImage> makimono1;
  Ref<UIImage> makimono2;
  Sound kachi;
  Sound boxkey;
  SceneObject* mark1 = nullptr;  // optional: the row of marks, left to right
  SceneObject* mark2 = nullptr;
  SceneObject* mark3 = nullptr;
  SceneObject* mark4 = nullptr;
  Sound wrong;                   // optional: as a full row goes out

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(button()); }

 private:
  Sequence button();
  void lightMarks(int lit) const;
};

}  // namespace escape

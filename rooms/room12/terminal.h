#pragma once
// The terminal's letter code: three positions, each a letter from A to Z stepped by a
// forward and a backward button, and an OK button that tests them. The forward button
// holds its position's letter. A press shows the button pushed in for a moment; the
// picture's end is the engine's, so quick presses in a row each keep it in until their own
// end and a press cut short never leaves the button hidden.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Panel_pc_az_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_pc_az_r12";
  int alp = 'A';  // character code, 'A' to 'Z'
  Ref<Text> alp_text;
  SceneObject* pressed = nullptr;
  Sound se1;

  void Fields(FieldVisitor& f) override;
  void OnTap() override;
};

class Panel_pc_za_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_pc_za_r12";
  Ref<Panel_pc_az_r12> Alp;
  Ref<Text> alp_text;
  SceneObject* pressed = nullptr;
  Sound se1;

  void Fields(FieldVisitor& f) override;
  void OnTap() override;
};

// With the note's letters set, OK unlocks the terminal once its press has shown; any other
// letters buzz and show the screen's refusal for a moment, so a near miss is plainly a miss.
class Panel_pc_ok_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_pc_ok_r12";
  Ref<Panel_pc_az_r12> Alp1;
  Ref<Panel_pc_az_r12> Alp2;
  Ref<Panel_pc_az_r12> Alp3;
  SceneObject* pc1 = nullptr;
  SceneObject* pc2 = nullptr;
  Ref<UIImage> memo_b2;
  SceneObject* pressed = nullptr;
  SceneObject* denied = nullptr;
  Ref<Notice> refused;  // the refusal in words too, where every line is read
  Sound se1;
  Sound se2;  // the refusal's buzz

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
  bool Accepted() const;
};

}  // namespace escape

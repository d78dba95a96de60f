#pragma once
// The terminal's letter code: three positions, each a letter from A to Z stepped by a
// forward and a backward button, and an OK button that tests them. The forward button
// holds its position's letter. Each button blinks out for a moment when pressed.

#include "platform/builtins.h"

namespace escape {

class Panel_pc_az_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_pc_az_r12";
  int alp = 'A';  // character code, 'A' to 'Z'
  Ref<Text> alp_text;
  Sound se1;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

class Panel_pc_za_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_pc_za_r12";
  Ref<Panel_pc_az_r12> Alp;
  Ref<Text> alp_text;
  Sound se1;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

// With the note's letters set, OK unlocks the terminal; any other letters only blink it.
class Panel_pc_ok_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_pc_ok_r12";
  Ref<Panel_pc_az_r12> Alp1;
  Ref<Panel_pc_az_r12> Alp2;
  Ref<Panel_pc_az_r12> Alp3;
  SceneObject* pc1 = nullptr;
  SceneObject* pc2 = nullptr;
  Ref<UIImage> memo_b2;
  Sound se1;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
  bool Accepted() const;
};

}  // namespace escape

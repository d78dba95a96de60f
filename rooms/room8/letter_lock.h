#pragma once
// Box a's letter lock: four letter dials, each with an up button (Panel_alp_az_r8, which
// holds the dial's letter) and a down button (Panel_alp_za_r8, which steps the letter of its
// dial's up button). Whichever press makes the four letters the answer opens the box and
// puts all eight buttons away.

#include "platform/builtins.h"

namespace escape {

class Panel_alp_az_r8;

// What the up and down buttons of the lock share: every field after the first.
class LetterLockButton8 : public Component {
 public:
  Ref<Text> alp_text;
  Ref<Text> alp_seen;  // the same letter on the box as the bookcase shows it
  SceneObject* panel = nullptr;  // pressed picture
  Sound se;
  SceneObject* panel_a1 = nullptr;
  SceneObject* panel_a2 = nullptr;
  SceneObject* panel_b1 = nullptr;
  SceneObject* panel_b2 = nullptr;
  SceneObject* panel_c1 = nullptr;
  SceneObject* panel_c2 = nullptr;
  SceneObject* panel_d1 = nullptr;
  SceneObject* panel_d2 = nullptr;
  Ref<Panel_alp_az_r8> Alp1;
  Ref<Panel_alp_az_r8> Alp2;
  Ref<Panel_alp_az_r8> Alp3;
  Ref<Panel_alp_az_r8> Alp4;
  SceneObject* move_a_panel = nullptr;
  SceneObject* move_a_open = nullptr;
  SceneObject* move_a_panel_open = nullptr;
  Sound boxkey;

 protected:
  void SharedFields(FieldVisitor& f);
  // The press: sound and pressed picture, then the dial's letter steps and the display
  // shows it; the lock opens if the four letters are the answer.
  Sequence Press();
  // The up button that holds this button's letter, read after the press's wait.
  virtual Panel_alp_az_r8* Dial() = 0;
  virtual int Step(int code) const = 0;

 private:
  bool Solved() const;
  void Open();
};

class Panel_alp_az_r8 : public LetterLockButton8 {
 public:
  static constexpr std::string_view kType = "Panel_alp_az_r8";
  int alp = 'A';  // the dial's letter, as a character code

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(alp_az()); }

 private:
  Sequence alp_az() { return Press(); }
  Panel_alp_az_r8* Dial() override { return this; }
  int Step(int code) const override;
};

class Panel_alp_za_r8 : public LetterLockButton8 {
 public:
  static constexpr std::string_view kType = "Panel_alp_za_r8";
  Ref<Panel_alp_az_r8> Alp;  // the up button of this dial

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(alp_za()); }

 private:
  Sequence alp_za() { return Press(); }
  Panel_alp_az_r8* Dial() override { return Alp.get(); }
  int Step(int code) const override;
};

}  // namespace escape

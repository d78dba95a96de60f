#pragma once
// Stand-alone puzzle widgets a room may place: a letter with a forward and a backward
// button, a digit and a colour button. Each is a sprite with a box collider; a press plays
// its sound, flashes the sprite for a moment and then steps the value it shows. They only
// cycle and display: nothing reads their values.

#include "platform/builtins.h"

namespace escape {

// The forward button of a letter; it holds the letter's character code.
class Panel_alp_az : public Component {
 public:
  static constexpr std::string_view kType = "Panel_alp_az";
  int alp = 'A';
  Ref<Text> alp_text;
  Sound panel;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(alp_az()); }

 private:
  Sequence alp_az();
};

// The backward button of the same letter, stepping the code its forward button holds.
class Panel_alp_za : public Component {
 public:
  static constexpr std::string_view kType = "Panel_alp_za";
  Ref<Panel_alp_az> Alp;
  Ref<Text> alp_text;
  Sound panel;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(alp_za()); }

 private:
  Sequence alp_za();
};

class Panel_number : public Component {
 public:
  static constexpr std::string_view kType = "Panel_number";
  int number = 0;
  Ref<Text> number_panel;
  Sound panel;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(numberpanel()); }

 private:
  Sequence numberpanel();
};

// Steps the tint of another sprite, the coloured panel, along the panel cycle.
class Panel_color : public Component {
 public:
  static constexpr std::string_view kType = "Panel_color";
  Ref<Sprite> color_panel;
  Sound panel;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(colorpanel()); }

 private:
  Sequence colorpanel();
};

}  // namespace escape

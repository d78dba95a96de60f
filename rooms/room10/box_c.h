#pragma once
// Box c's panel: three letter wheels, "a" to "z" and round, each with a forward and a
// backward button, and a plate for the magnet. The box opens when the wheels read the
// note's letters while the magnet sits on its plate, whichever comes last: every letter
// press and the magnet's use run the same test.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Panel_box_c_az_r10;

// What opens box c, and the test that opens it; the letter buttons and the magnet's use
// each carry these fields.
struct BoxCOpening {
  SceneObject* box_c_panel_magnet = nullptr;
  SceneObject* move_box_c_panel_open = nullptr;
  SceneObject* move_box_c_panel = nullptr;
  SceneObject* move_box_c_open = nullptr;
  Ref<Panel_box_c_az_r10> Alp_a;
  Ref<Panel_box_c_az_r10> Alp_b;
  Ref<Panel_box_c_az_r10> Alp_c;
  Ref<Notice> opens;      // said as the box opens
  Ref<Notice> lined_up;   // the letters right, the plate still empty
  Ref<Notice> seated;     // the magnet in, the letters not yet right

  void MagnetField(FieldVisitor& f) { f.Field("box_c_panel_magnet", box_c_panel_magnet); }
  void OpeningFields(FieldVisitor& f);  // the three move_box_c_ objects and the lines
  void WheelFields(FieldVisitor& f);
  bool LettersRight() const;
  // When ready: plays `se2`, opens the box with its line and destroys `runner`'s object.
  // Otherwise the half that is done says so: the letters from a wheel, the magnet from the plate.
  void TryOpen(Component& runner, const Sound& se2, bool from_plate = false) const;
};

// The forward button of a wheel; it holds the wheel's letter.
class Panel_box_c_az_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_box_c_az_r10";
  int alp = 'a';  // character code, 'a' to 'z'
  Ref<Text> alp_text;
  SceneObject* button = nullptr;  // pressed picture
  BoxCOpening box;
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

// The backward button of the same wheel, stepping the letter its forward button holds.
class Panel_box_c_za_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_box_c_za_r10";
  Ref<Panel_box_c_az_r10> Alp;
  Ref<Text> alp_text;
  SceneObject* button = nullptr;  // pressed picture
  BoxCOpening box;
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

/*
 * Steps box c's letters and tests its lock after each press. Both kinds of button flash first,
 * then change the one letter kept on the forward button, redraw it and call TryOpen. The test must
 * come after the step, or it would judge the previous letter.
 */
#include "rooms/room10/box_c.h"

#include "framework/lock_kit.h"
#include "framework/value_steps.h"
#include "rooms/room10/description.h"
#include "shell/audio.h"

namespace escape {

namespace {
// The letter press shows its pressed picture this long.
constexpr double kLetterPressSeconds = 0.1;
}  // namespace

void BoxCOpening::OpeningFields(FieldVisitor& f) {
  f.Field("move_box_c_panel_open", move_box_c_panel_open);
  f.Field("move_box_c_panel", move_box_c_panel);
  f.Field("move_box_c_open", move_box_c_open);
  f.Field("opens", opens);
  f.Field("lined_up", lined_up);
  f.Field("seated", seated);
}

void BoxCOpening::WheelFields(FieldVisitor& f) {
  f.Field("Alp_a", Alp_a);
  f.Field("Alp_b", Alp_b);
  f.Field("Alp_c", Alp_c);
}

// A wheel that is not linked counts as wrong, so the box then stays shut; the links are tested
// before any letter is read through them.
bool BoxCOpening::LettersRight() const {
  const auto& answer = room10::kLetterAnswer;
  return Alp_a && Alp_b && Alp_c && Alp_a->alp == answer[0] && Alp_b->alp == answer[1] &&
         Alp_c->alp == answer[2];
}

// With only the letters right, a wheel press says lined_up; with the magnet in and the letters
// wrong, the plate says seated, while a wheel press stays silent.
void BoxCOpening::TryOpen(Component& runner, const Sound& se2, bool from_plate) const {
  const bool letters = LettersRight(), magnet = IsShown(box_c_panel_magnet);
  if (!letters || !magnet) {
    Notice* half = from_plate ? seated.get() : (letters ? lined_up.get() : nullptr);
    if (half) half->OnTap();
    return;
  }
  PlaySE(se2);
  if (opens) opens->OnTap();
  Show(move_box_c_open);
  Hide(move_box_c_panel);
  Show(move_box_c_panel_open);
  // Comes last because runner is the component whose own sequence may be making this call.
  runner.object().Destroy();
}

void Panel_box_c_az_r10::Fields(FieldVisitor& f) {
  f.Field("alp", alp);
  f.Field("alp_text", alp_text);
  f.Field("button", button);
  box.MagnetField(f);
  box.OpeningFields(f);
  box.WheelFields(f);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Panel_box_c_az_r10::open() {
  co_await PressFlash(se1, button, kLetterPressSeconds);
  alp = StepForward(alp, 'a', 'z');
  if (alp_text) alp_text->SetCharacter(alp);
  box.TryOpen(*this, se2);
}

void Panel_box_c_za_r10::Fields(FieldVisitor& f) {
  f.Field("Alp", Alp);
  f.Field("alp_text", alp_text);
  f.Field("button", button);
  box.MagnetField(f);
  box.OpeningFields(f);
  box.WheelFields(f);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Panel_box_c_za_r10::open() {
  co_await PressFlash(se1, button, kLetterPressSeconds);
  // Without its forward button there is no letter to step, but the lock is still tested.
  if (Alp) {
    Alp->alp = StepBack(Alp->alp, 'a', 'z');
    if (alp_text) alp_text->SetCharacter(Alp->alp);
  }
  box.TryOpen(*this, se2);
}

}  // namespace escape

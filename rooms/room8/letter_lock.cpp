/*
 * Runs a four-letter lock whose buttons share one Press() and differ in Step(), forward or back
 * through the letters. The current letter lives in the alp of the dial that Dial() returns, and
 * the texts only copy it. Each press that changes a dial ends by testing all four, so no separate
 * confirming tap is needed.
 */
#include "rooms/room8/letter_lock.h"

#include "framework/lock_kit.h"
#include "framework/value_steps.h"
#include "rooms/room8/description.h"
#include "shell/audio.h"

namespace escape {

void LetterLockButton8::SharedFields(FieldVisitor& f) {
  f.Field("alp_text", alp_text);
  f.Optional("alp_seen", alp_seen);
  f.Field("panel", panel);
  f.Field("se", se);
  f.Field("panel_a1", panel_a1);
  f.Field("panel_a2", panel_a2);
  f.Field("panel_b1", panel_b1);
  f.Field("panel_b2", panel_b2);
  f.Field("panel_c1", panel_c1);
  f.Field("panel_c2", panel_c2);
  f.Field("panel_d1", panel_d1);
  f.Field("panel_d2", panel_d2);
  f.Field("Alp1", Alp1);
  f.Field("Alp2", Alp2);
  f.Field("Alp3", Alp3);
  f.Field("Alp4", Alp4);
  f.Field("move_a_panel", move_a_panel);
  f.Field("move_a_open", move_a_open);
  f.Field("move_a_panel_open", move_a_panel_open);
  f.Field("boxkey", boxkey);
}

void Panel_alp_az_r8::Fields(FieldVisitor& f) {
  f.Field("alp", alp);
  SharedFields(f);
}

void Panel_alp_za_r8::Fields(FieldVisitor& f) {
  f.Field("Alp", Alp);
  SharedFields(f);
}

int Panel_alp_az_r8::Step(int code) const { return NextLetter(code); }

int Panel_alp_za_r8::Step(int code) const { return PreviousLetter(code); }

// The letter changes only after the flash has finished; without a dial the press ends there.
Sequence LetterLockButton8::Press() {
  co_await PressFlash(se, panel, room8::kPressSeconds);
  Panel_alp_az_r8* dial = Dial();
  if (!dial) co_return;
  dial->alp = Step(dial->alp);
  if (alp_text) alp_text->SetCharacter(dial->alp);
  if (alp_seen) alp_seen->SetCharacter(dial->alp);
  if (Solved()) Open();
}

// Compares by position, Alp1 with answer[0] and so on; an unset dial counts as wrong. The answer
// may hold at most four letters, or the index would run past dials.
bool LetterLockButton8::Solved() const {
  const auto& answer = room8::kLetterAnswer;
  const Ref<Panel_alp_az_r8>* dials[] = {&Alp1, &Alp2, &Alp3, &Alp4};
  for (size_t i = 0; i < answer.size(); ++i)
    if (!*dials[i] || (*dials[i])->alp != answer[i]) return false;
  return true;
}

void LetterLockButton8::Open() {
  PlaySE(boxkey);
  Hide(move_a_panel);
  Show(move_a_open);
  Show(move_a_panel_open);
  for (SceneObject* b : {panel_a1, panel_a2, panel_b1, panel_b2, panel_c1, panel_c2, panel_d1, panel_d2}) Hide(b);
  // Comes last, since the lines above still read this component's fields.
  object().Destroy();
}

}  // namespace escape

/*
 * The letters live as character codes in the forward buttons. Forward and backward taps change a
 * letter and its text at once, while OK runs a sequence that compares all three with the room's
 * code and either swaps pc1 for pc2 or refuses.
 */
#include "rooms/room12/terminal.h"

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "framework/value_steps.h"
#include "platform/engine.h"
#include "rooms/room12/description.h"
#include "shell/audio.h"

namespace escape {

namespace {
// Does not wait for the picture to end, so the letter changes within the same tap.
void ShowPress(const Sound& se, SceneObject* pressed) {
  PlaySE(se);
  ShowFor(pressed, room12::kPressSeconds);
}
}  // namespace

void Panel_pc_az_r12::Fields(FieldVisitor& f) {
  f.Field("alp", alp);
  f.Field("alp_text", alp_text);
  f.Field("pressed", pressed);
  f.Field("se1", se1);
}

void Panel_pc_az_r12::OnTap() {
  ShowPress(se1, pressed);
  alp = NextLetter(alp);
  if (alp_text) alp_text->SetCharacter(alp);
}

void Panel_pc_za_r12::Fields(FieldVisitor& f) {
  f.Field("Alp", Alp);
  f.Field("alp_text", alp_text);
  f.Field("pressed", pressed);
  f.Field("se1", se1);
}

void Panel_pc_za_r12::OnTap() {
  ShowPress(se1, pressed);
  // Checked after ShowPress, so the press is still seen and heard when no forward button is
  // linked.
  if (!Alp) return;
  // Changes the forward button's own field, so both directions and OK work on one letter.
  Alp->alp = PreviousLetter(Alp->alp);
  if (alp_text) alp_text->SetCharacter(Alp->alp);
}

void Panel_pc_ok_r12::Fields(FieldVisitor& f) {
  f.Field("Alp1", Alp1);
  f.Field("Alp2", Alp2);
  f.Field("Alp3", Alp3);
  f.Field("pc1", pc1);
  f.Field("pc2", pc2);
  f.Field("memo_b2", memo_b2);
  f.Field("pressed", pressed);
  f.Field("denied", denied);
  f.Optional("refused", refused);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Panel_pc_ok_r12::open() {
  co_await PressFlash(se1, pressed, room12::kPressSeconds);
  // Tested after the flash, so the letters count as they stand then. A refusal leaves them set,
  // and the player can change just one.
  if (!Accepted()) {
    PlaySE(se2);
    ShowFor(denied, room12::kDeniedSeconds);
    if (refused) refused->OnTap();
    co_return;
  }
  SpendItem(memo_b2.get(), room12::kMemoB2);
  Show(pc2);
  Hide(pc1);
}

bool Panel_pc_ok_r12::Accepted() const {
  const auto& code = room12::kTerminalCode;
  // Each position must match its own place in the code: the right letters in another order are
  // refused, as is a missing link.
  return Alp1 && Alp2 && Alp3 && Alp1->alp == code[0] && Alp2->alp == code[1] && Alp3->alp == code[2];
}

}  // namespace escape

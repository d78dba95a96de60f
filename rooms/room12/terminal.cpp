#include "rooms/room12/terminal.h"

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "framework/value_steps.h"
#include "rooms/room12/description.h"

namespace escape {

void Panel_pc_az_r12::Fields(FieldVisitor& f) {
  f.Field("alp", alp);
  f.Field("alp_text", alp_text);
  f.Field("se1", se1);
}

Sequence Panel_pc_az_r12::open() {
  co_await BlinkFlash(se1, *this, room12::kPressSeconds);
  alp = NextLetter(alp);
  if (alp_text) alp_text->SetCharacter(alp);
}

void Panel_pc_za_r12::Fields(FieldVisitor& f) {
  f.Field("Alp", Alp);
  f.Field("alp_text", alp_text);
  f.Field("se1", se1);
}

Sequence Panel_pc_za_r12::open() {
  co_await BlinkFlash(se1, *this, room12::kPressSeconds);
  if (!Alp) co_return;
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
  f.Field("se1", se1);
}

Sequence Panel_pc_ok_r12::open() {
  co_await BlinkFlash(se1, *this, room12::kPressSeconds);
  if (!Accepted()) co_return;
  SpendItem(memo_b2.get(), room12::kMemoB2);
  Show(pc2);
  Hide(pc1);
}

bool Panel_pc_ok_r12::Accepted() const {
  const auto& code = room12::kTerminalCode;
  return Alp1 && Alp2 && Alp3 && Alp1->alp == code[0] && Alp2->alp == code[1] && Alp3->alp == code[2];
}

}  // namespace escape

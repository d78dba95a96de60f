#include "rooms/room12/item_uses.h"

#include "framework/lock_kit.h"
#include "rooms/room12/description.h"
#include "shell/notices.h"
#include "shell/audio.h"

namespace escape {

using namespace room12;

namespace {
void Tell(const Ref<Notice>& told) {
  if (told) told->OnTap();
}
}  // namespace

void Use_remocon_r12::OnTap() {
  if (!TakeSelectedItem(*this, kRemocon, remocon.get(), se1)) return;
  Show(aircon_anime);
  Show(main_aircon);
  Show(move_aircon_mark);
  Tell(told);
  object().Destroy();
}

void Use_eraser_r12::OnTap() {
  if (!TakeSelectedItem(*this, kEraser, eraser.get(), se1)) return;
  // Only the pictures change: memo a3 enters the bar unselected.
  Show(memo_a3);
  Show(memo_a3_b);
  Hide(memo_a2);
  Hide(memo_a2_b);
  object().Destroy();
}

void Use_paper_r12::OnTap() {
  if (!TakeSelectedItem(*this, kPaperA, paper_a.get(), se1)) return;
  Show(printer_tray2);
  Tell(told);
  object().Destroy();
}

void Use_cup1_r12::Fields(FieldVisitor& f) {
  f.Field("cup1", cup1);
  f.Field("coffee_cup1", coffee_cup1);
  f.Field("coffee_cup2", coffee_cup2);
  f.Field("door3", door3);
  f.Field("main_coffee", main_coffee);
  f.Field("se1", se1);
}

Sequence Use_cup1_r12::use() {
  // A tap while the coffee runs finds the mug already spent.
  if (!TakeSelectedItem(*this, kCup1, cup1.get(), se1)) co_return;
  // The bay holds its mug now: it no longer asks for one, nor refuses what comes after.
  for (auto& c : object().components())
    if (auto* asks = dynamic_cast<Notice*>(c.get())) asks->enabled = false;
  Show(coffee_cup2);
  Show(door3);
  Show(main_coffee);
  co_await Wait(kCoffeeSeconds);
  Show(coffee_cup1);
  Hide(coffee_cup2);
  object().Destroy();
}

void Use_skey_r12::Fields(FieldVisitor& f) {
  f.Field("flag", flag);
  f.Field("skey", skey);
  f.Field("cabinet_b12", cabinet_b12);
  f.Field("move_cabinet_b_ab", move_cabinet_b_ab);
  f.Optional("told", told);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Use_skey_r12::open() {
  if (TakeSelectedItem(*this, flag, skey.get(), se1)) {
    Show(move_cabinet_b_ab);
    Tell(told);
    object().Destroy();
    co_return;
  }
  co_await PressFlash(se2, cabinet_b12, room12::kPressSeconds);
}

}  // namespace escape

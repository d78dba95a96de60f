#include "rooms/room7/item_uses.h"

#include "framework/lock_kit.h"
#include "platform/engine.h"
#include "rooms/room7/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"
#include "shell/notices.h"

namespace escape {

using namespace room7;

namespace {

// What an item's use did, said in place of any line before it, until the next tap.
void SayAfterUse(SceneObject* said, float seconds) {
  if (!said) return;
  Engine& engine = said->engine();
  HideNotesShownBefore(engine, engine.time());  // one line at a time
  ShowUntilNextTap(said, seconds);
}

}  // namespace

Sequence Use_skey_r7::open() {
  if (TakeSelectedItem(*this, kSkey, skey.get(), boxkey)) {
    Show(move_shelfb_open);
    SayAfterUse(said, seconds);
    object().Destroy();
    co_return;
  }
  co_await PressFlash(boxclose, shelf_b2, kRattleSeconds);
}

Sequence Use_scissors_r7::cutrope() {
  if (!TakeSelectedItem(*this, kScissors, scissors.get(), cut)) co_return;
  const Vec2 at = maincamera ? maincamera->position : Vec2{};
  co_await Wait(0.2);
  // The box's buttons are what the rope kept from reach: the view goes to them, unless the
  // player has looked away meanwhile. So the box is not a close-up to step through twice.
  if (maincamera && buttons && maincamera->position == at) maincamera->position = buttons->position;
  Show(table2);
  Show(main_ubox);
  Show(move_table_open);
  PlaySE(itemget);
  Show(rope);
  // Said where the player now stands, so the rope in the bar is not a surprise.
  if (said) {
    HideNotesShownBefore(engine(), engine().time());  // one line at a time
    ShowFor(said, 2.2);
  }
  object().Destroy();
}

void Use_rope_r7::OnTap() {
  if (!TakeSelectedItem(*this, kRope, rope.get(), swish)) return;
  Hide(move_shelfc_l);
  Show(move_shelfc_lopen);
  Show(shelf_c2);
  Show(shelf_c_l2);
  Show(shelf2);
  Show(main_rope);
  SayAfterUse(said, seconds);
  object().Destroy();
}

}  // namespace escape

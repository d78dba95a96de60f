/*
 * Runs the taps that use up an item on the toolbox or on box c. A tap without the right item
 * selected ends at the first test; otherwise Show and Hide switch the views. Three of the handlers
 * are coroutines, so that sounds and pictures can be spaced out with waits. The gun, key and
 * driver handlers destroy their own object as the last step, after the last use of their fields.
 */
#include "rooms/room10/item_uses.h"

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "framework/views.h"
#include "rooms/room10/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"
#include "shell/notices.h"

namespace escape {

using namespace room10;

void Use_gun_cork_r10::Fields(FieldVisitor& f) {
  f.Field("gun_cork", gun_cork);
  f.Field("toolbox_anime", toolbox_anime);
  f.Field("main_toolbox", main_toolbox);
  f.Field("move_toolbox_up", move_toolbox_up);
  f.Field("move_toolbox", move_toolbox);
  f.Field("told", told);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Use_gun_cork_r10::use() {
  if (!TakeSelectedItem(*this, kGunCork1, gun_cork.get(), se1)) co_return;
  Show(toolbox_anime);
  Show(main_toolbox);
  Show(move_toolbox);
  Hide(move_toolbox_up);
  // The toolbox views have already switched when this pause starts; only the second sound and the
  // line wait for it.
  co_await Wait(0.6);
  PlaySE(se2);
  if (told) told->OnTap();
  object().Destroy();
}

void Use_skey_r10::OnTap() {
  if (!TakeSelectedItem(*this, kSkey, skey.get(), se)) return;
  Show(move_toolbox_open);
  object().Destroy();
}

void Use_driver_r10::Fields(FieldVisitor& f) {
  f.Field("driver", driver);
  f.Field("maincamera", maincamera);
  f.Field("move_box_c_screw", move_box_c_screw);
  f.Field("move_box_c_panel", move_box_c_panel);
  f.Field("main_box_c1", main_box_c1);
  f.Field("told", told);
  f.Field("se", se);
}

Sequence Use_driver_r10::use() {
  if (!IsSelected(engine(), kDriver)) co_return;
  // Spent before the first wait, so a tap while the screws turn finds the driver no longer
  // selected and starts no second run.
  SpendItem(driver.get(), kDriver);
  CameraMoveFromHere camera(maincamera);
  for (int screw = 0; screw < 3; ++screw) {
    PlaySE(se);
    co_await Wait(0.3);
  }
  // The fourth screw: the loop sounds at 0, 0.3 and 0.6 s, so this one falls at about 0.9 s,
  // together with the panel.
  PlaySE(se);
  camera.Move(0, -10);
  Show(move_box_c_panel);
  Hide(move_box_c_screw);
  Show(main_box_c1);
  if (told) told->OnTap();
  object().Destroy();
}

void Use_magnet_r10::Fields(FieldVisitor& f) {
  f.Field("magnet", magnet);
  box.MagnetField(f);
  f.Field("main_box_c1", main_box_c1);
  f.Field("main_box_c2", main_box_c2);
  box.OpeningFields(f);
  box.WheelFields(f);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Use_magnet_r10::open() {
  if (!TakeSelectedItem(*this, kMagnet, magnet.get(), se1)) co_return;
  // The plate holds its magnet now: it no longer asks an empty hand for one.
  for (auto& c : object().components())
    if (auto* asks = dynamic_cast<Notice*>(c.get()); asks && asks->whenNothingSelected) asks->enabled = false;
  Show(box.box_c_panel_magnet);
  Hide(main_box_c1);
  Show(main_box_c2);
  co_await Wait(0.1);
  box.TryOpen(*this, se2, true);
}

}  // namespace escape

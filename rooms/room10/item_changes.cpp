/*
 * Swaps inventory icons, and the scene objects that go with them, when a tap finds the right item
 * selected. Each handler checks the selection before it changes a picture and destroys its own
 * object last, so a finished swap cannot be tapped again.
 */
#include "rooms/room10/item_changes.h"

#include "framework/lock_kit.h"
#include "rooms/room10/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"

namespace escape {

using namespace room10;

namespace {
// An unset icon gives null here instead of being dereferenced.
SceneObject* ObjectOf(UIImage* icon) { return icon ? &icon->object() : nullptr; }
}  // namespace

void Use_rope_r10::OnTap() {
  if (!TakeSelectedItem(*this, kRope, rope.get(), se)) return;
  Hide(ObjectOf(magnet.get()));
  Show(ObjectOf(rope_magnet.get()));
  Show(rope_magnet_b);
  Hide(magnet_b);
  object().Destroy();
}

void Use_rope_magnet_r10::OnTap() {
  if (!IsSelected(engine(), kRopeMagnet)) return;
  PlaySE(se);
  // The rope stays down the hole: the magnet comes back as it was, not used up.
  Flags(engine())[kRopeMagnet] = false;
  Hide(ObjectOf(rope_magnet.get()));
  Show(ObjectOf(magnet.get()));
  Show(skey);
  Hide(effect);
  if (told) told->OnTap();
  object().Destroy();
}

void Use_cork_r10::OnTap() {
  if (!TakeSelectedItem(*this, kCork, cork.get(), se)) return;
  Hide(ObjectOf(gun.get()));
  Show(ObjectOf(gun_cork.get()));
  Show(gun_cork2_b);
  Hide(gun2_b);
  object().Destroy();
}

}  // namespace escape

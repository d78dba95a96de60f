/*
 * Turns taps on the scroll into shown and hidden objects, which are the puzzle's whole state.
 * Set_flowerpanel::open() spends the selected panel, shows its picture and then asks Solved(), so
 * each placing can be the one that finishes the answer. Get_flowerpanel undoes a placing, and
 * Open_kakeziku picks the alcove view from what is shown at the tap.
 */
#include "rooms/room7/hanging_scroll.h"

#include <array>

#include "framework/inventory.h"
#include "framework/views.h"
#include "rooms/room7/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"

namespace escape {

void Set_flowerpanel::Fields(FieldVisitor& f) {
  f.Field("flower3", flower3);
  f.Field("flower4", flower4);
  f.Field("flower5", flower5);
  f.Field("flower6", flower6);
  f.Field("tokonoma_kakeziku3", tokonoma_kakeziku3);
  f.Field("tokonoma_kakeziku4", tokonoma_kakeziku4);
  f.Field("tokonoma_kakeziku5", tokonoma_kakeziku5);
  f.Field("tokonoma_kakeziku6", tokonoma_kakeziku6);
  f.Field("tokonoma_kakeziku6a", tokonoma_kakeziku6a);
  f.Field("tokonoma_kakeziku4b", tokonoma_kakeziku4b);
  f.Field("tokonoma_kakeziku5c", tokonoma_kakeziku5c);
  f.Field("tokonoma_kakeziku3d", tokonoma_kakeziku3d);
  f.Field("tokonoma_kakeziku_open", tokonoma_kakeziku_open);
  f.Field("get_key", get_key);
  f.Field("maincamera", maincamera);
  f.Field("kachi", kachi);
  f.Field("gata", gata);
}

// One hidden picture is enough for false: with 6a, 4b and 5c shown but 3d hidden, the scroll stays
// shut.
bool Set_flowerpanel::Solved() const {
  for (SceneObject* o : {tokonoma_kakeziku6a, tokonoma_kakeziku4b, tokonoma_kakeziku5c, tokonoma_kakeziku3d})
    if (!IsShown(o)) return false;
  return true;
}

Sequence Set_flowerpanel::open() {
  struct Panel {
    int item;
    UIImage* icon;
    SceneObject* picture;
  };
  const std::array<Panel, 4> panels = {{
      {room7::kFlower3, flower3.get(), tokonoma_kakeziku3},
      {room7::kFlower4, flower4.get(), tokonoma_kakeziku4},
      {room7::kFlower5, flower5.get(), tokonoma_kakeziku5},
      {room7::kFlower6, flower6.get(), tokonoma_kakeziku6},
  }};
  // With no flower panel selected, no row matches and the tap does nothing.
  for (const Panel& p : panels) {
    if (!IsSelected(engine(), p.item)) continue;
    SpendItem(p.icon, p.item);
    PlaySE(kachi);
    // Must come before Solved(), which reads only shown pictures and would otherwise miss the
    // panel just set.
    Show(p.picture);
    if (Solved()) {
      MoveCamera(maincamera, 0, 10);
      PlaySE(gata);
      Show(tokonoma_kakeziku_open);
      co_await Wait(0.7);
      Show(get_key);
    } else {
      // The place holds this panel now and takes no other.
      object().Hide();
    }
  }
}

// Shows set_flower again so that the place can take another panel.
void Get_flowerpanel::OnTap() {
  RestoreItem(flower.get());
  PlaySE(kachi);
  Show(set_flower);
  object().Hide();
}

void Open_kakeziku::Fields(FieldVisitor& f) {
  f.Field("key", key);
  f.Field("tokonoma_kakeziku_open", tokonoma_kakeziku_open);
  f.Field("tokonoma2", tokonoma2);
  f.Field("tokonoma2_key1", tokonoma2_key1);
  f.Field("tokonoma2_key2", tokonoma2_key2);
  f.Field("move_tokonoma_kakeziku", move_tokonoma_kakeziku);
  f.Field("move_tokonoma_kakeziku_open", move_tokonoma_kakeziku_open);
  f.Field("swish", swish);
}

void Open_kakeziku::OnTap() {
  PlaySE(swish);
  // Tested first, so a shown key icon decides the view even while the open scroll is shown too.
  if (IsShown(key)) {
    Show(tokonoma2_key2);
    Show(move_tokonoma_kakeziku_open);
  } else if (IsShown(tokonoma_kakeziku_open)) {
    Show(tokonoma2_key1);
    Show(move_tokonoma_kakeziku_open);
  } else {
    Show(tokonoma2);
    Show(move_tokonoma_kakeziku);
  }
  object().Hide();
}

}  // namespace escape

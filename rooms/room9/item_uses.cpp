/*
 * Most hotspots here first try to take their own item from the player's selection and stop if that
 * fails, then swap the scene's pictures and destroy themselves so that the use happens once. The
 * book's pick-up instead passes its tap to the clasp, and the hollow's ring needs no selection.
 * The ring sockets keep their hotspot until all three are filled.
 */
#include "rooms/room9/item_uses.h"

#include <algorithm>

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "platform/engine.h"
#include "rooms/room9/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"

namespace escape {

using namespace room9;

void Use_lamp_r9::Fields(FieldVisitor& f) {
  f.Field("lamp", lamp);
  f.Field("main", main);
  f.Field("main_lamp", main_lamp);
  f.Field("desk_lamp2", desk_lamp2);
  f.Field("desk_lamp_open2", desk_lamp_open2);
  f.Field("desk_a1", desk_a1);
  f.Field("desk_b1", desk_b1);
  f.Field("se", se);
}

void Use_lamp_r9::OnTap() {
  // Until the lamp is taken the tap changes no picture, and the hotspot stays for another try.
  if (!TakeSelectedItem(*this, kLamp, lamp.get(), se)) return;
  Hide(main);
  Show(main_lamp);
  Show(desk_lamp2);
  Show(desk_lamp_open2);
  Hide(desk_a1);
  Show(desk_b1);
  object().Destroy();
}

void Use_skey1_r9::Fields(FieldVisitor& f) {
  f.Field("skey1", skey1);
  f.Field("desk_shelf2", desk_shelf2);
  f.Field("move_shelf_open", move_shelf_open);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Use_skey1_r9::open() {
  // Without the key the drawer flashes its rattle picture and this object survives, so the drawer
  // can be tried again.
  if (!TakeSelectedItem(*this, kSkey1, skey1.get(), se1)) {
    co_await PressFlash(se2, desk_shelf2);
    co_return;
  }
  Show(move_shelf_open);
  object().Destroy();
}

void Use_skey2_r9::Fields(FieldVisitor& f) {
  f.Field("skey2", skey2);
  f.Field("open_book1", open_book1);
  f.Field("se", se);
  f.Field("book", book);
  f.Field("book_open", book_open);
}

void Use_skey2_r9::OnTap() {
  if (!TakeSelectedItem(*this, kSkey2, skey2.get(), se)) return;
  Show(open_book1);
  // Changes the picture of the existing icon rather than showing a second one.
  if (book) book->picture = book_open;
  object().Destroy();
}

void Open_book_there_r9::Fields(FieldVisitor& f) {
  f.Field("clasp", clasp);
  f.Field("said", said);
  f.Field("seconds", seconds);
}

void Open_book_there_r9::OnTap() {
  auto* use = clasp ? clasp->Find<Use_skey2_r9>() : nullptr;
  // The key is checked here as well as in the clasp's own OnTap, because the line below would
  // otherwise be said on a tap that opened nothing.
  if (!use || !IsSelected(engine(), kSkey2)) return;
  use->OnTap();
  ShowUntilNextTap(said, seconds);
}

void Use_book_r9::Fields(FieldVisitor& f) {
  f.Field("book", book);
  f.Field("ring3", ring3);
  f.Field("open_book1", open_book1);
  f.Field("open_book2", open_book2);
  f.Field("book2_b", book2_b);
  f.Field("book3_b", book3_b);
  f.Field("se", se);
}

// Unlike the other uses, this one does not destroy its own object; it spends the book and swaps
// the first open view for the second.
void Use_book_r9::OnTap() {
  PlaySE(se);
  SpendItem(book.get(), kBook1);
  Show(ring3);
  Hide(open_book1);
  Show(open_book2);
  Show(book3_b);
  Hide(book2_b);
}

void Use_rod_r9::Fields(FieldVisitor& f) {
  f.Field("rod", rod);
  f.Field("ring2", ring2);
  f.Field("effect", effect);
  f.Field("se", se);
}

void Use_rod_r9::OnTap() {
  if (!TakeSelectedItem(*this, kRod, rod.get(), se)) return;
  Show(ring2);
  Hide(effect);
  object().Destroy();
}

void Use_ring_r9::Fields(FieldVisitor& f) {
  f.Field("ring1", ring1);
  f.Field("ring2", ring2);
  f.Field("ring3", ring3);
  f.Field("box1", box1);
  f.Field("box2", box2);
  f.Field("box3", box3);
  f.Field("move_box_panel", move_box_panel);
  f.Field("se", se);
  f.Field("empty", empty);
  f.Field("waiting", waiting);
  f.Field("seconds", seconds);
}

// The rings go in any order, one a tap; the tap that sets the last one opens the way on.
void Use_ring_r9::OnTap() {
  const auto& flags = Flags(engine());
  // The hints are for a tap with nothing selected at all. With some other item selected the tap
  // passes on to the three tries below and no hint is said.
  if (std::none_of(flags.begin(), flags.end(), [](bool selected) { return selected; })) {
    const bool anySet = IsShown(box1) || IsShown(box2) || IsShown(box3);
    ShowUntilNextTap(anySet ? waiting : empty, seconds);
    return;
  }
  // Each ring has its own socket picture, so the order is free: ring 3, then 1, then 2 shows box3,
  // box1, box2.
  if (TakeSelectedItem(*this, kRing1, ring1.get(), se)) Show(box1);
  if (TakeSelectedItem(*this, kRing2, ring2.get(), se)) Show(box2);
  if (TakeSelectedItem(*this, kRing3, ring3.get(), se)) Show(box3);
  // With one or two sockets filled the tap ends here and the hotspot stays to receive the next
  // ring.
  if (!AllShown({box1, box2, box3})) return;
  Show(move_box_panel);
  object().Destroy();
}

}  // namespace escape

/*
 * Keeps the count of right door openings on the big door's component, with lamps and latch
 * following it. A small door works out the next count from the old one and passes it to Count. The
 * big door opens the cabinet at the full count and otherwise sets it back to zero, as the back
 * arrow does.
 */
#include "rooms/room10/cabinet_a.h"

#include "framework/lock_kit.h"
#include "framework/views.h"
#include "rooms/room10/description.h"
#include "shell/audio.h"

namespace escape {

static_assert(std::tuple_size_v<decltype(Panel_cabinet_a1_r10::lamps)> == room10::kCabinetAOrderLength,
              "a lamp for each opening of the order");

void CabinetADoors::Fields(FieldVisitor& f) {
  f.Field("cabinet_a2", cabinet_a2);
  f.Field("cabinet_a3", cabinet_a3);
  f.Field("cabinet_a4", cabinet_a4);
  f.Field("open_a2", open_a2);
  f.Field("open_a3", open_a3);
  f.Field("open_a4", open_a4);
}

// Here cabinet_a2 to cabinet_a4 are the open doors and open_a2 to open_a4 the closed ones. The
// count is left alone.
void CabinetADoors::CloseAll() {
  Hide(cabinet_a2);
  Hide(cabinet_a3);
  Hide(cabinet_a4);
  Show(open_a2);
  Show(open_a3);
  Show(open_a4);
}

void Panel_cabinet_a1_r10::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("cabinet_a1", cabinet_a1);
  f.Field("ready", ready);
  for (size_t k = 0; k < lamps.size(); ++k) f.Field("lamp" + std::to_string(k + 1), lamps[k]);
  doors.Fields(f);
  f.Field("maincamera", maincamera);
  f.Field("move_cabinet_a_open", move_cabinet_a_open);
  f.Field("locked", locked);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Field("se3", se3);
}

// The latch sounds only on reaching the full count: going from 3 to 4 plays se3, setting 4 again
// does not. Count(2) lights the first two lamps and hides the other two and ready.
void Panel_cabinet_a1_r10::Count(int openings) {
  const bool complete = openings == room10::kCabinetAOrderLength;
  if (complete && number != openings) PlaySE(se3);
  number = openings;
  for (size_t k = 0; k < lamps.size(); ++k) {
    if (static_cast<int>(k) < openings) {
      Show(lamps[k]);
    } else {
      Hide(lamps[k]);
    }
  }
  if (complete) {
    Show(ready);
  } else {
    Hide(ready);
  }
}

Sequence Panel_cabinet_a1_r10::open() {
  doors.CloseAll();
  if (number == room10::kCabinetAOrderLength) {
    MoveCamera(maincamera, 0, -10);
    PlaySE(se2);
    Show(move_cabinet_a_open);
    object().Destroy();
    co_return;
  }
  // The reset comes before the flash is awaited, so a small door tapped during the rattle already
  // counts from zero.
  Count(0);
  if (locked) locked->OnTap();
  co_await PressFlash(se1, cabinet_a1, 0.2);
}

void Panel_cabinet_a_r10::Fields(FieldVisitor& f) {
  f.Field("oknumber1", oknumber1);
  f.Field("oknumber2", oknumber2);
  f.Field("Number", Number);
  f.Field("door", door);
  doors.Fields(f);
  f.Field("clicks", clicks);
  f.Field("swings", swings);
  f.Field("se", se);
}

void Panel_cabinet_a_r10::OnTap() {
  doors.CloseAll();
  PlaySE(se);
  Show(door);
  if (Number) {
    // Kept because Count overwrites number before the line is chosen. From 2, a result of 3 or 1
    // clicks and 0 swings.
    const int before = Number->number;
    const int after = NextOrderedCount(before, {oknumber1, oknumber2});
    Number->Count(after);
    // A door that starts the order afresh counts as much as one that carries it on.
    Ref<Notice>& said = after == before + 1 || after == 1 ? clicks : swings;
    if (said) said->OnTap();
  }
  // Must follow CloseAll, which shows the closed doors again.
  object().Hide();
}

void Move_cabinet_a_main_r10::OnTap() {
  doors.CloseAll();
  if (Number) Number->Count(0);
}

}  // namespace escape

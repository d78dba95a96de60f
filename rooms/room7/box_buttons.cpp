#include "rooms/room7/box_buttons.h"

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "rooms/room7/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"

namespace escape {

void Push_button_r7::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("oknumber", oknumber);
  f.Field("Number", Number);
  f.Field("button1", button1);
  f.Field("button2", button2);
  f.Field("button3", button3);
  f.Field("button4", button4);
  f.Field("tokonoma_ubox_button", tokonoma_ubox_button);
  f.Field("move_ubox_open", move_ubox_open);
  f.Field("makimono1", makimono1);
  f.Field("makimono2", makimono2);
  f.Field("kachi", kachi);
  f.Field("boxkey", boxkey);
  f.Optional("mark1", mark1);
  f.Optional("mark2", mark2);
  f.Optional("mark3", mark3);
  f.Optional("mark4", mark4);
  f.Optional("wrong", wrong);
}

void Push_button_r7::lightMarks(int lit) const {
  SceneObject* const row[] = {mark1, mark2, mark3, mark4};
  for (int k = 0; k < 4; ++k)
    if (row[k]) row[k]->SetShown(k < lit);
}

Sequence Push_button_r7::button() {
  // A button is pressed by hand: an item held as it is pressed goes back to the bar
  // unselected, so it is not taken for the thing that made the press count.
  FlagManager::Instance(engine()).ResetFlags();
  Push_button_r7* counter = Number.get();
  // The mark lights with the press itself; the row counts presses, not right ones, so it
  // tells that a press was taken without telling which were right.
  const int entered = counter ? counter->entered % room7::kBoxOrderLength + 1 : 0;
  if (counter) counter->entered = entered;
  lightMarks(entered);
  co_await PressFlash(kachi, tokonoma_ubox_button, room7::kPressSeconds);
  if (!AdvanceOrder(Number.get(), {oknumber}, room7::kBoxOrderLength)) {
    // A full row that opened nothing goes out, unless a newer press has begun a row already.
    if (counter && entered == room7::kBoxOrderLength && counter->entered == entered) {
      counter->entered = 0;
      lightMarks(0);
      PlaySE(wrong);
    }
    co_return;
  }
  // The right four can end a row begun before them: the opened box shows its row full.
  lightMarks(room7::kBoxOrderLength);
  PlaySE(boxkey);
  SpendItem(makimono1.get(), room7::kMakimono1);
  SpendItem(makimono2.get(), room7::kMakimono2);
  Show(move_ubox_open);
  // This button is one of the four: the run ends with it.
  Destroy(button4);
  Destroy(button3);
  Destroy(button2);
  Destroy(button1);
}

}  // namespace escape

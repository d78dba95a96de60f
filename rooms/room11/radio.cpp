/*
 * Steps one radio channel per press and brings out the memo when three channels match the tuning.
 * Each button keeps its own number, and the test reads the settings through Number1 to Number3, so
 * whichever press completes the tuning ends the puzzle.
 */
#include "rooms/room11/radio.h"

#include "framework/lock_kit.h"
#include "rooms/room11/description.h"
#include "shell/audio.h"

namespace escape {

void Panel_radio_r11::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("Number1", Number1);
  f.Field("Number2", Number2);
  f.Field("Number3", Number3);
  f.Field("radio", radio);
  f.Field("radio_memo", radio_memo);
  f.Field("push1", push1);
  f.Field("push2", push2);
  f.Field("radio_1", radio_1);
  f.Field("radio_2", radio_2);
  f.Field("radio_3", radio_3);
  f.Field("radio_4", radio_4);
  f.Field("cabinet_a_memo", cabinet_a_memo);
  f.Field("main_memo", main_memo);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Optional("tuned", tuned);
}

Sequence Panel_radio_r11::open() {
  co_await PressFlash(se1, radio, room11::kPressSeconds);
  number += 1;
  // Must follow the increment and come before the test: a press at 4 makes number 5, and this call
  // sets it back to 0.
  StepMarks();
  if (!Tuned()) co_return;
  PlaySE(se2);
  Show(radio_memo);
  Show(cabinet_a_memo);
  Show(main_memo);
  if (tuned) tuned->OnTap();
  Destroy(push1);
  Destroy(push2);
  object().Destroy();
}

// The marks show the setting: one more per press, and all off again after the fourth.
void Panel_radio_r11::StepMarks() {
  // Tested from the highest mark down, because lower marks stay lit: at setting 2, radio_1 is
  // shown as well as radio_2.
  if (IsShown(radio_4)) {
    Hide(radio_1);
    Hide(radio_2);
    Hide(radio_3);
    Hide(radio_4);
    number = 0;
  } else if (IsShown(radio_3)) {
    Show(radio_4);
  } else if (IsShown(radio_2)) {
    Show(radio_3);
  } else if (IsShown(radio_1)) {
    Show(radio_2);
  } else {
    Show(radio_1);
  }
}

bool Panel_radio_r11::Tuned() const {
  const auto& tuning = room11::kRadioTuning;
  return Number1 && Number2 && Number3 && Number1->number == tuning[0] && Number2->number == tuning[1] &&
         Number3->number == tuning[2];
}

}  // namespace escape

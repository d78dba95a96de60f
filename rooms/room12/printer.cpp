/*
 * Plays a timed run of messages, then ends in one of two ways, depending on whether the tray
 * object is shown. Success removes the button; failure gives it back its taps.
 */
#include "rooms/room12/printer.h"

namespace escape {

namespace {
constexpr double kStep = 0.5;  // each message's time on the screen
}

void Use_printer_r12::Fields(FieldVisitor& f) {
  f.Field("pc3", pc3);
  f.Field("pc_text", pc_text);
  f.Field("printer1", printer1);
  f.Field("printer_open1", printer_open1);
  f.Field("main_printer1", main_printer1);
  f.Field("printer_tray2", printer_tray2);
}

void Use_printer_r12::Say(const char* message) {
  if (pc_text) pc_text->SetText(message);
}

void Use_printer_r12::TakeTaps(bool on) {
  // Only the collider is switched: hiding the object would end the sequence running on it.
  if (auto* box = object().Find<BoxCollider2D>()) box->enabled = on;
}

Sequence Use_printer_r12::open() {
  Show(pc3);
  TakeTaps(false);
  co_await Wait(kStep);
  Say("Now Printing .");
  co_await Wait(kStep);
  Say("Now Printing . .");
  co_await Wait(kStep);
  Say("Now Printing . . .");
  co_await Wait(kStep);
  // Looked at after four waits of 0.5 s, so the tray counts as it is then, not at the tap.
  if (IsShown(printer_tray2)) {
    Say("Finish");
    Hide(printer1);
    Show(printer_open1);
    Show(main_printer1);
    co_await Wait(kStep);
    Hide(pc3);
    object().Destroy();
    co_return;
  }
  Say("Error");
  co_await Wait(kStep);
  // Resets the text for the next try, which shows it for its first half second.
  Say("Now Printing");
  TakeTaps(true);
  Hide(pc3);
}

}  // namespace escape

/*
 * Moves one lamp a tint along per press and opens box b when three lamps match the answer. A press
 * changes only `color`, while the test reads color1 to color3, so the setting lives in the
 * sprites' tints and no count is kept.
 */
#include "rooms/room11/color_lamps.h"

#include "framework/lock_kit.h"
#include "rooms/room11/description.h"
#include "shell/audio.h"

namespace escape {

Color Panel_box_b_r11::NextTint(const Color& tint) {
  const auto& cycle = room11::kLampCycle;
  // The modulo leads the last tint back to the first: with n tints, index n - 1 gives n % n = 0.
  for (size_t i = 0; i < cycle.size(); ++i)
    if (tint == cycle[i]) return cycle[(i + 1) % cycle.size()];
  return tint;
}

void Panel_box_b_r11::Fields(FieldVisitor& f) {
  f.Field("button", button);
  f.Field("color", color);
  f.Field("color1", color1);
  f.Field("color2", color2);
  f.Field("color3", color3);
  f.Field("move_box_b_open", move_box_b_open);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Optional("opened", opened);
}

Sequence Panel_box_b_r11::open() {
  co_await PressFlash(se1, button, room11::kPressSeconds);
  if (color) color->tint = NextTint(color->tint);
  if (!Solved()) co_return;
  PlaySE(se2);
  Show(move_box_b_open);
  if (opened) opened->OnTap();
  object().Destroy();
}

bool Panel_box_b_r11::Solved() const {
  const auto& answer = room11::kLampAnswer;
  return color1 && color2 && color3 && color1->tint == answer[0] && color2->tint == answer[1] &&
         color3->tint == answer[2];
}

}  // namespace escape

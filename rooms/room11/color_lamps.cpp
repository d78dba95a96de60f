#include "rooms/room11/color_lamps.h"

#include "rooms/room11/items.h"
#include "shell/audio.h"

namespace escape {

Color Panel_box_b_r11::NextTint(const Color& tint) {
  for (size_t i = 0; i < kCycle.size(); ++i)
    if (tint == kCycle[i]) return kCycle[(i + 1) % kCycle.size()];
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
}

Sequence Panel_box_b_r11::open() {
  PlaySE(se1);
  Show(button);
  co_await Wait(room11::kPressSeconds);
  Hide(button);
  if (color) color->tint = NextTint(color->tint);
  if (!Solved()) co_return;
  PlaySE(se2);
  Show(move_box_b_open);
  object().Destroy();
}

bool Panel_box_b_r11::Solved() const {
  return color1 && color2 && color3 && color1->tint == kAnswer1 && color2->tint == kAnswer2 &&
         color3->tint == kAnswer3;
}

}  // namespace escape

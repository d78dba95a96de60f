/*
 * A press flips one picture, and that picture's visibility is the switch's whole state; no
 * separate flag is kept. After each flip the nine pictures are compared with the answer, and the
 * press that completes the match opens the shelf, spends the item and clears the switches.
 */
#include "rooms/room8/toggle_panel.h"

#include <algorithm>

#include "framework/inventory.h"
#include "platform/engine.h"
#include "rooms/room8/description.h"
#include "shell/audio.h"

namespace escape {

void Panel_b_r8::Fields(FieldVisitor& f) {
  f.Field("b_panel", b_panel);
  f.Field("b_panel1", b_panel1);
  f.Field("b_panel2", b_panel2);
  f.Field("b_panel3", b_panel3);
  f.Field("b_panel4", b_panel4);
  f.Field("b_panel5", b_panel5);
  f.Field("b_panel6", b_panel6);
  f.Field("b_panel7", b_panel7);
  f.Field("b_panel8", b_panel8);
  f.Field("b_panel9", b_panel9);
  f.Field("move_shelf_b_open", move_shelf_b_open);
  f.Field("move_shelf_b_panel", move_shelf_b_panel);
  f.Field("move_b_panel_open", move_b_panel_open);
  f.Field("panel1", panel1);
  f.Field("panel2", panel2);
  f.Field("panel3", panel3);
  f.Field("panel4", panel4);
  f.Field("panel5", panel5);
  f.Field("panel6", panel6);
  f.Field("panel7", panel7);
  f.Field("panel8", panel8);
  f.Field("panel9", panel9);
  f.Field("se", se);
  f.Field("boxkey", boxkey);
  f.Field("remocon_battery", remocon_battery);
}

Sequence Panel_b_r8::push_panel() {
  PlaySE(se);
  co_await Wait(room8::kPressSeconds);
  // Flipped after the wait from what is shown at that moment, so pressing a switch twice brings it
  // back to where it was.
  SetShown(b_panel, !IsShown(b_panel));
  if (!Solved()) co_return;
  PlaySE(boxkey);
  Show(move_b_panel_open);
  Show(move_shelf_b_open);
  Hide(move_shelf_b_panel);
  SpendItem(remocon_battery.get(), room8::kRemoconBattery);
  for (SceneObject* p : {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9}) Hide(p);
  object().Destroy();
}

// Every switch must agree with the answer, on or off. Were the answer 2 and 5, having 2, 5 and 7
// on would fail at k = 7, and 2 alone would fail at k = 5.
bool Panel_b_r8::Solved() const {
  const SceneObject* on[] = {b_panel1, b_panel2, b_panel3, b_panel4, b_panel5, b_panel6, b_panel7, b_panel8, b_panel9};
  const auto& answer = room8::kTogglesOn;
  for (int k = 1; k <= 9; ++k) {
    // The answer lists switches from 1 while the array counts from 0, so switch 9 is on[8].
    bool wanted = std::find(answer.begin(), answer.end(), k) != answer.end();
    if (IsShown(on[k - 1]) != wanted) return false;
  }
  return true;
}

}  // namespace escape

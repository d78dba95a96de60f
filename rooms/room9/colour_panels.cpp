#include "rooms/room9/colour_panels.h"

#include "framework/lock_kit.h"
#include "framework/views.h"
#include "rooms/room9/description.h"
#include "shell/audio.h"

namespace escape {

void Panel_b_r9::Fields(FieldVisitor& f) {
  f.Field("panel_b", panel_b);
  f.Field("panel_g", panel_g);
  f.Field("panel_o", panel_o);
  f.Field("panel_r", panel_r);
  f.Field("panel_o1", panel_o1);
  f.Field("panel_b2", panel_b2);
  f.Field("panel_r3", panel_r3);
  f.Field("panel1", panel1);
  f.Field("panel2", panel2);
  f.Field("panel3", panel3);
  f.Field("move_cabinet_b_panel", move_cabinet_b_panel);
  f.Field("move_cabinet_b_open", move_cabinet_b_open);
  f.Field("move_cabinet_b_panel_open", move_cabinet_b_panel_open);
  f.Field("maincamera", maincamera);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

// A panel showing none of its pictures starts the cycle at blue.
void Panel_b_r9::Advance() {
  SceneObject* const cycle[] = {panel_b, panel_g, panel_o, panel_r};
  int shown = FirstShown(cycle);
  if (shown >= 0) Hide(cycle[shown]);
  Show(cycle[shown < 0 ? 0 : (shown + 1) % 4]);
}

Sequence Panel_b_r9::open() {
  CameraMoveFromHere camera(maincamera);
  // The panel turns at the tap, under its press: each tap is seen and heard as one turn.
  Advance();
  co_await PressFlash(se1, nullptr, room9::kPanelPressSeconds);
  if (!AllShown({panel_o1, panel_b2, panel_r3})) co_return;
  PlaySE(se2);
  Show(move_cabinet_b_open);
  Hide(move_cabinet_b_panel);
  Show(move_cabinet_b_panel_open);
  Hide(panel1);
  Hide(panel2);
  Hide(panel3);
  camera.Move(0, -10);  // into the open cabinet, one view down
  object().Destroy();
}

}  // namespace escape

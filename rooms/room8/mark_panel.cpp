#include "rooms/room8/mark_panel.h"

#include "framework/views.h"
#include "platform/engine.h"
#include "rooms/room8/description.h"
#include "shell/audio.h"

namespace escape {

constexpr double kSolvedSeconds = 1.0;

void Panel_mark_r8::Fields(FieldVisitor& f) {
  f.Field("mark_a", mark_a);
  f.Field("mark_b", mark_b);
  f.Field("mark_c", mark_c);
  f.Field("mark_d", mark_d);
  f.Field("mark_a1", mark_a1);
  f.Field("mark_b2", mark_b2);
  f.Field("mark_a3", mark_a3);
  f.Field("mark_b4", mark_b4);
  f.Field("maincamera", maincamera);
  f.Field("move_pict_open_panel", move_pict_open_panel);
  f.Field("move_pict_open_panel_open", move_pict_open_panel_open);
  f.Field("pict_open2", pict_open2);
  f.Field("pict_panel_open1", pict_panel_open1);
  f.Field("get_plant1", get_plant1);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Optional("solved", solved);
}

// Once solved, the dials stay as set: the door behind is open, and a press meanwhile would
// turn a dial the player is still looking at.
bool Panel_mark_r8::Solved() const { return IsShown(move_pict_open_panel_open); }

Sequence Panel_mark_r8::push_panel() {
  if (Solved()) co_return;
  CameraMoveFromHere camera(maincamera);
  PlaySE(se1);
  co_await Wait(room8::kPressSeconds);
  if (Solved()) co_return;
  StepMark();
  for (SceneObject* m : {mark_a1, mark_b2, mark_a3, mark_b4})
    if (!IsShown(m)) co_return;
  PlaySE(se2);
  Hide(move_pict_open_panel);
  Show(move_pict_open_panel_open);
  Show(pict_open2);
  Show(pict_panel_open1);
  // The dials stay in sight a moment with the line that they gave, then the view drops to
  // what they opened.
  ShowUntilNextTap(solved, kSolvedSeconds + 2.0);
  co_await Wait(kSolvedSeconds);
  // The bulb is in its place as the view arrives, not a moment after.
  Show(get_plant1);
  camera.Move(0, -10);
  object().Destroy();
}

void Panel_mark_r8::StepMark() {
  SceneObject* cycle[] = {mark_a, mark_b, mark_c, mark_d};
  for (int i = 0; i < 4; ++i)
    if (IsShown(cycle[i])) {
      Hide(cycle[i]);
      Show(cycle[(i + 1) % 4]);
      return;
    }
}

}  // namespace escape

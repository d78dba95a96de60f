/*
 * A tap turns one wheel a digit on, then checks one wanted picture per wheel; no number is stored,
 * as the digit is whichever picture is shown. The tap that completes the three freezes the wheels,
 * pauses, then swaps the closed box for the open one and moves the camera.
 */
#include "rooms/room9/desk_wheels.h"

#include <string>

#include "framework/lock_kit.h"
#include "framework/value_steps.h"
#include "framework/views.h"
#include "platform/engine.h"
#include "shell/audio.h"

namespace escape {

namespace {
constexpr double kSolvedSeenSeconds = 0.6;
}  // namespace

void Panel_desk_r9::Fields(FieldVisitor& f) {
  // Built once, on the first call, and kept for later ones: d = 3 gives "panel3", the name that
  // fills panel[3].
  static const std::array<std::string, 10> kNames = [] {
    std::array<std::string, 10> names;
    for (int d = 0; d < 10; ++d) names[d] = "panel" + std::to_string(d);
    return names;
  }();
  for (int d = 0; d < 10; ++d) f.Field(kNames[d], panel[d]);
  f.Field("panel_a2", panel_a2);
  f.Field("panel_b5", panel_b5);
  f.Field("panel_c8", panel_c8);
  f.Field("panel_a", panel_a);
  f.Field("panel_b", panel_b);
  f.Field("panel_c", panel_c);
  f.Field("move_panel_open", move_panel_open);
  f.Field("move_desk_panel", move_desk_panel);
  f.Field("move_desk_panel_open", move_desk_panel_open);
  f.Field("maincamera", maincamera);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Field("se3", se3);
  f.Field("said", said);
  f.Field("seconds", seconds);
}

Sequence Panel_desk_r9::open() {
  CameraMoveFromHere camera(maincamera);
  co_await PressFlash(se1, nullptr);
  // A wheel showing no digit stays blank.
  int digit = FirstShown(panel);
  if (digit >= 0) {
    Hide(panel[digit]);
    // From 9 this shows panel[0], so exactly one digit picture replaces the one just hidden.
    Show(panel[NextDigit(digit)]);
  }
  if (!AllShown({panel_a2, panel_b5, panel_c8})) co_return;
  // The answer is not checked again after the wait below, so a tap in that time could turn a wheel
  // off its digit while the box opened regardless. A missing wheel or collider is skipped.
  for (auto* wheel : {panel_a, panel_b, panel_c})
    if (auto* box = wheel ? wheel->Find<BoxCollider2D>() : nullptr) box->enabled = false;
  PlaySE(se3);
  co_await Wait(kSolvedSeenSeconds);
  PlaySE(se2);
  ShowUntilNextTap(said, seconds);
  Show(move_desk_panel_open);
  Hide(move_desk_panel);
  Show(move_panel_open);
  Hide(panel_a);
  Hide(panel_b);
  Hide(panel_c);
  camera.Move(0, -10);  // into the open box, one view down
  object().Destroy();
}

}  // namespace escape

/*
 * Two buttons turn one dial and share one count, which lives on the right button. A tap on either
 * waits out TurnDial, moves the count on by that button's own list of turns, and redraws the
 * lamps. The left button reaches the count through Number and alone tests it for completion, then
 * opens the safe.
 */
#include "rooms/room12/safe_dial.h"

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "framework/views.h"
#include "rooms/room12/description.h"
#include "shell/audio.h"

namespace escape {

namespace {
// The button vanishes by alpha and goes deaf by its collider while its object stays shown, since
// the tapped button's own sequence must keep running. A missing or destroyed button is skipped.
void SetButton(SceneObject* button, bool on) {
  if (!button || button->destroyed()) return;
  if (auto* box = button->Find<BoxCollider2D>()) box->enabled = on;
  if (auto* sprite = button->Find<Sprite>())
    sprite->tint = Color{1, 1, 1, on ? static_cast<float>(room12::kTurnRestAlpha) : 0.0f};
}
}  // namespace

// The coroutine keeps its own copy of the sound but only pointers or references to the rest, so
// these must outlast the wait. Both callers pass a string literal as the trigger.
Sequence TurnDial(Sound se, Animator* anim, const char* trigger, SceneObject& tapped, SceneObject* other) {
  PlaySE(se);
  if (anim) anim->SetTrigger(trigger);
  SetButton(&tapped, false);
  SetButton(other, false);
  co_await Wait(room12::kTurnSeconds);
  SetButton(&tapped, true);
  SetButton(other, true);
}

void ShowTurns(SceneObject* turns, int before, int count, const Sound& wrong) {
  if (!turns) return;
  // A turn from 2 to 3 is silent; 2 to 1, 2 to 0 or 1 to 1 buzzes.
  if (count <= before) PlaySE(wrong);  // the run is broken: only a new first turn stays lit
  int k = 0;
  // The whole row is set anew each time: a count of 3 lights children 0, 1 and 2 and darkens the
  // rest, and 0 darkens them all.
  for (auto& lamp : turns->children()) SetShown(lamp.get(), k++ < count);
}

void Panel_kinko_r_r12::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("turns", turns);
  f.Field("wrong", wrong);
  f.Field("dial", dial);
  f.Field("turn_l", turn_l);
  f.Field("se", se);
}

// Without a dial or its Animator this stays null, and TurnDial leaves the trigger out.
void Panel_kinko_r_r12::Start() { anim = dial ? dial->Find<Animator>() : nullptr; }

Sequence Panel_kinko_r_r12::open() {
  co_await TurnDial(se, anim, "turn_r", object(), turn_l);
  const int before = number;
  number = NextOrderedCount(number, room12::kSafeRightTurns);
  ShowTurns(turns, before, number, wrong);
}

void Panel_kinko_l_r12::Fields(FieldVisitor& f) {
  f.Field("Number", Number);
  f.Field("dial", dial);
  f.Field("turn_r", turn_r);
  f.Field("move_a_b_kinko", move_a_b_kinko);
  f.Field("move_a_b_kinko_open", move_a_b_kinko_open);
  f.Field("move_kinko_open", move_kinko_open);
  f.Field("maincamera", maincamera);
  f.Field("step_x", step_x);
  f.Field("step_y", step_y);
  f.Field("cup2", cup2);
  f.Field("turns", turns);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Field("wrong", wrong);
}

void Panel_kinko_l_r12::Start() { anim = dial ? dial->Find<Animator>() : nullptr; }

Sequence Panel_kinko_l_r12::open() {
  CameraMoveFromHere camera(maincamera);
  co_await TurnDial(se1, anim, "turn_l", object(), turn_r);
  // With no right button there is nowhere to keep a count, so the dial turns without effect.
  if (!Number) co_return;
  const int before = Number->number;
  Number->number = NextOrderedCount(Number->number, room12::kSafeLeftTurns);
  ShowTurns(turns, before, Number->number, wrong);
  if (Number->number != room12::kSafeTurnCount) co_return;
  SpendItem(cup2.get(), room12::kCup2);
  PlaySE(se2);
  Hide(move_a_b_kinko);
  Show(move_a_b_kinko_open);
  Show(move_kinko_open);
  Destroy(turn_r);
  // TurnDial has just given this button back its taps, so they are taken away again. It is
  // destroyed only after the camera step, as the sequence is its own.
  SetButton(&object(), false);  // gone and deaf while the safe is seen open
  co_await Wait(room12::kOpenedLookSeconds);
  camera.Move(step_x, step_y);
  object().Destroy();
}

}  // namespace escape

/*
 * Turns one ring per tap and opens the box when all three stand right. Each ring keeps its own
 * angle, and the one just turned looks at all three through angle1 to angle3, so whichever ring
 * comes right last runs the opening.
 */
#include "rooms/room9/ring_box.h"

#include "framework/value_steps.h"
#include "rooms/room9/description.h"
#include "platform/engine.h"
#include "shell/audio.h"

namespace escape {

namespace {
constexpr double kOpenDelay = 0.6;  // the rings are seen in line before the lid lifts

// Multiples of 45 are exact in floating point, so == is enough. A ring that is not set counts as
// wrong and keeps the box shut.
template <class Angles>
bool OneOf(const Ref<Panel_box_r9>& ring, const Angles& right) {
  return ring && (ring->angle == right[0] || ring->angle == right[1]);
}

// Turn_ring_r9 checks this same circle before it turns a ring, so switching it off stops the
// arrows too.
void StopTaps(SceneObject* ring) {
  if (!ring) return;
  if (auto* c = ring->Find<CircleCollider2D>()) c->enabled = false;
  if (auto* turn = ring->Find<Panel_box_r9>(); turn && turn->back)
    if (auto* c = turn->back->Find<BoxCollider2D>()) c->enabled = false;
}

// A turn back: the dial's step the other way, round to its last position from 0.
float PreviousDialAngle(float angle, float step, float last) {
  // Clockwise steps are negative, so going back adds. With a step of -45 and a last of -315, -90
  // goes to -45, while 0 would reach 45 and becomes -315.
  float previous = angle - step;
  return previous > 0 ? last : previous;
}
}  // namespace

void Panel_box_r9::Fields(FieldVisitor& f) {
  f.Field("ring1", ring1);
  f.Field("ring2", ring2);
  f.Field("ring3", ring3);
  f.Field("angle1", angle1);
  f.Field("angle2", angle2);
  f.Field("angle3", angle3);
  f.Field("mini", mini);
  f.Field("move_box_open", move_box_open);
  f.Field("move_box_panel_open", move_box_panel_open);
  f.Field("angle", angle);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Field("back", back);
  f.Field("se3", se3);
  f.Field("said", said);
  f.Field("seconds", seconds);
}

bool Panel_box_r9::Solved() const {
  return OneOf(angle1, room9::kRing1Angles) && OneOf(angle2, room9::kRing2Angles) &&
         OneOf(angle3, room9::kRing3Angles);
}

Sequence Panel_box_r9::open(int clockwise) {
  const auto step = static_cast<float>(room9::kRingStep), last = static_cast<float>(room9::kRingLast);
  angle = clockwise > 0 ? NextDialAngle(angle, step, last) : PreviousDialAngle(angle, step, last);
  object().rotation = angle;
  if (mini) mini->rotation = angle;
  PlaySE(se1);
  if (!Solved()) co_return;
  // Taps stop before the wait, or a ring could be turned out of line, or the opening run twice,
  // during the delay.
  StopTaps(ring1);
  StopTaps(ring2);
  StopTaps(ring3);
  PlaySE(se3);
  co_await Wait(kOpenDelay);
  PlaySE(se2);
  ShowUntilNextTap(said, seconds);
  Show(move_box_open);
  Show(move_box_panel_open);
}

}  // namespace escape

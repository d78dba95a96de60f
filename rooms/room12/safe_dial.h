#pragma once
// The safe's dial, turned by a right and a left button. The right button holds the count
// of right turns in a row; a wrong right turn starts the combination again at its first
// step, a wrong left turn at nothing. While the dial turns both buttons vanish and take no
// taps, so turns never overlap. Only the left button, which makes the last turn, opens it.
// A row of lamps over the dial (`turns`, one child a place) lights the turns taken so far;
// a broken run buzzes (`wrong`) and the row goes dark again.

#include "platform/builtins.h"

namespace escape {

class Panel_kinko_r_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_kinko_r_r12";
  int number = 0;  // correct turns so far
  SceneObject* dial = nullptr;
  SceneObject* turn_l = nullptr;
  Animator* anim = nullptr;  // the dial's, taken at the start
  SceneObject* turns = nullptr;
  Sound se;
  Sound wrong;

  void Fields(FieldVisitor& f) override;
  void Start() override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

class Panel_kinko_l_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_kinko_l_r12";
  Ref<Panel_kinko_r_r12> Number;
  SceneObject* dial = nullptr;
  SceneObject* turn_r = nullptr;
  SceneObject* move_a_b_kinko = nullptr;
  SceneObject* move_a_b_kinko_open = nullptr;
  SceneObject* move_kinko_open = nullptr;
  // Opened, the view steps by (step_x, step_y) to the inside: what it holds is taken there.
  SceneObject* maincamera = nullptr;
  float step_x = 0;
  float step_y = 0;
  Ref<UIImage> cup2;
  Animator* anim = nullptr;
  SceneObject* turns = nullptr;
  Sound se1;
  Sound se2;
  Sound wrong;

  void Fields(FieldVisitor& f) override;
  void Start() override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

// A turn: the trigger set on the dial's animator and both buttons gone for the turn's time,
// then back at their resting alpha. Run as a sub-step of either button's sequence.
Sequence TurnDial(Sound se, Animator* anim, const char* trigger, SceneObject& tapped, SceneObject* other);

// The row of lamps after a turn took the count from `before` to `count`.
void ShowTurns(SceneObject* turns, int before, int count, const Sound& wrong);

}  // namespace escape

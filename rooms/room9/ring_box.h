#pragma once
// The three rings set in the box's lid. A tap turns a ring 45 degrees clockwise, round to
// 0 after its last position; a tap on its left half (its `back` hotspot) turns it back; the box opens when every ring's bar lies as the plate in
// cabinet b draws it. A bar reads the same half a turn on, so each ring is right at two
// angles, compared exactly. Once the box opens the rings stay in their sockets as they were
// turned, only no longer taking taps.

#include "platform/builtins.h"

namespace escape {

class Panel_box_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_box_r9";
  SceneObject* ring1 = nullptr;
  SceneObject* ring2 = nullptr;
  SceneObject* ring3 = nullptr;
  Ref<Panel_box_r9> angle1;
  Ref<Panel_box_r9> angle2;
  Ref<Panel_box_r9> angle3;
  SceneObject* mini = nullptr;  // the same ring as the room's wall shows it, turned alike
  SceneObject* move_box_open = nullptr;
  SceneObject* move_box_panel_open = nullptr;
  float angle = 0;  // degrees, counter-clockwise
  Sound se1;
  Sound se2;
  Sound se3;                    // the lock's click, as the last ring comes into line
  SceneObject* said = nullptr;  // the line as the lid lifts
  float seconds = 3;

  void Fields(FieldVisitor& f) override;
  SceneObject* back = nullptr;  // the hotspot over this ring's left half, which turns it back
  void OnTap() override { Turn(1); }
  void Turn(int clockwise) { StartSequence(open(clockwise)); }

 private:
  Sequence open(int clockwise);
  bool Solved() const;
};

// A ring's arrow, which turns it its way: the hotspot over its left half, drawn with an
// anticlockwise arrow (way -1), and the clockwise arrow beside its rim (way 1), which stands
// outside the ring's own circle and so must take its taps itself. Once the box opens the ring
// takes no taps, and its arrows turn it no more.
class Turn_ring_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Turn_ring_r9";
  Ref<Panel_box_r9> ring;
  int way = -1;
  void Fields(FieldVisitor& f) override {
    f.Field("ring", ring);
    f.Field("way", way);
  }
  void OnTap() override {
    if (!ring) return;
    if (auto* c = ring->object().Find<CircleCollider2D>(); c && c->enabled) ring->Turn(way);
  }
};

}  // namespace escape

#pragma once
// Cabinet a: three small doors over a big one. The small doors must be opened one at a time
// in a set order of four (one of them twice); the big door is the try. The count lives on
// the try hotspot. A wrong try, or leaving the cabinet by its back arrow, starts the order
// again, and every one of these taps first closes all the small doors.

#include <array>

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

// The doors, closed and open, that every hotspot of the cabinet closes before it acts.
struct CabinetADoors {
  SceneObject* cabinet_a2 = nullptr;
  SceneObject* cabinet_a3 = nullptr;
  SceneObject* cabinet_a4 = nullptr;
  SceneObject* open_a2 = nullptr;
  SceneObject* open_a3 = nullptr;
  SceneObject* open_a4 = nullptr;
  void Fields(FieldVisitor& f);
  void CloseAll();
};

// The try: the cabinet's big door.
class Panel_cabinet_a1_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_cabinet_a1_r10";
  int number = 0;  // right door openings so far
  SceneObject* cabinet_a1 = nullptr;  // the big door rattling, on a failed try
  SceneObject* ready = nullptr;       // its latch dropped, once the whole order is in
  std::array<SceneObject*, 4> lamps{};  // lit one for each right opening so far
  CabinetADoors doors;
  SceneObject* maincamera = nullptr;
  SceneObject* move_cabinet_a_open = nullptr;
  Ref<Notice> locked;  // a try before its latch drops says that it holds
  Sound se1;
  Sound se2;
  Sound se3;  // the latch dropping

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }
  // Sets the count; the order completed drops the latch with a click the player sees and hears.
  void Count(int openings);

 private:
  Sequence open();
};

// One small door; its scene object is the closed door, `door` the open one. A door that
// comes twice in the order has two positions; one that comes once has -1 as its second.
class Panel_cabinet_a_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_cabinet_a_r10";
  int oknumber1 = 0;
  int oknumber2 = 0;
  Ref<Panel_cabinet_a1_r10> Number;
  SceneObject* door = nullptr;
  CabinetADoors doors;
  // What the door says as it opens: a click when it keeps the order going, a plain swing
  // when it does not, so that the order can be felt out without being told.
  Ref<Notice> clicks;
  Ref<Notice> swings;
  Sound se;

  void Fields(FieldVisitor& f) override;
  void OnTap() override;
};

// Sits with the Move on the cabinet's back arrow.
class Move_cabinet_a_main_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Move_cabinet_a_main_r10";
  Ref<Panel_cabinet_a1_r10> Number;
  CabinetADoors doors;

  void Fields(FieldVisitor& f) override {
    f.Field("Number", Number);
    doors.Fields(f);
  }
  void OnTap() override;
};

}  // namespace escape

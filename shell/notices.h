#pragma once
// Words and movements for taps that the game's own rules answer with nothing, so that a
// player learns why: scene data puts them beside the tapped thing's own components.

#include "platform/builtins.h"

namespace escape {

// Shows `note` for `seconds`, whatever becomes of the thing tapped meanwhile (the latest
// showing decides when it goes). With `whenNothingSelected` it speaks only while no item
// is selected (the magnifier: "select an item first").
class Notice : public Component {
 public:
  static constexpr std::string_view kType = "Notice";
  SceneObject* note = nullptr;
  float seconds = 1.6f;
  bool whenNothingSelected = false;
  void Fields(FieldVisitor& f) override {
    f.Field("note", note);
    f.Optional("seconds", seconds);
    f.Optional("whenNothingSelected", whenNothingSelected);
  }
  void OnTap() override;
};

// A locked thing wiggles: its object turns a few degrees either way and comes back.
class Shake : public Component {
 public:
  static constexpr std::string_view kType = "Shake";
  void OnTap() override { StartSequence(shake()); }

 private:
  Sequence shake();
};

}  // namespace escape

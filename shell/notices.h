#pragma once
// Words and movements for taps that the game's own rules answer with nothing, so that a
// player learns why: scene data puts them beside the tapped thing's own components.

#include <vector>

#include "platform/builtins.h"
#include "platform/prefs.h"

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
  // A refusal: said only while an item is selected, after the rules that take the right one
  // have had their turn (they leave nothing selected), so the wrong item gets its reason.
  bool whenItemSelected = false;
  void Fields(FieldVisitor& f) override {
    f.Field("note", note);
    f.Optional("seconds", seconds);
    f.Optional("whenNothingSelected", whenNothingSelected);
    f.Optional("whenItemSelected", whenItemSelected);
  }
  void Created() override;
  void OnTap() override;

 private:
  friend void HideNotesShownBefore(Engine& engine, double time);
  // Every Notice, for as long as it exists, its object destroyed or not.
  static std::vector<WeakRef<Notice>>& Every();
  double shownAt_ = -1;  // the game time of this note's latest showing by this tap target
};

// Takes down every note a Notice showed before `time`: the view has moved on, and a line
// about the last place would be read as one about this place. A note shown by the same tap
// that moves (empty hands at a door that also steps closer) stays.
void HideNotesShownBefore(Engine& engine, double time);

// The room's first words: once the room has faded in, the Notice beside this is said once, as
// a tap on it would say it, so the room opens on a line of its story and the line goes as any
// does (on its own time, when the view moves, or when the next line takes its place).
class SayOnArrival : public Component {
 public:
  static constexpr std::string_view kType = "SayOnArrival";
  void Update() override;
  // Frames keep coming until the line is said, so its moment is not slept through.
  bool Animating() const override { return !said_; }

 private:
  bool said_ = false;
};

// Tells the player what became of saved progress when it is not what they would expect:
// it could not be read and play starts afresh, or it cannot be saved. Each is told once,
// for its whole time, by the scenes carrying this (the title, the room select): a scene
// left before the time is up hands it on to the next.
class ProgressNotice : public Component {
 public:
  static constexpr std::string_view kType = "ProgressNotice";
  SceneObject* setAside = nullptr;
  SceneObject* notSaved = nullptr;
  float seconds = 6;
  void Fields(FieldVisitor& f) override {
    f.Field("setAside", setAside);
    f.Field("notSaved", notSaved);
    f.Optional("seconds", seconds);
  }
  void Update() override;

 private:
  Sequence say(SceneObject* note, PreferenceStore::News news);
  PreferenceStore::News saying_ = PreferenceStore::News::None;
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

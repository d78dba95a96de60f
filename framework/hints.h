#pragma once
// Hints, in every room. A room's chain of steps sits in its scene as HintStep objects, in
// order; the hint button shows the hint of the first step not yet done, judged only from
// the scene's state (what is shown, what is gone, which icons are spent). A hint reads and
// never changes the game: no flag, no puzzle object, no saved key.
//
// Each step has two levels: the nudge (where to look) first, then, on "more", the answer.

#include <optional>
#include <string>
#include <vector>

#include "platform/builtins.h"

namespace escape {

class HintStep : public Component {
 public:
  static constexpr std::string_view kType = "HintStep";
  SceneObject* target = nullptr;
  // "shown": done once target is shown; "gone": once it is hidden or destroyed (or missing);
  // "spent": once target (an item's icon) is spent.
  std::string when;
  std::string nudge_en, nudge_ja, answer_en, answer_ja;
  void Fields(FieldVisitor& f) override {
    f.Field("target", target);
    f.Field("when", when);
    f.Field("nudge_en", nudge_en);
    f.Field("nudge_ja", nudge_ja);
    f.Field("answer_en", answer_en);
    f.Field("answer_ja", answer_ja);
  }
  // Whether this step's condition, or one of the steps under it, holds.
  bool Done() const;

 private:
  bool Holds() const;
};

class HintButton : public Component {
 public:
  static constexpr std::string_view kType = "HintButton";
  SceneObject* panel = nullptr;  // shown with the hint
  SceneObject* steps = nullptr;  // its children carry the HintSteps, in the chain's order
  Ref<Text> text;                // where the hint is written
  SceneObject* more = nullptr;   // the button that asks for the answer
  SceneObject* close = nullptr;  // the button beside it, centred when it stands alone
  std::string done_en, done_ja;  // said once every step is done
  void Fields(FieldVisitor& f) override {
    f.Field("panel", panel);
    f.Field("steps", steps);
    f.Field("text", text);
    f.Field("more", more);
    f.Optional("close", close);
    f.Field("done_en", done_en);
    f.Field("done_ja", done_ja);
  }
  void OnTap() override;
  // The first step not yet done, or null when the chain is complete.
  const HintStep* FirstUndone() const;
  void ShowAnswer();
  // Hints asked for in this visit of the room: each step counts once, nudge and answer alike.
  int hintsUsed() const { return static_cast<int>(asked_.size()); }

 private:
  void ShowMore(bool shown);
  const HintStep* shown_ = nullptr;
  std::vector<const HintStep*> asked_;
  std::optional<float> closeX_;  // where the close button stands beside "more"
};

// "More": the answer to the step whose nudge is shown.
class HintMore : public Component {
 public:
  static constexpr std::string_view kType = "HintMore";
  Ref<HintButton> hint;
  void Fields(FieldVisitor& f) override { f.Field("hint", hint); }
  void OnTap() override {
    if (hint) hint->ShowAnswer();
  }
};

}  // namespace escape

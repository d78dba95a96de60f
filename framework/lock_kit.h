#pragma once
// The steps that the rooms' locks and item uses share, written once so that each room's
// component reads as the short list of what that room does:
//
//   co_await PressFlash(se1, pressed);                        // a button's press
//   if (AdvanceOrder(Number.get(), {oknumber1, oknumber2}, 6)) // an ordered lock
//   if (!TakeSelectedItem(*this, kKey, key.get(), se1)) return;// an item use

#include <algorithm>
#include <initializer_list>
#include <span>

#include "platform/builtins.h"

namespace escape {

// How long a puzzle button shows its pressed picture, unless its room says otherwise.
inline constexpr double kPressSeconds = 0.1;

// A press: plays `se`, shows the pressed picture for `seconds`, hides it again. Run it as a
// sub-step of the button's sequence, so that the press's wait is the sequence's own.
Sequence PressFlash(Sound se, SceneObject* pressed, double seconds = kPressSeconds);

// The ordered-tap count of a lock whose buttons must be tapped in a set order. A tap
// advances the count when the count stands at one of the button's 0-based positions;
// otherwise the count starts again, at 1 when this button is the right first button
// (its first position is 0), else at 0.
inline int NextOrderedCount(int count, std::initializer_list<int> positions) {
  if (std::find(positions.begin(), positions.end(), count) != positions.end()) return count + 1;
  return *positions.begin() == 0 ? 1 : 0;
}

// Advances the count kept in `counter->number` (the lock's component that holds it) and
// tells whether the lock now opens: the count has reached `length`. A counter that is gone
// (its button destroyed) opens nothing.
template <class Lock>
bool AdvanceOrder(Lock* counter, std::initializer_list<int> positions, int length) {
  if (!counter) return false;
  counter->number = NextOrderedCount(counter->number, positions);
  return counter->number == length;
}

// A lock piece that shows one of its pictures at a time (a digit wheel, a colour panel):
// the index of the first picture shown, or -1 when none is.
int FirstShown(std::span<SceneObject* const> pictures);

// Every picture of `pictures` shown.
bool AllShown(std::initializer_list<const SceneObject*> pictures);

// A press picture for a hotspot whose own component has none: scene data puts it beside
// that component, and every tap shows `pressed` for `seconds` (the press sound is the
// other component's).
class Tap_flash : public Component {
 public:
  static constexpr std::string_view kType = "Tap_flash";
  SceneObject* pressed = nullptr;
  float seconds = static_cast<float>(kPressSeconds);
  void Fields(FieldVisitor& f) override {
    f.Field("pressed", pressed);
    f.Field("seconds", seconds);
  }
  void OnTap() override { StartSequence(flash()); }

 private:
  Sequence flash();  // no sound: an empty one would cut the other component's short
};

// Taking the selected item: when item `k` is selected, plays `se`, spends the item (its
// icon dims and stops taking taps) and returns true; otherwise does nothing.
bool TakeSelectedItem(Component& taker, int k, UIImage* icon, const Sound& se);

}  // namespace escape

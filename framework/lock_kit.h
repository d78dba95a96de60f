#pragma once
// The steps that the rooms' locks and item uses share, written once so that each room's
// component reads as the short list of what that room does:
//
//   co_await PressFlash(se1, pressed);                        // a button's press
//   if (AdvanceOrder(Number.get(), {oknumber1, oknumber2}, 6)) // an ordered lock
//   if (!TakeSelectedItem(*this, kKey, key.get(), se1)) return;// an item use

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>

#include "platform/builtins.h"

namespace escape {

// How long a puzzle button shows its pressed picture, unless its room says otherwise.
inline constexpr double kPressSeconds = 0.1;

// A press: plays `se`, shows the pressed picture for `seconds`, hides it again. Run it as a
// sub-step of the button's sequence, so that the press's wait is the sequence's own.
Sequence PressFlash(Sound se, SceneObject* pressed, double seconds = kPressSeconds);

// A button whose own component has no pressed picture of its own (a toggle, a dial) gets
// its look of a press from this second component on the same object: every tap shows
// `pressed` for the press's time. The component that acts on the tap plays the sound.
class Pressed_picture : public Component {
 public:
  static constexpr std::string_view kType = "Pressed_picture";
  SceneObject* pressed = nullptr;
  float seconds = static_cast<float>(kPressSeconds);
  void Fields(FieldVisitor& f) override {
    f.Field("pressed", pressed);
    f.Optional("seconds", seconds);
  }
  void OnTap() override;  // no sound: an empty one would cut off the button's own
};

// The ordered-tap count of a lock whose buttons must be tapped in a set order. A tap
// advances the count when the count stands at one of the button's 0-based positions;
// otherwise the count starts again, at 1 when this button is the right first button
// (its first position is 0), else at 0.
inline int NextOrderedCount(int count, std::initializer_list<int> positions) {
  if (std::find(positions.begin(), positions.end(), count) != positions.end()) return count + 1;
  return *positions.begin() == 0 ? 1 : 0;
}

// The same rule for positions held in an array (a lock whose order is written in the
// room's description, as two arrays of the places of its two buttons).
template <class Positions>
int NextOrderedCount(int count, const Positions& positions) {
  if (std::find(std::begin(positions), std::end(positions), count) != std::end(positions)) return count + 1;
  return *std::begin(positions) == 0 ? 1 : 0;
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


// Taking the selected item: when item `k` is selected, plays `se`, spends the item (its
// icon dims and stops taking taps) and returns true; otherwise does nothing.
bool TakeSelectedItem(Component& taker, int k, UIImage* icon, const Sound& se);

}  // namespace escape

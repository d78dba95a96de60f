#pragma once
// The ordered-tap count of a lock whose buttons must be tapped in a set order. One
// component of the lock holds the count; each button knows its 0-based positions in the
// order. A tap advances the count when the count stands at one of the button's positions;
// otherwise the count starts again, at 1 when this button is the right first button.

#include <initializer_list>

namespace escape {

inline int NextOrderedCount(int count, std::initializer_list<int> positions) {
  for (int p : positions)
    if (count == p) return count + 1;
  return *positions.begin() == 0 ? 1 : 0;
}

}  // namespace escape

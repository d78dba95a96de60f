#pragma once
// How the tappable values of a puzzle step: letters and digits one place at a time round a
// closed range, and a coloured panel along a fixed cycle of six tints. Pure, so that every
// widget and room dial steps the same way.

#include <array>
#include <cstddef>

#include "platform/types.h"

namespace escape {

// One place up `low`..`high`; past the top it starts again at the bottom.
constexpr int StepForward(int value, int low, int high) { return value + 1 > high ? low : value + 1; }

// One place down `low`..`high`; below the bottom it starts again at the top.
constexpr int StepBack(int value, int low, int high) { return value - 1 < low ? high : value - 1; }

// Character codes of the capital letters: "Z" is followed by "A", and "A" preceded by "Z".
constexpr int NextLetter(int code) { return StepForward(code, 'A', 'Z'); }
constexpr int PreviousLetter(int code) { return StepBack(code, 'A', 'Z'); }

// 0 to 9, and 9 round to 0.
constexpr int NextDigit(int digit) { return StepForward(digit, 0, 9); }

// A rotating dial: one fixed negative step (clockwise) per tap, and back at 0 once it falls
// below its last position. Angles stay whole multiples of the step, exact in single
// precision, so the angles a lock compares for equality are exact.
constexpr float NextDialAngle(float angle, float step, float last) {
  float next = angle + step;
  return next < last ? 0.0f : next;
}

// Red, green, blue, yellow, cyan, magenta and round to red; the panels are see-through.
inline constexpr std::array<Color, 6> kPanelColors = {{
    {1, 0, 0, 0.3f},
    {0, 1, 0, 0.3f},
    {0, 0, 1, 0.3f},
    {1, 1, 0, 0.3f},
    {0, 1, 1, 0.3f},
    {1, 0, 1, 0.3f},
}};

// The tint after `tint` on the panel cycle; a tint off the cycle stays as it is.
constexpr Color NextPanelColor(const Color& tint) {
  for (std::size_t i = 0; i < kPanelColors.size(); ++i)
    if (tint == kPanelColors[i]) return kPanelColors[(i + 1) % kPanelColors.size()];
  return tint;
}

}  // namespace escape

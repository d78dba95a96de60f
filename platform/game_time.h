#pragma once
// Game time is a sum of frame steps in floating point: thirty frames of 1/60 s can come out
// a hair above or below 0.5. Every "has this much time passed" test allows this much, so a
// wait or a fade ends on the frame its length says, never one early or late.

namespace escape {

inline constexpr double kTimeEpsilon = 1e-9;

}  // namespace escape

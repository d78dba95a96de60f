#pragma once
// Game time is a sum of frame steps in floating point: thirty frames of 1/60 s can come out
// a hair above or below 0.5. Every "has this much time passed" test allows this much, so a
// wait or a fade ends on the frame its length says, never one early or late.

namespace escape {

inline constexpr double kTimeEpsilon = 1e-9;

// Played on a display or by a script, game time moves in whole frames of this length, so
// that it runs the same in a replay of the room in progress (room_in_progress.h).
inline constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace escape

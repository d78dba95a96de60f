#pragma once
// Room 11's item numbers: the index of each item's flag in FlagManager.flags.

namespace escape::room11 {

constexpr int kSkey = 1;
constexpr int kKnob = 2;
constexpr int kDriver1 = 3;  // the handle
constexpr int kDriver2 = 4;  // the bit
constexpr int kDriver = 5;   // handle and bit joined
constexpr int kMemo = 6;
constexpr int kScope = 7;
constexpr int kMoai = 8;
constexpr int kKey = 9;

// How long a puzzle button shows its pressed picture.
constexpr double kPressSeconds = 0.1;

}  // namespace escape::room11

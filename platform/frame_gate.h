#pragma once
// Whether a back end must draw: the frame is drawn into a signature first (by the same
// code that draws it for real), and drawn for real only when it differs from the frame on
// screen or the screen lost its picture. It also keeps the touch feedback, which taps that
// left the frame as it was get; every back end that draws uses this one gate.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine.h"
#include "platform/touch_feedback.h"

namespace escape {

class FrameGate {
 public:
  // `sign` draws the frame, rings included, into a signature. The signature of the frame to
  // show when it must be drawn, else none.
  std::optional<std::uint64_t> Due(Engine* engine, const std::function<std::uint64_t()>& sign);
  // The frame with this signature is on screen now.
  void Shown(std::uint64_t signature) {
    shown_ = signature;
    mustDraw_ = false;
  }
  // The next frame is drawn even if nothing changed (the screen lost its picture).
  void Invalidate() { mustDraw_ = true; }
  // What the frame draws over everything for taps that changed nothing.
  const TouchFeedback& rings() const { return rings_; }

 private:
  TouchFeedback rings_;
  std::optional<std::uint64_t> content_;  // of the last frame, without the rings
  std::optional<std::uint64_t> shown_;    // of the frame on screen
  bool mustDraw_ = false;
};

}  // namespace escape

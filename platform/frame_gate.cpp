#include "platform/frame_gate.h"

#include <utility>

namespace escape {

std::optional<std::uint64_t> FrameGate::Due(Engine* engine, const std::function<std::uint64_t()>& sign) {
  std::uint64_t signature;
  if (!engine) {
    signature = sign();
  } else {
    // Taps of the last step that left the frame as it was (judged without the rings
    // themselves) get their ring.
    std::vector<Vec2> taps = engine->TakeDeliveredTaps();
    double now = engine->time();
    TouchFeedback rings;
    std::swap(rings, rings_);
    std::uint64_t content = sign();
    std::swap(rings, rings_);
    if (!taps.empty()) rings_.Notice(taps, !content_ || content != *content_, now);
    content_ = content;
    signature = rings_.active(now) ? sign() : content;
  }
  if (!mustDraw_ && shown_ == signature) return std::nullopt;
  return signature;
}

}  // namespace escape

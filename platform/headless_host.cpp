/*
 * Hands queued input to the attached engine when pumped, and supplies the clock and the screenshot
 * refusal.
 */
#include "platform/headless_host.h"

#include <chrono>
#include <utility>

namespace escape {

void HeadlessHost::PumpInput() {
  // Swapped out first, so input pushed during handling waits for the next call. Input pumped
  // before Attach is dropped, and several back presses between pumps count as one.
  std::vector<Pushed> pushed;
  pushed.swap(pushed_);
  if (std::exchange(backPushed_, false) && engine_) engine_->QueueBack();
  if (!gesture_) return;
  for (const Pushed& p : pushed) {
    auto pointer = static_cast<std::int64_t>(p.pointer);
    if (p.down)
      gesture_->Press(pointer, p.x, p.y);
    else
      gesture_->Release(pointer, p.x, p.y);
  }
}

double HeadlessHost::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool HeadlessHost::SaveScreenshot(const std::string&, std::string& error) {
  error = "screenshots need the desktop back end; run escape --headless, not the test harness";
  return false;
}

}  // namespace escape

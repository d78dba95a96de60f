/*
 * Picks the hint to show by walking the chain of steps in order and stopping at the first whose
 * condition does not hold in the scene. A tap writes that step's nudge and remembers the step;
 * asking for more writes the answer of the remembered step, without walking the chain again, so
 * the two always belong together.
 */
#include "framework/hints.h"

#include <algorithm>

#include "platform/engine.h"
#include "shell/language.h"
#include "shell/room_record.h"

namespace escape {

bool HintStep::Done() const {
  // Other ways the same step may have been done (an item taken on in another form) stand as
  // steps of their own under this one.
  for (const auto& child : object().children())
    if (const HintStep* other = child->Find<HintStep>(); other && other->Holds()) return true;
  return Holds();
}

// With no target, "gone" holds while "shown" and "spent" do not. An unknown `when` never holds, so
// the chain stops at that step unless one under it holds.
bool HintStep::Holds() const {
  if (when == "shown") return target && !target->destroyed() && target->IsShown();
  if (when == "gone") return !target || target->destroyed() || !target->IsShown();
  if (when == "spent") {
    const UIImage* icon = target ? target->Find<UIImage>() : nullptr;
    return icon && !target->destroyed() && !icon->takesTaps;
  }
  return false;
}

const HintStep* HintButton::FirstUndone() const {
  if (!steps) return nullptr;
  for (const auto& child : steps->children()) {
    const HintStep* step = child->Find<HintStep>();
    if (step && !step->Done()) return step;
  }
  return nullptr;
}

void HintButton::OnTap() {
  shown_ = FirstUndone();
  bool ja = DeviceIsJapanese(engine());
  if (text) text->SetText(shown_ ? (ja ? shown_->nudge_ja : shown_->nudge_en) : (ja ? done_ja : done_en));
  // Asking again about the same step adds nothing, so the count in the record stays as it was.
  if (shown_ && std::find(asked_.begin(), asked_.end(), shown_) == asked_.end()) {
    asked_.push_back(shown_);
    if (auto* record = engine().FindComponent<RoomRecord>()) record->hints = hintsUsed();
  }
  ShowMore(shown_ != nullptr);
  Show(panel);
}

void HintButton::ShowAnswer() {
  if (!shown_) return;
  if (text) text->SetText(DeviceIsJapanese(engine()) ? shown_->answer_ja : shown_->answer_en);
  ShowMore(false);
}

void HintButton::ShowMore(bool shown) {
  SetShown(more, shown);
  if (!close) return;
  // Read once, before the first move: after the button is centred its x is 0, and reading it then
  // would lose its place beside `more`.
  if (!closeX_) closeX_ = close->position.x;
  close->position.x = shown ? *closeX_ : 0;
}

}  // namespace escape

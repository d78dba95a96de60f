#include "shell/notices.h"

#include <algorithm>
#include <vector>

#include "platform/engine.h"
#include "shell/flag_manager.h"

namespace escape {

void Notice::OnTap() {
  if (whenNothingSelected || whenItemSelected) {
    const auto& flags = Flags(engine());
    bool selected = std::find(flags.begin(), flags.end(), true) != flags.end();
    if (selected ? whenNothingSelected : whenItemSelected) return;
  }
  // One line at a time: a word still up from an earlier tap would lie under this one and be
  // read as part of it.
  HideNotesShownBefore(engine(), engine().time());
  shownAt_ = engine().time();
  ShowUntilNextTap(note, seconds);
}

void Notice::Created() { Every().emplace_back(this); }

std::vector<WeakRef<Notice>>& Notice::Every() {
  static std::vector<WeakRef<Notice>> spoken;
  return spoken;
}

// Kept apart from the scene's objects because the thing tapped may be gone while its line
// is still up (a drawer that said "locked" and then opened): its object no longer shows in
// a walk of the scene, yet its line must go when the view moves.
void HideNotesShownBefore(Engine& engine, double time) {
  auto& every = Notice::Every();
  std::erase_if(every, [](const WeakRef<Notice>& n) { return !n; });
  for (const auto& ref : every) {
    Notice* n = ref.get();
    if (&n->engine() == &engine && n->note && n->shownAt_ < time && n->note->IsShown()) n->note->Hide();
  }
}

void SayOnArrival::Update() {
  // Under the fade it would be half gone before it could be read.
  if (said_ || engine().fader().fading()) return;
  said_ = true;
  if (Notice* line = object().Find<Notice>()) line->OnTap();
}

void ProgressNotice::Update() {
  PreferenceStore::News news = engine().prefs().news();
  if (news == PreferenceStore::News::None || news == saying_) return;
  saying_ = news;
  SceneObject* note = news == PreferenceStore::News::SetAside ? setAside : notSaved;
  Hide(note == setAside ? notSaved : setAside);
  StartSequence(say(note, news));
}

Sequence ProgressNotice::say(SceneObject* note, PreferenceStore::News news) {
  ShowFor(note, seconds);
  co_await Wait(seconds);
  if (saying_ != news) co_return;  // a graver word took its place
  saying_ = PreferenceStore::News::None;
  engine().prefs().Told(news);
}

Sequence Shake::shake() {
  SceneObject& o = object();
  const float rest = o.rotation;
  for (float degrees : {5.0f, -5.0f, 3.0f, -3.0f}) {
    o.rotation = rest + degrees;
    co_await Wait(0.05);
  }
  o.rotation = rest;
}

}  // namespace escape

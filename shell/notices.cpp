#include "shell/notices.h"

#include <algorithm>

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
  ShowFor(note, seconds);
}

void HideNotesShownBefore(Engine& engine, double time) {
  engine.ForEachObject([&](SceneObject& o) {
    for (const auto& c : o.components())
      if (auto* n = dynamic_cast<Notice*>(c.get()); n && n->note && n->shownAt_ < time && n->note->IsShown())
        n->note->Hide();
  });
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

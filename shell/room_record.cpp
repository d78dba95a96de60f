/*
 * Carries a room's clear over to the select screen through the preference store. RecordClear saves
 * the seconds and hints from RoomRecord and marks the room as just cleared. There the ClearMoment
 * with that room number uses up the marks and plays the ending, badge, note and lock fade in turn.
 */
#include "shell/room_record.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "shell/audio.h"
#include "shell/language.h"
#include "shell/scene_flow.h"

namespace escape {

namespace {
constexpr double kStep = 1.0 / 60;

// The badge lands as the fade from the room ends.
constexpr double kBeforeMoment = 1.6;
constexpr double kBadgeSeconds = 0.45;
constexpr double kLockSeconds = 0.5;

void SetAlpha(SceneObject* o, float a) {
  if (!o) return;
  if (auto* sprite = o->Find<Sprite>()) sprite->tint.a = a;
}
}  // namespace

std::string TimeKeyOf(int room) { return "time" + std::to_string(room); }
std::string HintsKeyOf(int room) { return "hints" + std::to_string(room); }

// Negative seconds count as 0, and minutes are left out when 0: 45 without hints gives "45 s · no
// hints", while 60 gives "1 min 0 s · no hints".
std::string DescribeRun(int seconds, int hints, bool japanese) {
  seconds = std::max(0, seconds);
  int m = seconds / 60, s = seconds % 60;
  if (japanese)
    return (m ? std::to_string(m) + "分" : std::string()) + std::to_string(s) + "秒・" +
           (hints ? "ヒント" + std::to_string(hints) + "回" : std::string("ヒントなし"));
  return (m ? std::to_string(m) + " min " : std::string()) + std::to_string(s) + " s · " +
         (hints ? std::to_string(hints) + (hints == 1 ? " hint" : " hints") : std::string("no hints"));
}

void RoomRecord::Start() { began_ = engine().time(); }

int RoomRecord::Seconds() const {
  return static_cast<int>(std::lround(std::max(0.0, engine().time() - began_)));
}

void RecordClear(Engine& engine, int room, bool first) {
  PreferenceStore& prefs = engine.prefs();
  // Without a RoomRecord the room's earlier time and hints stay; with one, each clear overwrites
  // them. RoomClearTail saves the store afterwards.
  if (const RoomRecord* record = engine.FindComponent<RoomRecord>()) {
    prefs.SetInt(TimeKeyOf(room), record->Seconds());
    prefs.SetInt(HintsKeyOf(room), record->hints);
  }
  prefs.SetInt(kJustClearedKey, room);
  prefs.SetInt(kJustOpenedKey, first ? 1 : 0);
  if (room == PlayOrder().back()) prefs.SetInt(kFinishedKey, 1);
}

void ClearMoment::Start() {
  if (engine().prefs().GetInt(kJustClearedKey) != room) return;
  // Copied before the keys are zeroed below, since play() needs it only near its end.
  opens_ = engine().prefs().GetInt(kJustOpenedKey) == 1;
  // Once seen, the moment is over: the next visit of the screen is a quiet one.
  engine().prefs().SetInt(kJustClearedKey, 0);
  engine().prefs().SetInt(kJustOpenedKey, 0);
  engine().prefs().Save();
  StartSequence(play());
}

Sequence ClearMoment::play() {
  const PreferenceStore& prefs = engine().prefs();
  const bool ja = DeviceIsJapanese(engine());
  // Waiting first also lets the select screen's own start (Unlock) settle the cards.
  SetAlpha(badge, 0);
  co_await Wait(kBeforeMoment);
  if (ending) {
    int seconds = 0, hints = 0;
    // The totals add up the latest clear of each room.
    for (int r : PlayOrder()) {
      seconds += prefs.GetInt(TimeKeyOf(r));
      hints += prefs.GetInt(HintsKeyOf(r));
    }
    if (total) total->SetText(DescribeRun(seconds, hints, ja));
    Show(ending);
    while (ending->IsShown()) co_await Wait(0.1);
  }
  PlaySE(se);
  Show(badge);
  // Each step scales from this saved size, so the growth does not compound: `grow` is 1.9 at p = 0
  // and 1.225 at p = 0.5.
  const Vec2 size = badge ? badge->size : Vec2{};
  for (double t = 0; t < kBadgeSeconds; t += kStep) {
    float p = static_cast<float>(t / kBadgeSeconds), grow = 1 + 0.9f * (1 - p) * (1 - p);
    if (badge) badge->size = Vec2{size.x * grow, size.y * grow};
    SetAlpha(badge, p);
    co_await Wait(kStep);
  }
  // The loop ends before p reaches 1, so the exact size and full opacity are set here.
  if (badge) badge->size = size;
  SetAlpha(badge, 1);
  if (note) {
    note->SetText(DescribeRun(prefs.GetInt(TimeKeyOf(room)), prefs.GetInt(HintsKeyOf(room)), ja));
    Show(&note->object());
  }
  if (!opened || !opens_) co_return;
  Show(opened);
  for (double t = 0; t < kLockSeconds; t += kStep) {
    SetAlpha(opened, static_cast<float>(1 - t / kLockSeconds));
    co_await Wait(kStep);
  }
  Hide(opened);
  // Made opaque again once hidden, so that a later Show does not bring up an invisible cover.
  SetAlpha(opened, 1);
  Show(opened_note);
}

void ShowIfSet::Start() {
  bool set = engine().prefs().GetInt(key) == 1;
  SetShown(obje, set);
  if (otherwise) SetShown(otherwise, !set);
}

}  // namespace escape

#include "rooms/room7/exit_door.h"

#include "framework/lock_kit.h"
#include "framework/views.h"
#include "platform/engine.h"
#include "rooms/room7/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"
#include "shell/notices.h"
#include "shell/scene_flow.h"

namespace escape {

// From the door opening to its swinging wide.
constexpr double kSwingSeconds = 0.35;
// The door stands wide in full light, the closing line over it, before the fade begins.
constexpr double kHoldSeconds = 1.6;
// From the key's turn to the door swinging open close up: the click first, then the garden,
// held until the view pulls back at the key's full wait.
constexpr double kTurnSeconds = 0.2;
constexpr double kKeyWaitSeconds = 0.6;

void Open_door_r7::Fields(FieldVisitor& f) {
  f.Field("main_door", main_door);
  f.Field("key", key);
  f.Field("doorkey", doorkey);
  f.Field("dooropen", dooropen);
  f.Field("move", move);
  f.Field("move2", move2);
  f.Field("maincamera", maincamera);
  f.Optional("opened_wide", opened_wide);
  f.Optional("opened_close", opened_close);
  f.Optional("chime", chime);
  f.Optional("hold", hold);
  f.Optional("said", said);
}

Sequence Open_door_r7::open() {
  if (!IsSelected(engine(), room7::kKey) || !BeginRoomExit(engine())) co_return;
  TakeSelectedItem(*this, room7::kKey, key.get(), doorkey);
  CameraMoveFromHere camera(maincamera);
  // The fader would run a second fade for a second tap: the door stops taking taps first.
  if (auto* box = object().Find<BoxCollider2D>()) box->enabled = false;
  Hide(move);
  Hide(move2);
  // Nothing else in the room answers a tap now: the exit is the room's last word.
  Show(hold);
  co_await Wait(kTurnSeconds);
  Show(opened_close);
  if (!chime.empty()) PlaySE(chime);
  co_await Wait(kKeyWaitSeconds - kTurnSeconds);
  camera.Move(-40, 0);
  PlaySE(dooropen);
  Show(main_door);
  co_await Wait(kSwingSeconds);
  Show(opened_wide);
  HideNotesShownBefore(engine(), engine().time());  // one line at a time
  Show(said);
  co_await Wait(kHoldSeconds);
  RoomClearTail(engine(), 7);
}

}  // namespace escape

#include "rooms/room8/exit_door.h"

#include "framework/inventory.h"
#include "framework/views.h"
#include "platform/engine.h"
#include "rooms/room8/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"
#include "shell/notices.h"
#include "shell/scene_flow.h"

namespace escape {

// The exit's beats: the reader's line is read, the door swings open where the player
// stands, then the open door is seen close with the closing line, in full light, before
// the fade begins.
constexpr double kAcceptedSeconds = 0.8;
constexpr double kOpenNearSeconds = 1.0;
constexpr double kOpenSeenSeconds = 2.5;

void Open_door_r8::Fields(FieldVisitor& f) {
  f.Field("main_door", main_door);
  f.Field("door2", door2);
  f.Field("cardkey", cardkey);
  f.Field("doorkey", doorkey);
  f.Field("dooropen", dooropen);
  f.Field("move", move);
  f.Field("move2", move2);
  f.Field("maincamera", maincamera);
  f.Optional("accepted", accepted);
  f.Optional("opened_near", opened_near);
  f.Optional("chime", chime);
  f.Optional("closing", closing);
}

Sequence Open_door_r8::open() {
  if (!IsSelected(engine(), room8::kCardkey) || !BeginRoomExit(engine())) co_return;
  CameraMoveFromHere camera(maincamera);
  SpendItem(cardkey.get(), room8::kCardkey);
  if (auto* box = object().Find<BoxCollider2D>()) box->enabled = false;
  Hide(move);
  Hide(move2);
  PlaySE(doorkey);
  Show(door2);
  HideNotesShownBefore(engine(), engine().time());  // one line at a time
  if (accepted) ShowFor(accepted, kAcceptedSeconds + kOpenNearSeconds);
  co_await Wait(kAcceptedSeconds);
  PlaySE(dooropen);
  if (!chime.empty()) PlaySE(chime);
  Show(opened_near);
  co_await Wait(kOpenNearSeconds);
  camera.Move(0, -10);
  Show(main_door);
  if (accepted) Hide(accepted);
  if (closing) ShowFor(closing, kOpenSeenSeconds + 2);
  co_await Wait(kOpenSeenSeconds);
  RoomClearTail(engine(), 8);
}

}  // namespace escape

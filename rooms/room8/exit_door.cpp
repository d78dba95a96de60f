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

// How long the open door stands in full light before the fade.
constexpr double kOpenSeenSeconds = 0.6;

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
  // The line stays up until the view moves and takes it away: long enough to read.
  if (accepted) {
    HideNotesShownBefore(engine(), engine().time());  // one line at a time
    ShowFor(accepted, 1.6);
  }
  const double wait = accepted ? 1.4 : 0.6;
  // The door swings open on daylight where the player stands, and is seen in full light a
  // while before the view goes to it and the screen fades.
  co_await Wait(wait - kOpenSeenSeconds);
  PlaySE(dooropen);
  if (!chime.empty()) PlaySE(chime);
  Show(opened_near);
  co_await Wait(kOpenSeenSeconds);
  camera.Move(0, -10);
  Show(main_door);
  RoomClearTail(engine(), 8);
}

}  // namespace escape

/*
 * Plays the exit as one timed sequence, from the key check through the camera drop and the door's
 * swing to the room's clearing.
 */
#include "rooms/room10/exit_door.h"

#include "framework/lock_kit.h"
#include "framework/views.h"
#include "rooms/room10/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"
#include "shell/scene_flow.h"

namespace escape {

void Open_door_r10::Fields(FieldVisitor& f) {
  f.Field("maincamera", maincamera);
  f.Field("move", move);
  f.Field("move2", move2);
  f.Field("key", key);
  f.Field("main", main);
  f.Field("main_door", main_door);
  f.Field("door2", door2);
  f.Field("told", told);
  f.Field("se1", se1);
  f.Field("se2", se2);
}

Sequence Open_door_r10::open() {
  // The key is tested first, so a tap without it never reaches BeginRoomExit.
  if (!IsSelected(engine(), room10::kKey) || !BeginRoomExit(engine())) co_return;
  TakeSelectedItem(*this, room10::kKey, key.get(), se1);
  CameraMoveFromHere camera(maincamera);
  // Switched off before the first wait, so that another tap on the door cannot start the sequence
  // again while this one is running.
  if (auto* box = object().Find<BoxCollider2D>()) box->enabled = false;
  Hide(move);
  Hide(move2);
  Show(door2);
  co_await Wait(0.6);
  camera.Move(0, -10);
  co_await Wait(0.4);
  PlaySE(se2);
  Show(main_door);
  Hide(main);
  if (told) told->OnTap();
  // The open door in full light, with its line, is the room's last moment: it holds before the fade.
  co_await Wait(kOpenHoldSeconds);
  RoomClearTail(engine(), 10);
}

}  // namespace escape

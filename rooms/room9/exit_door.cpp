#include "rooms/room9/exit_door.h"

#include "shell/audio.h"
#include "shell/scene_flow.h"

namespace escape {

Sequence Open_door_r9::open() {
  auto* box = object().Find<BoxCollider2D>();
  // Two taps landing in one frame both reach the door before its collider is off. The
  // departure is claimed at once, so nothing else starts a fade while the door stands open.
  if ((box && !box->enabled) || !BeginRoomExit(engine())) co_return;
  if (box) box->enabled = false;
  PlaySE(se);
  Show(main_door);
  co_await Wait(kOpenSeenSeconds);
  RoomClearTail(engine(), 9);
}

}  // namespace escape

#include "rooms/room9/exit_door.h"

#include "shell/audio.h"
#include "shell/scene_flow.h"

namespace escape {

void Open_door_r9::OnTap() {
  auto* box = object().Find<BoxCollider2D>();
  // Two taps landing in one frame both reach the door before its collider is off.
  if ((box && !box->enabled) || !BeginRoomExit(engine())) return;
  if (box) box->enabled = false;
  PlaySE(se);
  Show(main_door);
  RoomClearTail(engine(), 9);
}

}  // namespace escape

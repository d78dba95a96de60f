#include "rooms/room90/exit_door.h"

#include "shell/audio.h"
#include "shell/scene_flow.h"

namespace escape {

void Open_door_r90::Fields(FieldVisitor& f) {
  f.Field("unlocked", unlocked);
  f.Field("door_open", door_open);
  f.Field("move", move);
  f.Field("locked", locked);
  f.Field("dooropen", dooropen);
}

Sequence Open_door_r90::open() {
  if (!IsShown(unlocked)) {
    PlaySE(locked);
    co_return;
  }
  // The fader would run a second fade for a second tap: the door stops taking taps first.
  if (auto* box = object().Find<BoxCollider2D>()) box->enabled = false;
  Hide(move);
  PlaySE(dooropen);
  Show(door_open);
  RoomClearTail(engine(), 90);
}

}  // namespace escape

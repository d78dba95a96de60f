#include "rooms/room11/exit_door.h"

#include "framework/lock_kit.h"
#include "framework/views.h"
#include "rooms/room11/description.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"
#include "shell/scene_flow.h"

namespace escape {

// From the tap, the door's moments in the room view: it comes ajar on the seaside, then
// stands wide open in full light, its closing line up, until the fade begins at the key's
// full wait: 2.5 s of the open door, long enough to be the room's last picture and to read
// its line, not a flash before the fade.
constexpr double kAjarSeconds = 0.2;
constexpr double kWideSeconds = 0.4;
constexpr double kKeyWaitSeconds = kWideSeconds + 2.5;

void Open_door_r11::Fields(FieldVisitor& f) {
  f.Field("maincamera", maincamera);
  f.Field("move", move);
  f.Field("move2", move2);
  f.Field("key", key);
  f.Field("main", main);
  f.Field("main_door1", main_door1);
  f.Field("main_door2", main_door2);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Optional("chime", chime);
  f.Optional("out", out);
}

Sequence Open_door_r11::open() {
  if (!IsSelected(engine(), room11::kKey) || !BeginRoomExit(engine())) co_return;
  TakeSelectedItem(*this, room11::kKey, key.get(), se1);
  Hide(move);
  Hide(move2);
  MoveCamera(maincamera, -60, 0);
  co_await Wait(kAjarSeconds);
  Hide(main);
  Show(main_door1);
  PlaySE(se2);
  if (out) out->OnTap();
  co_await Wait(kWideSeconds - kAjarSeconds);
  Show(main_door2);
  if (!chime.empty()) PlaySE(chime);
  co_await Wait(kKeyWaitSeconds - kWideSeconds);
  RoomClearTail(engine(), 11);
}

}  // namespace escape

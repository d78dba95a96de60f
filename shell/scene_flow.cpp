#include "shell/scene_flow.h"

#include <algorithm>
#include <iostream>

#include "platform/engine.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"
#include "shell/room_record.h"

namespace escape {

std::string ClearKeyOf(int room) {
  auto listed = [room](std::span<const int> rooms) { return std::find(rooms.begin(), rooms.end(), room) != rooms.end(); };
  bool stored = (listed(PlayOrder()) && room != PlayOrder().back()) || listed(ExampleRooms());
  return stored ? "main" + std::to_string(room) : std::string();
}

bool IsRoomScene(const std::string& scene) {
  return scene.size() > 4 && scene.rfind("Room", 0) == 0 &&
         scene.find_first_not_of("0123456789", 4) == std::string::npos;
}

bool BeginRoomExit(Engine& engine) { return engine.ClaimDeparture(kExitScene); }

void RoomClearTail(Engine& engine, int room) {
  if (!BeginRoomExit(engine)) return;
  FlagManager::Instance(engine).ResetFlags();
  std::string key = ClearKeyOf(room);
  const bool first = !key.empty() && engine.prefs().GetInt(key) != 1;
  if (!key.empty()) engine.prefs().SetInt(key, 1);
  // The last room keeps no clear key, but the game's end is recorded beside the rooms' keys.
  RecordClear(engine, room, first);
  engine.prefs().Save();
  engine.fader().FadeToScene(kExitScene, 2);
}

void Start_game::OnTap() {
  std::string room = "Room" + std::to_string(roomnumber);
  // A room not in this build yet: the screen stays as it is, rather than fading out and
  // back in on a button that then takes no more taps.
  if (!engine().SceneExists(room)) {
    std::cerr << "escape: " << room << " is not in this build yet\n";
    return;
  }
  // The fader would run a second fade for a second tap: the button stops taking taps first.
  if (auto* box = object().Find<BoxCollider2D>()) box->enabled = false;
  engine().fader().FadeToScene(room, 0.5);
}

void RoomSelect::OnTap() {
  if (auto* image = object().Find<UIImage>()) image->takesTaps = false;
  engine().fader().FadeToScene(scenename, 0.5);
}

void Return_title::OnTap() {
  if (!engine().fader().FadeToScene("Title", 0.5)) return;
  if (auto* image = object().Find<UIImage>()) image->takesTaps = false;
  FlagManager::Instance(engine()).ResetFlags();
  PlaySE({});
  if (auto* m = Soundmanager::instance.get()) m->LoopSE(false);
  PlayBGM({});
}

Sequence Reset_data::reset() {
  engine().prefs().DeleteAll();
  co_await Wait(0.2);
  engine().LoadScene("RoomSelect");
}

void Quit::OnTap() {
  if (auto* d = engine().device()) d->Quit();
}

void Unlock::Fields(FieldVisitor& f) {
  f.Field("start_main2", start_main2);
  f.Field("start_main3", start_main3);
  f.Field("start_main4", start_main4);
  f.Field("start_main5", start_main5);
  f.Field("start_main6", start_main6);
  f.Field("lock2", lock2);
  f.Field("lock3", lock3);
  f.Field("lock4", lock4);
  f.Field("lock5", lock5);
  f.Field("lock6", lock6);
}

void Unlock::Start() {
  SceneObject* const starts[] = {start_main2, start_main3, start_main4, start_main5, start_main6};
  SceneObject* const locks[] = {lock2, lock3, lock4, lock5, lock6};
  std::span<const int> order = PlayOrder();
  for (size_t slot = 2; slot <= order.size(); ++slot) {
    if (engine().prefs().GetInt(ClearKeyOf(order[slot - 2])) != 1) continue;
    bool field = slot - 2 < std::size(starts);
    std::string k = std::to_string(slot);
    Show(field ? starts[slot - 2] : engine().FindObject("start_main" + k));
    Hide(field ? locks[slot - 2] : engine().FindObject("lock" + k));
  }
}

}  // namespace escape

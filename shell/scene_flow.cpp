#include "shell/scene_flow.h"

#include <iostream>

#include "platform/engine.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"
#include "shell/room_record.h"

namespace escape {

std::string ClearKeyOf(int room) {
  return room >= 7 && room <= 11 ? "main" + std::to_string(room) : std::string();
}

void RoomClearTail(Engine& engine, int room) {
  FlagManager::Instance(engine).ResetFlags();
  std::string key = ClearKeyOf(room);
  const bool first = !key.empty() && engine.prefs().GetInt(key) != 1;
  if (!key.empty()) engine.prefs().SetInt(key, 1);
  // Room 12 keeps no clear key, but the game's end is recorded beside the rooms' keys.
  RecordClear(engine, room, first);
  engine.prefs().Save();
  engine.fader().FadeToScene("RoomSelect", 2);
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
  if (auto* image = object().Find<UIImage>()) image->takesTaps = false;
  engine().fader().FadeToScene("Title", 0.5);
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
  struct Slot {
    const char* key;
    SceneObject* start;
    SceneObject* lock;
  };
  const Slot slots[] = {{"main11", start_main2, lock2},
                        {"main7", start_main3, lock3},
                        {"main8", start_main4, lock4},
                        {"main9", start_main5, lock5},
                        {"main10", start_main6, lock6}};
  for (const Slot& s : slots) {
    if (engine().prefs().GetInt(s.key) == 1) {
      Show(s.start);
      Hide(s.lock);
    }
  }
}

}  // namespace escape

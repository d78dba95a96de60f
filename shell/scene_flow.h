#pragma once
// Moving between the title, the room-select screen and the rooms, and the saved progress:
// a clear key "main<room>" holds 1 once that room is cleared (the last room has none).
// Rooms are played in the order of rooms/rooms.txt; clearing each opens the next slot.

#include <span>
#include <string>

#include "platform/builtins.h"

namespace escape {

// The rooms in play order: slot k of the room-select screen starts PlayOrder()[k - 1].
// Made from rooms/rooms.txt by the build (rooms/rooms.cmake).
std::span<const int> PlayOrder();
// The rooms that are built but have no card, as the example room.
std::span<const int> ExampleRooms();

// Whether a scene is a room ("Room7", "Room12"; not "RoomSelect"): a room in progress is
// kept while one is played.
bool IsRoomScene(const std::string& scene);

// "main<room>"; empty for the last room of the play order, whose clear opens nothing and
// is not stored, and for a number that is no room.
std::string ClearKeyOf(int room);

// Where a room's exit leads.
inline constexpr const char* kExitScene = "RoomSelect";

// A room's exit begins: it claims the scene's departure for the room-select screen, so the
// player cannot then leave some other way (the home button's question does not open, Leave
// does nothing) and the close-up panel no longer brings the arrows back. False when the
// player has already chosen to leave: the exit then does not begin.
bool BeginRoomExit(Engine& engine);

// The common end of every room's exit: no item selected, the clear key stored with the
// clear's time and hints (Room 12: the game's end) and saved, and a fade back to the
// room-select screen with interval 2. Nothing at all when the player has chosen to leave
// the room first: a room left is not a room cleared.
void RoomClearTail(Engine& engine, int room);

// A room's start button on the room-select screen (a world sprite with a box collider).
class Start_game : public Component {
 public:
  static constexpr std::string_view kType = "Start_game";
  int roomnumber = 0;
  void Fields(FieldVisitor& f) override { f.Field("roomnumber", roomnumber); }
  void OnTap() override;
};

// A UI button that goes to a scene.
class RoomSelect : public Component {
 public:
  static constexpr std::string_view kType = "RoomSelect";
  std::string scenename;
  void Fields(FieldVisitor& f) override { f.Field("scenename", scenename); }
  void OnTap() override;
};

// The return-to-title button of a room: clears the selection and silences the room. Once
// the room's exit has begun it does nothing: the exit already leads on.
class Return_title : public Component {
 public:
  static constexpr std::string_view kType = "Return_title";
  void OnTap() override;
};

// Deletes all saved progress and reloads the room-select screen.
class Reset_data : public Component {
 public:
  static constexpr std::string_view kType = "Reset_data";
  void OnTap() override { StartSequence(reset()); }

 private:
  Sequence reset();
};

class Quit : public Component {
 public:
  static constexpr std::string_view kType = "Quit";
  void OnTap() override;
};

// Opens the room-select slots whose room before them has been cleared. Slots 2 to 6 come
// as fields; a slot further on is found by its names, "start_main<k>" and "lock<k>".
class Unlock : public Component {
 public:
  static constexpr std::string_view kType = "Unlock";
  SceneObject* start_main2 = nullptr;
  SceneObject* start_main3 = nullptr;
  SceneObject* start_main4 = nullptr;
  SceneObject* start_main5 = nullptr;
  SceneObject* start_main6 = nullptr;
  SceneObject* lock2 = nullptr;
  SceneObject* lock3 = nullptr;
  SceneObject* lock4 = nullptr;
  SceneObject* lock5 = nullptr;
  SceneObject* lock6 = nullptr;
  void Fields(FieldVisitor& f) override;
  void Start() override;
};

}  // namespace escape

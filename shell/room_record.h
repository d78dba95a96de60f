#pragma once
// How each room was cleared, and the game's end. A room's RoomRecord notes when the visit
// began and how many hints were asked; the room-clear tail keeps the time and the hints of
// that clear beside the clear keys ("time<room>", "hints<room>"), notes which room was just
// cleared, and after the last room of the play order records that the game is finished
// ("finished"). The room-select screen then makes a moment of the clear (ClearMoment), the
// last room's with the ending first.

#include <string>

#include "platform/builtins.h"

namespace escape {

inline constexpr const char* kFinishedKey = "finished";
inline constexpr const char* kJustClearedKey = "just_cleared";
inline constexpr const char* kJustOpenedKey = "just_opened";  // 1: that clear was the first
std::string TimeKeyOf(int room);
std::string HintsKeyOf(int room);

// "3 min 25 s · 1 hint", "3分25秒・ヒント1回"
std::string DescribeRun(int seconds, int hints, bool japanese);

// Keeps what the room-clear tail stores of this clear (see RoomClearTail); `first`: the room
// had not been cleared before, so this clear opens the next.
void RecordClear(Engine& engine, int room, bool first);

// One visit of a room: when it began, and the hints asked in it (the hint button counts).
class RoomRecord : public Component {
 public:
  static constexpr std::string_view kType = "RoomRecord";
  void Start() override;
  int Seconds() const;
  int hints = 0;

 private:
  double began_ = 0;
};

// On the room-select screen, for one room: when that room has just been cleared, its card's
// badge arrives with a sound and the card shows the time and hints of the clear; the card
// that a first clear opened sheds its lock. For the last room the ending comes first.
class ClearMoment : public Component {
 public:
  static constexpr std::string_view kType = "ClearMoment";
  int room = 0;
  SceneObject* badge = nullptr;        // the cleared mark on this room's card
  Ref<Text> note;                      // the time and hints, over the card
  SceneObject* opened = nullptr;       // the lock cover of the card this clear opened
  SceneObject* opened_note = nullptr;  // the word on that card that it is open now
  SceneObject* ending = nullptr;       // the ending panel, shown first
  Ref<Text> total;                     // the whole game's time and hints, on the ending
  Sound se;
  void Fields(FieldVisitor& f) override {
    f.Field("room", room);
    f.Field("badge", badge);
    f.Field("note", note);
    f.Optional("opened", opened);
    f.Optional("opened_note", opened_note);
    f.Optional("ending", ending);
    f.Optional("total", total);
    f.Field("se", se);
  }
  void Start() override;

 private:
  Sequence play();
  bool opens_ = false;  // this clear was the room's first, and opened the next card
};

// Shows `obje` when the saved value of `key` is 1 as the scene starts, else `otherwise`.
class ShowIfSet : public Component {
 public:
  static constexpr std::string_view kType = "ShowIfSet";
  std::string key;
  SceneObject* obje = nullptr;
  SceneObject* otherwise = nullptr;
  void Fields(FieldVisitor& f) override {
    f.Field("key", key);
    f.Field("obje", obje);
    f.Optional("otherwise", otherwise);
  }
  void Start() override;
};

}  // namespace escape

#pragma once
// The room in progress, kept as it is played, so that a game closed, killed, or discarded
// with its browser tab comes back into the room as it was.
//
// What is kept is a record of the presses since entering the room: each press (a tap's or
// the back key's) by the path of the object it reached and the frame of the room it came in,
// with a digest of the screen just before it (screen_digest.h). Game time moves in whole
// frames (game_time.h) and the engine does the same given the same presses in the same
// frames, so replaying the record in a fresh run, without drawing or sound, rebuilds all
// the player did: what is held and selected, what is opened, solved, spent or moved, and
// the view, without any component knowing of it. A snapshot would have needed every
// component, of every room, to write and read its own state, and to be kept in step with
// it; the record needs nothing of them. The replay then lets time run until nothing more
// happens by itself: a press wait, a door opening or a fade under way when the game died
// ends as it would have, so nothing comes back half-done, and the player is where they
// would have been had they waited.
//
// The record goes to a file of its own beside saved progress, written whole by the same
// crash-safe write (files.h): one record or the other, each whole, and saved progress is
// never at stake. It is written after the frame that added to it is shown, and before any
// save of progress in between, so that a clear key is never stored ahead of the press
// that earned it. A record that cannot be used (unreadable, from another version of the
// room, replaying to a different screen) is moved aside as <file>.broken-<time>, said once,
// and the game starts as with none.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace escape {

class Engine;
class SceneObject;

class RoomInProgress {
 public:
  // Kept in `file` (empty: nowhere); `isRoom` tells the scenes that are rooms.
  RoomInProgress(Engine& engine, std::string file, std::function<bool(const std::string&)> isRoom);
  ~RoomInProgress();
  RoomInProgress(const RoomInProgress&) = delete;
  RoomInProgress& operator=(const RoomInProgress&) = delete;

  // Saved progress in progress.json keeps its room in progress in progress.room.json.
  static std::string FileBeside(const std::string& progressFile);

  // Keeps the room in progress from now on: entering a room starts its record, and a scene
  // after it that is not a room ends it. Called before the first scene loads.
  void Keep();

  enum class Outcome {
    NoneKept,  // no room was in progress
    Resumed,   // the room is back as it was
    Ended,     // the record ends with the room left or cleared: it is over, and gone
    SetAside,  // it could not be used: moved aside, and said so
  };
  // Comes back into the kept room. The current scene, the one the game starts in, runs one
  // frame unseen (what it starts for good, the banner, starts as in play; its objects kept
  // across loads stay); then the room loads in its place and the record replays, unseen and
  // silent, and time runs on until nothing more happens by itself. Anything but Resumed
  // leaves the engine as the replay left it, for the caller to clear and start afresh.
  Outcome Resume();

  // Writes the record if it grew since the last write: after each frame shown, and before
  // progress is saved. Whether the file holds the record now.
  bool Flush();
  // Ends the room in progress: its record goes (saved progress is reset).
  void End();

  // Called after each write or removal reached the file: a back end that keeps the file
  // elsewhere as well (the browser's storage) copies it then.
  std::function<void()> stored;

  const std::string& file() const { return file_; }
  // The room kept by this run, empty while none is.
  const std::string& room() const { return room_; }
  size_t presses() const { return presses_.size(); }

  // A room of half an hour is a few hundred presses, its record tens of kilobytes.
  static constexpr size_t kMaxPresses = 5000;
  static constexpr size_t kMaxFileBytes = 1 << 20;

 private:
  struct Press {
    long frame;
    std::string path;
    std::string screen;  // the digest before it, in hex
  };
  void Pressed(SceneObject& object);
  void SceneInstalled();
  long FrameOfRoom() const;
  void Begin(const std::string& room);
  void Remove();
  void StopKeeping(const std::string& why);
  Outcome SetAside(const std::string& why);
  std::string Read(std::vector<Press>& presses, std::string& room);
  std::string Replay(const std::string& room, const std::vector<Press>& presses, bool& ended);
  std::string Text() const;

  Engine& engine_;
  std::string file_;
  std::function<bool(const std::string&)> isRoom_;
  bool unusable_ = false;  // the file is not ours to write: nothing is kept this run
  bool dirty_ = false;
  bool behind_ = false;  // the last write failed: the file holds an older record
  bool saidWriteFailed_ = false;
  std::string room_;
  std::string sceneDigest_;
  double startTime_ = 0;  // game time when the room was entered
  std::vector<Press> presses_;
  std::string entries_;  // presses_ as the file writes them

  // While replaying: the presses the record expects, the next one, and what went wrong.
  const std::vector<Press>* expected_ = nullptr;
  size_t next_ = 0;
  std::string failure_;
};

}  // namespace escape

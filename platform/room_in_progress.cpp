#include "platform/room_in_progress.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/fnv_hash.h"
#include "platform/game_time.h"
#include "platform/scene_loader.h"
#include "platform/screen_digest.h"

namespace escape {
namespace fs = std::filesystem;

namespace {

constexpr int kFormat = 1;
// After the last press, time runs until nothing more happens by itself, or this long: a
// room whose screen never settles comes back as it stands then.
constexpr long kSettleFrames = static_cast<long>(120 / kFrameSeconds);
// Frames stepped one by one in a replay, at most: a record that would take longer is no
// record of play.
constexpr long kMaxReplaySteps = 2'000'000;

std::string Hex(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
  return buf;
}

// The scene file's own bytes: a record is for that version of the room only.
std::string SceneFileDigest(const Engine& engine, const std::string& scene) {
  FileRead file = ReadRegularFile(engine.assetRoot() + "/scenes/" + scene + ".json", kMaxSceneFileBytes);
  Fnv1a h;
  h.Mix(file.bytes);
  return file.ok() ? Hex(h.value()) : std::string();
}

std::string Entry(long frame, const std::string& path, const std::string& screen) {
  return "[" + std::to_string(frame) + ", " + nlohmann::json(path).dump() + ", \"" + screen + "\"]";
}

// What a replay does beyond the game: music (a looping sound) starts as in play, so the
// room comes back with its own; every other sound is cut short instead of played, and a
// link or a quit is not acted on again: their moment is gone.
class ReplayAudio : public AudioOutput {
 public:
  explicit ReplayAudio(AudioOutput* out) : out_(out) {}
  void Play(const void* source, const Sound& sound, float volume, bool loop) override {
    if (!out_) return;
    if (loop)
      out_->Play(source, sound, volume, loop);
    else
      out_->Stop(source);
  }
  void Stop(const void* source) override {
    if (out_) out_->Stop(source);
  }
  void SetVolume(const void* source, float volume) override {
    if (out_) out_->SetVolume(source, volume);
  }
  void SetLoop(const void* source, bool loop) override {
    if (out_) out_->SetLoop(source, loop);
  }
  bool IsPlaying(const void* source) const override { return out_ && out_->IsPlaying(source); }
  void Release(const void* source) override {
    if (out_) out_->Release(source);
  }

 private:
  AudioOutput* out_;
};

class ReplayDevice : public DeviceServices {
 public:
  explicit ReplayDevice(DeviceServices& device) : device_(device) {}
  int ScreenWidth() const override { return device_.ScreenWidth(); }
  int ScreenHeight() const override { return device_.ScreenHeight(); }
  std::string SystemLanguage() const override { return device_.SystemLanguage(); }
  bool OpenUrl(const std::string& url) override { return IsOpenableUrl(url); }
  bool OpenPage(const std::string&, const std::string& page) override { return IsShippedPage(page); }
  void Quit() override {}
  bool quitRequested() const override { return device_.quitRequested(); }
  std::string DataFolder() const override { return device_.DataFolder(); }

 private:
  DeviceServices& device_;
};

// The engine works through the replay's services while this lives.
class ReplayServices {
 public:
  explicit ReplayServices(Engine& engine) : engine_(engine), real_(engine.platform()), audio_(real_.audio) {
    Platform replay = real_;
    replay.audio = &audio_;
    if (real_.device) replay.device = &device_.emplace(*real_.device);
    engine.UsePlatform(replay);
  }
  ~ReplayServices() { engine_.UsePlatform(real_); }
  ReplayServices(const ReplayServices&) = delete;
  ReplayServices& operator=(const ReplayServices&) = delete;

 private:
  Engine& engine_;
  Platform real_;
  ReplayAudio audio_;
  std::optional<ReplayDevice> device_;
};

}  // namespace

RoomInProgress::RoomInProgress(Engine& engine, std::string file, std::function<bool(const std::string&)> isRoom)
    : engine_(engine), file_(std::move(file)), isRoom_(std::move(isRoom)) {}

RoomInProgress::~RoomInProgress() {
  engine_.pressObserver = nullptr;
  engine_.sceneObserver = nullptr;
}

std::string RoomInProgress::FileBeside(const std::string& progressFile) {
  if (progressFile.empty()) return {};
  const std::string json = ".json";
  bool endsInJson = progressFile.size() > json.size() &&
                    progressFile.compare(progressFile.size() - json.size(), json.size(), json) == 0;
  return (endsInJson ? progressFile.substr(0, progressFile.size() - json.size()) : progressFile) + ".room.json";
}

void RoomInProgress::Keep() {
  if (file_.empty()) return;
  engine_.pressObserver = [this](SceneObject& o) { Pressed(o); };
  engine_.sceneObserver = [this] { SceneInstalled(); };
}

long RoomInProgress::FrameOfRoom() const { return std::lround((engine_.time() - startTime_) / kFrameSeconds); }

// --- keeping --------------------------------------------------------------------------

void RoomInProgress::SceneInstalled() {
  if (expected_) return;  // a replay's own loads
  const std::string& scene = engine_.sceneName();
  if (isRoom_(scene))
    Begin(scene);
  else if (!room_.empty())
    End();
}

void RoomInProgress::Begin(const std::string& room) {
  if (unusable_) return;
  room_ = room;
  sceneDigest_ = SceneFileDigest(engine_, room);
  startTime_ = engine_.time();
  presses_.clear();
  entries_.clear();
  dirty_ = true;  // entering the room is already a room in progress
  behind_ = false;
}

void RoomInProgress::Pressed(SceneObject& object) {
  if (expected_) {
    if (!failure_.empty()) return;
    size_t n = next_++;
    if (n >= expected_->size()) {
      failure_ = "replaying it, a press came that it does not hold";
      return;
    }
    const Press& want = (*expected_)[n];
    const std::string which = "press " + std::to_string(n + 1) + " (" + want.path + ")";
    if (object.Path() != want.path || FrameOfRoom() != want.frame)
      failure_ = "replaying it, " + which + " did not come as it records";
    else if (Hex(ScreenDigest(engine_)) != want.screen)
      failure_ = "replaying it, the screen before " + which + " is not the one it records";
    return;
  }
  if (room_.empty()) return;
  std::string path = object.Path();
  // A press is replayed by its path, so the path must name this object and no other.
  if (engine_.FindObject(path) != &object) return StopKeeping("another object shares the path " + path);
  if (presses_.size() >= kMaxPresses)
    return StopKeeping("it holds " + std::to_string(kMaxPresses) + " presses, as many as are kept");
  Press press{FrameOfRoom(), std::move(path), Hex(ScreenDigest(engine_))};
  if (!entries_.empty()) entries_ += ",\n";
  entries_ += Entry(press.frame, press.path, press.screen);
  presses_.push_back(std::move(press));
  dirty_ = true;
}

std::string RoomInProgress::Text() const {
  return "{\"format\": " + std::to_string(kFormat) + ", \"room\": " + nlohmann::json(room_).dump() +
         ", \"scene\": \"" + sceneDigest_ + "\",\n\"presses\": [\n" + entries_ + "\n]}\n";
}

bool RoomInProgress::Flush() {
  if (room_.empty()) return true;
  if (!dirty_) return !behind_;
  dirty_ = false;  // a write that failed is tried again with the next press, not every frame
  std::string why = WriteFileWhole(file_, Text());
  behind_ = !why.empty();
  if (behind_) {
    // Once a run: a full disk would otherwise say it at every tap. The record in memory is
    // whole, and the next write may get through.
    if (!std::exchange(saidWriteFailed_, true))
      std::cerr << "escape: the room in progress could not be kept in " << file_ << ": " << why
                << "; the game goes on, and a game that stops now starts at the room's last kept state\n";
    return false;
  }
  if (stored) stored();
  return true;
}

void RoomInProgress::Remove() {
  std::error_code ec;
  if (!fs::remove(file_, ec) && !ec) return;
  if (ec)
    std::cerr << "escape: the room in progress in " << file_ << " could not be removed (" << ec.message() << ")\n";
  else if (stored)
    stored();
}

void RoomInProgress::End() {
  room_.clear();
  presses_.clear();
  entries_.clear();
  dirty_ = false;
  if (!file_.empty() && !unusable_) Remove();
}

void RoomInProgress::StopKeeping(const std::string& why) {
  std::cerr << "escape: the room in progress is no longer kept: " << why
            << "; a game that stops now starts at the title\n";
  End();
}

// --- coming back ----------------------------------------------------------------------

RoomInProgress::Outcome RoomInProgress::SetAside(const std::string& why) {
  std::string aside;
  if (std::string failed = MoveAside(file_, aside); !failed.empty()) {
    std::cerr << "escape: the room in progress kept in " << file_ << " cannot be used because " << why
              << ". It could not be moved aside (" << failed
              << "), so it is left as it is, and no room is kept this run.\n";
    unusable_ = true;
  } else {
    std::cerr << "escape: the room in progress kept in " << file_ << " cannot be used because " << why
              << ". It was moved to " << aside << "; saved progress is as it was, and the game starts without it.\n";
    if (stored) stored();
  }
  End();
  return Outcome::SetAside;
}

// Reads and checks the record; empty when it is sound, else why not.
std::string RoomInProgress::Read(std::vector<Press>& presses, std::string& room) {
  FileRead file = ReadRegularFile(file_, kMaxFileBytes);
  if (!file.ok()) return "it " + file.problem;
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(file.bytes);
  } catch (const nlohmann::json::exception& e) {
    return std::string("it is not valid JSON (") + e.what() + ")";
  }
  if (!j.is_object() || !j.contains("format") || !j.contains("room") || !j.contains("scene") ||
      !j.contains("presses") || !j["room"].is_string() || !j["scene"].is_string() || !j["presses"].is_array())
    return "it is not a record of a room in progress";
  if (j["format"] != kFormat) return "it is of another format (" + j["format"].dump() + ")";
  room = j["room"].get<std::string>();
  if (!isRoom_(room) || !engine_.SceneExists(room)) return "it names no room of this game (\"" + room + "\")";
  sceneDigest_ = SceneFileDigest(engine_, room);
  if (j["scene"].get<std::string>() != sceneDigest_) return "it was kept for another version of " + room;
  const auto& list = j["presses"];
  if (list.size() > kMaxPresses) return "it holds more presses than are kept";
  long last = 1;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& e = list[i];
    const std::string which = "its press " + std::to_string(i + 1);
    if (!e.is_array() || e.size() != 3 || !e[0].is_number_integer() || !e[1].is_string() || !e[2].is_string() ||
        e[2].get<std::string>().size() != 16)
      return which + " is not [frame, object path, screen digest]";
    long frame = e[0].get<long>();
    if (frame < last || frame > kMaxReplaySteps) return which + " is out of order";
    last = frame;
    presses.push_back({frame, e[1].get<std::string>(), e[2].get<std::string>()});
  }
  return {};
}

// Replays the record in the engine; empty when it went as recorded. `ended`: the room was
// left (or cleared) after its last press, as the record ends before the scene that came
// next could end it.
std::string RoomInProgress::Replay(const std::string& room, const std::vector<Press>& presses, bool& ended) {
  ended = false;
  if (std::string error = engine_.LoadSceneNow(room); !error.empty()) return "the room does not load";
  startTime_ = engine_.time();
  long frame = 0, steps = 0;
  auto stillInRoom = [&] { return engine_.sceneName() == room; };
  // One step of as many frames, up to `most`, as pass with nothing happening between them;
  // false when the room was left.
  auto step = [&](long most) {
    long n = engine_.FramesAtOnce(most);
    engine_.Step(static_cast<double>(n) * kFrameSeconds);
    frame += n;
    if (++steps > kMaxReplaySteps) failure_ = "replaying it takes too long";
    return stillInRoom();
  };
  auto runTo = [&](long target) {
    while (frame < target && failure_.empty())
      if (!step(target - frame)) return false;
    return true;
  };
  for (size_t i = 0; i < presses.size() && failure_.empty();) {
    const long at = presses[i].frame;
    if (!runTo(at - 1)) return "replaying it, the room was left before press " + std::to_string(i + 1);
    size_t j = i;
    for (; j < presses.size() && presses[j].frame == at; ++j) {
      SceneObject* target = engine_.FindObject(presses[j].path);
      if (!target) return "replaying it, press " + std::to_string(j + 1) + " finds no object " + presses[j].path;
      engine_.QueuePress(*target);
    }
    long missed = engine_.missedPresses();
    engine_.Step(kFrameSeconds);
    frame = at;
    if (engine_.missedPresses() != missed || (failure_.empty() && next_ != j))
      return "replaying it, a press of frame " + std::to_string(at) + " finds its object hidden";
    if (!failure_.empty()) break;
    if (!stillInRoom()) {
      if (j < presses.size()) return "replaying it, the room was left before press " + std::to_string(j + 1);
      ended = true;
      return {};
    }
    i = j;
  }
  if (!failure_.empty()) return failure_;
  // What the last presses set going runs to its end, as the player would have seen it.
  const long settled = frame + kSettleFrames;
  while (frame < settled && failure_.empty() && !std::isinf(engine_.TimeToNextChange())) {
    if (!step(settled - frame)) {
      ended = true;
      return {};
    }
  }
  return failure_;
}

RoomInProgress::Outcome RoomInProgress::Resume() {
  if (file_.empty()) return Outcome::NoneKept;
  RemoveDeadWritersTemporaries(file_);
  std::error_code ec;
  if (!fs::exists(file_, ec)) return Outcome::NoneKept;
  if (!fs::is_regular_file(file_, ec)) {
    // A folder or a device is nothing the game made: it is neither moved nor written.
    std::cerr << "escape: the room in progress cannot be kept in " << file_
              << ": it is not a regular file. It is left as it is, and no room is kept this run.\n";
    unusable_ = true;
    return Outcome::NoneKept;
  }
  std::vector<Press> presses;
  std::string room;
  if (std::string why = Read(presses, room); !why.empty()) return SetAside(why);

  std::string why;
  bool ended = false;
  {
    ReplayServices services(engine_);
    expected_ = &presses;
    next_ = 0;
    failure_.clear();
    engine_.Step(kFrameSeconds);  // the start scene's first frame
    why = Replay(room, presses, ended);
    expected_ = nullptr;
  }
  if (!why.empty()) return SetAside(why);
  if (ended) {
    End();
    return Outcome::Ended;
  }
  room_ = room;
  presses_ = std::move(presses);
  entries_.clear();
  for (const Press& p : presses_) entries_ += (entries_.empty() ? "" : ",\n") + Entry(p.frame, p.path, p.screen);
  dirty_ = false;
  return Outcome::Resumed;
}

}  // namespace escape

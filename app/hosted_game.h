#pragma once
// The game on a host (platform/host.h): the engine with its saved progress, and the frame
// loop, written once for every back end. Script taps go through the host's input like a
// player's.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/script.h"
#include "platform/engine.h"
#include "platform/host.h"
#include "platform/room_in_progress.h"

namespace escape {

class HostedGame : public ScriptDriver {
 public:
  // Progress is kept in `prefsPath`, else in progress.json of the device's data folder
  // (an empty path keeps it in memory).
  HostedGame(std::unique_ptr<Host> host, const std::optional<std::string>& prefsPath, const std::string& assetRoot);
  // For a host that is slow to start (SDL's video, a window): the engine comes first, and
  // the scene `ahead` is read and built on a thread while `start` brings the host up on
  // this one; Start(ahead) then installs it, as if it were loaded there. Progress is
  // kept in `prefsFile` (empty: in memory).
  HostedGame(const std::function<std::unique_ptr<Host>()>& start, const std::string& prefsFile,
             const std::string& assetRoot, const std::string& ahead);
  HostedGame(const HostedGame&) = delete;
  HostedGame& operator=(const HostedGame&) = delete;

  // Starts the game proper in `scene`, keeping the room in progress beside saved progress
  // from now on. With `resume`, a room kept by an earlier run comes back instead, as it was,
  // with no sight of `scene`; a kept room that cannot be used is set aside and `scene`
  // starts. False when `scene` cannot be loaded. The first frame then shows what started.
  bool Start(const std::string& scene, bool resume);

  Engine& engine() override { return engine_; }
  void Tap(float px, float py) override { host_->PushTap(px, py); }
  // One frame of exactly 1/60 s; on the real clock it also waits for the frame's time to
  // pass, so that a script plays at the speed a player would see it.
  void Frame() override;
  bool Screenshot(const std::string& file, std::string& error) override;
  bool Resize(int w, int h, std::string& error) override { return host_->Resize(w, h, error); }
  void Back() override { host_->PushBack(); }

  // Play on the real clock until the player quits. A frame is drawn only when it would show
  // something new; while the screen is still, the loop sleeps until input comes or the
  // next timed sequence is due.
  void Play();
  // One frame of that play: the real time since the last, in whole frames of game time,
  // input, drawing, and the room in progress written if it grew. What to do before the
  // next: pace (a frame's time) while something moves, or wait that long for input while
  // the screen is still (infinity: input alone). A host that cannot block, the browser,
  // runs this from its own frame callback.
  struct Next {
    bool pace;
    double wait;
  };
  Next PlayFrame();

  Host& host() { return *host_; }
  PreferenceStore& prefs() { return prefs_; }
  RoomInProgress& room() { return room_; }

  // Longest step the real clock may take in one frame, so that a stall (a dragged
  // window, a breakpoint) does not make the game jump ahead.
  static constexpr double kMaxStep = 0.1;

 private:
  std::unique_ptr<Host> host_;
  PreferenceStore prefs_;
  Engine engine_;
  RoomInProgress room_;
  double last_ = -1;
  double owed_ = 0;  // real time not yet stepped, under a frame's length either way
  double maxStep_ = kMaxStep;
  // With ESCAPE_REPORT_FIRST_FRAME set, "first frame" goes to standard error the moment
  // the first frame is shown: what the start-up benchmark waits for.
  void Shown(bool drew);
  bool reportFirstFrame_ = false;
  void Attached();
  // The scene built while the host started, until Start takes it.
  std::string aheadName_;
  std::optional<SceneLoadResult> ahead_;
};

}  // namespace escape

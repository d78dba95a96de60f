#pragma once
// The scene engine: owns the object tree, runs frames, delivers taps, resumes timed
// sequences, loads scenes and draws. Game code reaches it through Component::engine().
//
// One frame: scene-start hooks, input (taps), start hooks of what the taps showed, per-frame
// hooks, timed sequences whose waits ended and start hooks of what they showed, late hooks
// and the fader, a pending scene load, the sweep of destroyed objects.
// Drawing is a separate call so that tests can run frames without a renderer.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/builtins.h"
#include "platform/fader.h"
#include "platform/prefs.h"
#include "platform/registry.h"
#include "platform/scene_loader.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace escape {

struct Platform {
  Renderer* renderer = nullptr;  // may be null: nothing is drawn
  AudioOutput* audio = nullptr;  // may be null: sounds only change source state
  DeviceServices* device = nullptr;
  BannerService* banner = nullptr;
  const AssetCatalog* assets = nullptr;  // null: the files under the assets folder
};

class Engine {
 public:
  Engine(Platform platform, const ComponentRegistry& registry, std::string assetRoot,
         PreferenceStore& prefs, Settings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- scenes -----------------------------------------------------------------------
  // Loads assets/scenes/<name>.json in place of the current scene, keeping the objects
  // marked to survive. The load happens at the end of the current frame, or of the next one
  // when no frame is running (a reaction never sees its own scene freed under it); a scene
  // that fails its checks is refused and the current one stays.
  void LoadScene(const std::string& name);
  // Loads now; returns the error text, empty on success.
  std::string LoadSceneNow(const std::string& name);
  // The same, with the scene already read and built (LoadSceneFile) ahead of time.
  std::string LoadSceneNow(const std::string& name, SceneLoadResult built);

  // A scene is left once, for one next scene. The first claim names it (an exit that has
  // begun, a button's fade, a reset's reload); a claim naming another scene is refused
  // until a scene is installed, and one naming the same scene is that choice again (an
  // exit's door, then its tail's fade). LoadScene claims too. A refused load gives the
  // claim back, so the player can still leave.
  bool ClaimDeparture(const std::string& next);
  const std::string& departure() const { return departure_; }  // empty while none is claimed
  // Counts the scenes installed: whoever waits across frames (a fade) can tell that the
  // scene it was asked in is gone.
  long sceneSerial() const { return sceneSerial_; }
  const std::string& sceneName() const { return sceneName_; }
  // Whether assets/scenes/<name>.json is there to be loaded.
  bool SceneExists(const std::string& name) const;
  // assets/scenes/<name>.json
  std::string SceneFile(const std::string& name) const;
  // The last refused load's message, for whoever drives the engine.
  const std::string& lastLoadError() const { return lastLoadError_; }
  // Leaves nothing of the play so far: every object, kept ones too, every timed sequence,
  // a fade, a load and input waiting all go, so the next scene starts as on a fresh start.
  // Between frames only.
  void Clear();

  // --- objects ----------------------------------------------------------------------
  SceneObject& CreateObject(std::string name);  // a new top-level object
  // "Canvas/bar/skey" from the top of the tree.
  SceneObject* FindObject(std::string_view path) const;
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  template <class T>
  T* FindComponent() const {
    T* found = nullptr;
    ForEachObject([&](SceneObject& o) {
      if (!found && !o.destroyed())
        if (auto* c = o.Find<T>()) found = c;
    });
    return found;
  }
  void ForEachObject(const std::function<void(SceneObject&)>& fn) const;
  Camera* MainCamera() const;

  // --- frames and time --------------------------------------------------------------
  void Step(double dt);
  double time() const { return time_; }
  double frameDelta() const { return frameDelta_; }
  long frameCount() const { return frameCount_; }
  // Draws through the platform's renderer, if there is one, or through the given one.
  void Draw();
  void Draw(Renderer& renderer);
  // Game time until the first frame that may change something on its own, without input:
  // 0 when the very next one may (a tap or a scene load waiting, start hooks due, a fade, a
  // component still animating), else the end of the nearest timed sequence's wait, else
  // infinity. A window that has drawn its current state waits this long for input.
  double TimeToNextChange() const;
  // How many frames of kFrameSeconds may pass in one Step, up to `most`, with nothing
  // happening otherwise than in as many single frames: those before the first frame that
  // may change something of itself (at least 1). Still time is stepped over at once.
  long FramesAtOnce(long most) const;

  // --- taps -------------------------------------------------------------------------
  // A tap at a window pixel, handled in the input phase of the next frame.
  void QueueTap(float px, float py);
  // The object that a tap at this pixel would reach, or null.
  SceneObject* HitTest(float px, float py) const;
  // Where an object's centre stands in the window, if it is on screen.
  std::optional<Vec2> ScreenPointOf(const SceneObject& object) const;
  // Runs a tap now (outside the frame), as the input phase would.
  void DeliverTap(float px, float py);
  // The back key, handled in the input phase of the next frame after the taps.
  void QueueBack() { backPending_ = true; }
  // The object the back key would press now (see BackButton), or null.
  SceneObject* BackTarget() const;
  // Runs the tap reactions of `hit`, in order, as a tap that reached it would.
  void Press(SceneObject& hit);
  // Every tap delivered since the last call, hit or not, at window pixels (for the back
  // end's touch feedback).
  std::vector<Vec2> TakeDeliveredTaps() { return std::exchange(deliveredTaps_, {}); }
  // Whether a tap or the back key waits for the next frame.
  bool inputPending() const { return !pendingTaps_.empty() || backPending_; }
  // A press of this object, as a tap on it or the back key would give, in the input phase
  // of the next frame after its taps: how a record of play is replayed, independent of
  // where things stand on the screen. One whose object is by then hidden or destroyed is
  // not pressed and is counted in missedPresses().
  void QueuePress(SceneObject& object) { pendingPresses_.push_back(&object); }
  long missedPresses() const { return missedPresses_; }

  // --- services ---------------------------------------------------------------------
  PreferenceStore& prefs() { return prefs_; }
  ScreenFader& fader() { return fader_; }
  const Settings& settings() const { return settings_; }
  DeviceServices* device() const { return platform_.device; }
  BannerService* banner() const { return platform_.banner; }
  AudioOutput* audio() const { return platform_.audio; }
  const Platform& platform() const { return platform_; }
  // Works through these services from now on (a replay's, that act on nothing outside).
  void UsePlatform(Platform platform) { platform_ = platform; }
  const AssetCatalog* assetCatalog() const { return platform_.assets; }
  const std::string& assetRoot() const { return assetRoot_; }
  int screenWidth() const;
  int screenHeight() const;

  // --- timed showings ----------------------------------------------------------------
  // Shows `object` now and hides it `seconds` later (a pressed picture, a note). The end
  // belongs to the object shown, not to whatever showed it, so it comes on time even when
  // that thing is hidden or destroyed meanwhile (a drawer opened during its rattle). A later
  // showing of the same object replaces the earlier one's end. Ends come in the frame's
  // sequence phase, before the runs that wake at the same time.
  void ShowFor(SceneObject& object, double seconds);
  // The same for a line the player reads: it also goes at the next press or tap, wherever
  // it lands, so a word about the last thing tapped never stands over what came of the next.
  void ShowUntilNextTap(SceneObject& object, double seconds);

  // --- timed sequences (used by Component::StartSequence) ----------------------------
  void StartSequence(Component& owner, Sequence sequence);
  size_t runningSequences() const { return runs_.size(); }
  // Stops every run owned by a component in this subtree (hide, destroy).
  void StopSequencesUnder(const SceneObject& subtreeRoot);
  void StopSequencesOf(const Component& owner);
  bool RunsSequenceOf(const Component& owner) const;

  // Watchers for tests and soaks: every tap that reaches an object, every resumed run.
  std::function<void(SceneObject&)> tapObserver;
  std::function<void(Component&)> resumeObserver;
  // For the record of a room in progress: every press (a tap's or the back key's) just
  // before its object's reactions run, and every scene installed.
  std::function<void(SceneObject&)> pressObserver;
  std::function<void()> sceneObserver;
  // Every timed showing asked for (object, seconds), and every scene installed, with the
  // departure the scene it replaced had claimed (empty: none).
  std::function<void(SceneObject&, double)> showForObserver;
  std::function<void(const std::string& scene, const std::string& claimed)> installObserver;

 private:
  friend class SceneObject;
  // A removed component lives until the end of the frame, as a reaction may still run.
  void Retire(std::unique_ptr<Component> component);
  struct Run {
    Component* owner;
    std::weak_ptr<char> ownerAlive;
    Sequence::Handle handle;
    double wakeAt;
    bool stopped = false;
  };
  void RunStartHooks(const std::vector<SceneObject*>& all);
  void NoticeScreenSize(const std::vector<SceneObject*>& all);
  void RunUpdateHooks(const std::vector<SceneObject*>& all);
  void ResumeSequences();
  void EndTimedShowings();
  void PurgeRuns();
  void SweepDestroyed();
  void InstallScene(std::vector<std::unique_ptr<SceneObject>> loaded, const std::string& name);
  void DrawWorld(Renderer& r, const Camera& cam);
  void DrawCanvases(Renderer& r, const Camera& cam);

  Platform platform_;
  const ComponentRegistry& registry_;
  std::string assetRoot_;
  PreferenceStore& prefs_;
  Settings settings_;
  ScreenFader fader_;

  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::string sceneName_;
  std::string lastLoadError_;
  std::optional<std::string> pendingLoad_;
  std::string departure_;
  long sceneSerial_ = 0;
  struct TimedShowing {
    SceneObject* object;
    double hideAt;
    bool endsOnTap = false;
  };
  void EndShowingsOnTap();
  std::vector<TimedShowing> showings_;
  bool inFrame_ = false;

  std::vector<Vec2> pendingTaps_;
  bool backPending_ = false;
  std::vector<SceneObject*> pendingPresses_;
  long missedPresses_ = 0;
  std::vector<Vec2> deliveredTaps_;
  std::deque<Run> runs_;
  std::vector<std::unique_ptr<Component>> retired_;
  std::vector<std::unique_ptr<SceneObject>> destroyed_;  // freed when the scene unloads

  double time_ = 0;
  double frameDelta_ = 0;
  long frameCount_ = 0;
  size_t lastObjectCount_ = 0;
  int lastScreenWidth_ = 0, lastScreenHeight_ = 0;  // as the last frame saw the screen
  // Set when something is shown, a component attached, or the update pass meets a shown
  // component that has not started: only then is a start pass needed.
  bool startHooksDue_ = false;
  bool sweepDue_ = false;  // something was destroyed since the last sweep
};

// Null-safe, as the other helpers of reactions.
inline void ShowFor(SceneObject* o, double seconds) {
  if (o) o->engine().ShowFor(*o, seconds);
}
inline void ShowUntilNextTap(SceneObject* o, double seconds) {
  if (o) o->engine().ShowUntilNextTap(*o, seconds);
}

}  // namespace escape

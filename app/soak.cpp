#include "app/soak.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "app/game.h"
#include "app/script.h"
#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "framework/views.h"
#include "platform/game_time.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"
#include "shell/scene_flow.h"
#include "shell/notices.h"

namespace escape {

namespace {

// Every clear key a room of the list can store.
std::vector<std::string> ClearKeys() {
  std::vector<std::string> keys;
  for (std::span<const int> rooms : {PlayOrder(), ExampleRooms()})
    for (int room : rooms)
      if (std::string key = ClearKeyOf(room); !key.empty()) keys.push_back(key);
  return keys;
}

// What the engine itself draws and hit-tests with; any other component is the game's, and a
// tap on an object carrying one leads somewhere.
bool IsEngineOwn(const Component& c) {
  static const std::set<std::string_view> own = {"Sprite",        "UIImage",     "Text",       "Canvas",
                                                 "Camera",        "BackButton",  "BoxCollider2D",
                                                 "CircleCollider2D", "AudioSource", "ShowWith",   "Animator"};
  return own.count(c.type()) > 0;
}

bool LeadsOn(const SceneObject& o) {
  return std::any_of(o.components().begin(), o.components().end(),
                     [](const std::unique_ptr<Component>& c) { return c->enabled && !IsEngineOwn(*c); });
}

// Whether anything on the object can be hit at all: a collider, or an image that takes taps.
bool Tappable(const SceneObject& o) {
  auto* image = o.Find<UIImage>();
  auto* box = o.Find<BoxCollider2D>();
  auto* circle = o.Find<CircleCollider2D>();
  return (image && image->enabled && image->takesTaps) || (box && box->enabled) || (circle && circle->enabled);
}

// The objects a player could aim at: everything shown that would take a tap where it stands.
// With `leading`, only those whose tap leads somewhere (an arrow, a button, a hotspot).
std::vector<SceneObject*> Targets(Engine& e, bool leading = false) {
  std::vector<SceneObject*> out;
  e.ForEachObject([&](SceneObject& o) {
    if (!Tappable(o) || !o.IsShown() || (leading && !LeadsOn(o))) return;
    if (auto p = e.ScreenPointOf(o); p && e.HitTest(p->x, p->y) == &o) out.push_back(&o);
  });
  return out;
}

// The centres of the scene's views (the rooms' "view_" objects); empty for a scene of one
// screen, whose camera does not move.
std::vector<Vec2> Views(Engine& e) {
  std::vector<Vec2> out;
  for (auto& r : e.roots())
    if (!r->destroyed() && r->name().rfind("view_", 0) == 0) out.push_back(r->WorldPosition());
  return out;
}

// Pictures and notes that are shown for a time: a Notice's note and a Pressed_picture's
// picture from the scene data, with their times, and whatever the engine is asked to show
// for a time while the soak runs.
struct Timed {
  double seconds = 0;
  double since = -1;  // when it was last seen coming on, -1 while hidden
  bool fromData = false;
};

class Invariants {
 public:
  explicit Invariants(Engine& e) : e_(e) {
    e.resumeObserver = [this](Component& owner) {
      if (!owner.object().IsShown())
        Break("a timed sequence of " + owner.object().Path() + " resumed while its object was hidden or destroyed");
    };
    e.tapObserver = [this](SceneObject&) { tappedSinceLoad_ = true; };
    e.showForObserver = [this](SceneObject& o, double seconds) {
      Timed& t = timed_[&o];
      t.seconds = t.fromData ? std::max(t.seconds, seconds) : seconds;
      t.since = e_.time();
    };
    e.installObserver = [this](const std::string& name, const std::string& claimed) {
      // One choice leads to one scene: a scene the player never touched does not give way to
      // another, and a load goes where the scene's departure was claimed.
      if (!tappedSinceLoad_)
        Break("scene " + name + " loaded over " + scene_ + ", which no tap had reached since it loaded");
      else if (claimed != name)
        Break("scene " + name + " loaded where " + scene_ + " had claimed " +
              (claimed.empty() ? std::string("no departure") : "a departure for " + claimed));
      tappedSinceLoad_ = false;
      scene_ = name;
      installed_ = true;
    };
    Rescan();
  }

  const std::string& broken() const { return broken_; }
  std::set<std::string>& visited() { return visited_; }

  // After every frame.
  void CheckFrame() {
    // A scene just installed starts in the next frame: its own rules have not run yet.
    bool starting = std::exchange(installed_, false);
    if (starting) Rescan();
    visited_.insert(e_.sceneName());
    if (!starting) CheckSelection();
    CheckClearKeys();
    CheckTimed();
    bool settled = e_.runningSequences() == 0 && !e_.fader().fading();
    if (settled && (!wasSettled_ || changedSinceSettled_)) CheckRestingPlace();
    wasSettled_ = settled;
    changedSinceSettled_ = false;
  }
  // A tap or a back press was made: the resting place is looked at again once settled.
  void NoteInput() { changedSinceSettled_ = true; }
  void Break(const std::string& why) {
    if (broken_.empty()) broken_ = "in " + e_.sceneName() + " at " + std::to_string(e_.time()) + " s: " + why;
  }

 private:
  void Rescan() {
    timed_.clear();
    views_ = Views(e_);
    e_.ForEachObject([&](SceneObject& o) {
      for (auto& c : o.components()) {
        SceneObject* shows = nullptr;
        double seconds = 0;
        if (auto* n = dynamic_cast<Notice*>(c.get())) shows = n->note, seconds = n->seconds;
        if (auto* p = dynamic_cast<Pressed_picture*>(c.get())) shows = p->pressed, seconds = p->seconds;
        if (!shows) continue;
        Timed& t = timed_[shows];
        t.seconds = std::max(t.seconds, seconds);
        t.fromData = true;
      }
    });
  }

  // At most one item selected, never a spent one; a spent icon looks spent, and only it.
  void CheckSelection() {
    auto& flags = Flags(e_);
    if (std::count(flags.begin(), flags.end(), true) > 1) Break("more than one item selected");
    e_.ForEachObject([&](SceneObject& o) {
      auto* item = o.Find<Item>();
      auto* icon = o.Find<UIImage>();
      if (!item || !icon) return;
      bool spent = !icon->takesTaps;
      bool dim = icon->tint.a < 1;
      if (spent != dim)
        Break("item " + o.Path() + (spent ? " takes no taps but looks usable" : " looks spent but takes taps"));
      int k = item->itemnumber;
      if (k >= 0 && k < static_cast<int>(flags.size()) && flags[k] && (spent || !o.shownSelf()))
        Break("item " + o.Path() + " is selected while " + (spent ? "spent" : "not in the bar"));
    });
  }

  // Clear keys only grow, but for the reset.
  void CheckClearKeys() {
    std::map<std::string, int> now;
    for (const std::string& k : clearKeys_) now[k] = e_.prefs().GetInt(k);
    bool reset = std::all_of(now.begin(), now.end(), [](auto& kv) { return kv.second == 0; });
    for (auto& [k, v] : now)
      if (v < keys_[k] && !reset) Break("clear key " + k + " went back from " + std::to_string(keys_[k]));
    keys_ = now;
  }

  // No note or flash picture stays on screen longer than its own time.
  void CheckTimed() {
    double now = e_.time();
    for (auto it = timed_.begin(); it != timed_.end();) {
      Timed& t = it->second;
      if (!it->first->IsShown()) {
        t.since = -1;
        it = t.fromData ? std::next(it) : timed_.erase(it);
        continue;
      }
      if (t.since < 0) t.since = now;
      if (now - t.since > t.seconds + kFrameSeconds + kTimeEpsilon)
        Break(it->first->Path() + " stayed on screen " + std::to_string(now - t.since) + " s, longer than its " +
              std::to_string(t.seconds) + " s");
      ++it;
    }
  }

  // Once nothing is pending, the camera rests on one of the scene's views, and something on
  // screen takes a tap that leads on.
  void CheckRestingPlace() {
    if (!views_.empty())
      if (Camera* cam = e_.MainCamera()) {
        Vec2 at = cam->object().WorldPosition();
        bool onView = std::any_of(views_.begin(), views_.end(), [&](Vec2 v) {
          return std::abs(v.x - at.x) < 1e-3f && std::abs(v.y - at.y) < 1e-3f;
        });
        if (!onView)
          Break("the camera came to rest at (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                "), on none of the scene's views");
      }
    if (Targets(e_, true).empty()) Break("nothing on screen takes a tap that leads on");
  }

  Engine& e_;
  std::string broken_;
  std::string scene_ = e_.sceneName();
  bool tappedSinceLoad_ = false;
  bool installed_ = false;
  bool wasSettled_ = false;
  bool changedSinceSettled_ = true;
  std::vector<Vec2> views_;
  std::map<SceneObject*, Timed> timed_;
  std::map<std::string, int> keys_;
  std::set<std::string> visited_{e_.sceneName()};
  const std::vector<std::string> clearKeys_ = ClearKeys();
};

// The steps of the scene's walkthrough once it is in the scene (after its "expect scene"
// line), if it has one: a round may first play some of them, so that the random taps reach
// the scene's later states too, its timed successes among them.
std::vector<std::string> WalkthroughSteps(const std::string& assets, const std::string& scene) {
  std::ifstream in(assets + "/walkthroughs/" + scene + ".txt");
  std::vector<std::string> steps;
  bool inScene = false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line.rfind("shot", 0) == 0) continue;
    if (inScene) steps.push_back(line);
    else if (line == "expect scene " + scene) inScene = true;
  }
  return steps;
}

// A round has left its scene and settled for this many taps: the next round starts in the
// scene again, so that the taps go to the scene being soaked.
constexpr int kTapsAfterLeaving = 12;

}  // namespace

SoakResult Soak(const SoakOptions& opt) {
  SoakResult result;
  namespace fs = std::filesystem;
  fs::path prefsFile = fs::temp_directory_path() /
                       ("escape-soak-" + std::to_string(::getpid()) + "-" + std::to_string(opt.seed) + ".json");
  std::mt19937 rng(opt.seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::set<std::string> visited;
  int round = 0;
  std::string broken;
  std::ostringstream script;
  const std::vector<std::string> walkthrough = WalkthroughSteps(opt.assetRoot, opt.scene);
  while (result.tapsDone < opt.taps && broken.empty()) {
    // Each round starts afresh in the scene, with no saved progress, so its steps alone
    // replay it.
    ++round;
    fs::remove(prefsFile);
    SoundOptionsAsAtStart();
    script.str("");
    script << std::setprecision(9);
    script << "# soak of " << opt.scene << ", seed " << opt.seed << ", round " << round << "\n";
    NoWindowGame game(opt.width, opt.height, opt.language, prefsFile.string(), opt.assetRoot);
    Engine& e = game.engine();
    std::string error = e.LoadSceneNow(opt.scene);
    if (!error.empty()) return {false, error, "", 0, 0, 0};
    Invariants rules(e);
    if (!walkthrough.empty() && rng() % 2 == 0) {
      std::string prefix;
      for (size_t i = 0, n = rng() % (walkthrough.size() + 1); i < n; ++i) prefix += walkthrough[i] + "\n";
      script << "# the walkthrough's first steps\n" << prefix << "# then at random\n";
      ScriptResult played = RunScript(prefix, opt.scene + " walkthrough", game);
      if (!played.ok) rules.Break("the walkthrough's first steps failed: " + played.message);
      rules.CheckFrame();
    }
    auto frame = [&]() -> bool {
      game.Frame();
      ++result.framesRun;
      rules.CheckFrame();
      return rules.broken().empty();
    };
    auto wait = [&](int frames) -> bool {
      if (frames > 0) script << "wait " << frames / 60.0 << "\n";
      for (int f = 0; f < frames; ++f)
        if (!frame()) return false;
      return true;
    };
    int burst = 0;  // taps left in a quick player's burst
    SceneObject* last = nullptr;  // the last thing aimed at, other than an arrow or an item
    long lastScene = e.sceneSerial();
    int afterLeaving = -1;
    while (result.tapsDone < opt.taps && rules.broken().empty()) {
      if (e.sceneSerial() != lastScene) last = nullptr, lastScene = e.sceneSerial();
      bool pending = e.runningSequences() > 0 || e.fader().fading();
      // A quick player: bursts of taps a frame to 0.15 s apart, often on the arrows and the
      // back key, and always while something is under way.
      if (burst == 0 && (pending || rng() % 4 == 0)) burst = 2 + static_cast<int>(rng() % 7);
      bool quick = burst > 0;
      // A quick player's aim: the back key, an arrow, an item in the bar, the thing they
      // tapped last again (a use tried once more, at once), or anything.
      int aim = quick ? static_cast<int>(rng() % 10) : 9;
      if (aim < 2) {
        script << "back\n";
        game.Back();
      } else {
        float x, y;
        std::vector<SceneObject*> targets;
        if (aim < 7) {
          for (SceneObject* o : Targets(e)) {
            bool wanted = aim < 5 ? o->Find<Move>() != nullptr : aim < 6 ? o->Find<Item>() != nullptr : o == last;
            if (wanted) targets.push_back(o);
          }
        }
        if (targets.empty() && rng() % 2 == 0) targets = Targets(e);
        if (!targets.empty()) {
          SceneObject* target = targets[rng() % targets.size()];
          if (!target->Find<Move>() && !target->Find<Item>()) last = target;
          auto p = *e.ScreenPointOf(*target);
          x = p.x;
          y = p.y;
        } else {
          x = static_cast<float>(unit(rng) * opt.width);
          y = static_cast<float>(unit(rng) * opt.height);
        }
        script << "tap " << x / opt.width << " " << y / opt.height << "\n";
        game.Tap(x, y);
      }
      ++result.tapsDone;
      rules.NoteInput();
      // A player who quit the game (a back press on the title) has stopped playing: the
      // round ends there, so that its steps still replay as a script.
      auto quit = [&] { return e.device() && e.device()->quitRequested(); };
      if (!frame() || quit()) break;
      int frames = 0;
      if (quick) {
        --burst;
        frames = static_cast<int>(rng() % 9);  // with the tap's own frame: 1/60 to 0.15 s
      } else {
        // A calm player: none, a frame, a fraction of a second, or several seconds.
        switch (rng() % 8) {
          case 0: case 1: case 2: frames = 0; break;
          case 3: case 4: frames = 1; break;
          case 5: case 6: frames = 1 + static_cast<int>(rng() % 40); break;
          default: frames = 60 * (1 + static_cast<int>(rng() % 5)); break;
        }
      }
      if (!wait(frames) || quit()) break;
      if (afterLeaving < 0 && e.sceneName() != opt.scene) afterLeaving = 0;
      if (afterLeaving >= 0 && !e.fader().fading() && ++afterLeaving > kTapsAfterLeaving) break;
    }
    broken = rules.broken();
    visited.insert(rules.visited().begin(), rules.visited().end());
    if (!broken.empty())
      broken = "round " + std::to_string(round) + ", after " + std::to_string(result.tapsDone) + " taps: " + broken;
  }
  result.scenesVisited = static_cast<int>(visited.size());
  result.rounds = round;
  if (!broken.empty()) {
    result.ok = false;
    result.failure = opt.scene + ", seed " + std::to_string(opt.seed) + ", " + broken;
  }
  result.script = script.str();
  fs::remove(prefsFile);
  return result;
}

}  // namespace escape

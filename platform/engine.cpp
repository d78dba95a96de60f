#include "platform/engine.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>

#include "platform/game_time.h"
#include "platform/scene_loader.h"
#include "platform/screen_layout.h"

namespace escape {

namespace {

// Walks down from the top, so an object under a destroyed one is never reached: each object
// only needs its own mark checked.
void Collect(SceneObject& o, std::vector<SceneObject*>& out) {
  if (o.destroyedItself()) return;
  out.push_back(&o);
  for (auto& c : o.children()) Collect(*c, out);
}

// Every live object in tree order, with the canvas it lies on (null in the world), worked
// out in one walk instead of a climb to the top for each object.
struct Placed {
  SceneObject* object;
  SceneObject* canvas;
};
void CollectPlaced(SceneObject& o, SceneObject* canvas, std::vector<Placed>& out) {
  if (o.destroyedItself()) return;
  if (o.Find<Canvas>()) canvas = &o;
  out.push_back({&o, canvas});
  for (auto& c : o.children()) CollectPlaced(*c, canvas, out);
}

std::vector<Placed> PlacedObjects(const std::vector<std::unique_ptr<SceneObject>>& roots) {
  std::vector<Placed> all;
  for (auto& r : roots) CollectPlaced(*r, nullptr, all);
  return all;
}

// The shown canvases in drawing order: lowest sort order first, then tree order. Taps try
// them the other way round, from the top. A canvas pinned to a view the camera is not on
// is left out of both.
std::vector<SceneObject*> CanvasesInDrawingOrder(const std::vector<Placed>& all, const Camera* cam) {
  Vec2 at = cam ? cam->object().WorldPosition() : Vec2{};
  struct Entry {
    SceneObject* object;
    int sortOrder;
    size_t order;
  };
  std::vector<Entry> canvases;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].canvas == all[i].object && all[i].object->IsShown() &&
        all[i].object->Find<Canvas>()->InView(at))
      canvases.push_back({all[i].object, all[i].object->Find<Canvas>()->sortOrder, i});
  std::stable_sort(canvases.begin(), canvases.end(), [](const Entry& a, const Entry& b) {
    return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.order < b.order;
  });
  std::vector<SceneObject*> out;
  for (auto& e : canvases) out.push_back(e.object);
  return out;
}

// The nearest canvas at or above an object, or null for a world object.
SceneObject* CanvasOf(const SceneObject& o) {
  for (SceneObject* p = const_cast<SceneObject*>(&o); p; p = p->parent())
    if (p->Find<Canvas>()) return p;
  return nullptr;
}

// An object's place relative to its canvas, in reference pixels, and its rotation there.
Vec2 CanvasPosition(const SceneObject& o, const SceneObject& canvas, float* rotation) {
  if (&o == &canvas) {
    if (rotation) *rotation = 0;
    return {};
  }
  float parentRot = 0;
  Vec2 p = CanvasPosition(*o.parent(), canvas, &parentRot);
  Vec2 local = Rotate(o.position, parentRot);
  if (rotation) *rotation = parentRot + o.rotation;
  return p + local;
}

bool HasEnabledCollider(const SceneObject& o, Vec2 worldPoint) {
  Vec2 local = Rotate(worldPoint - o.WorldPosition(), -o.WorldRotation());
  for (auto& c : o.components()) {
    if (!c->enabled) continue;
    if (auto* box = dynamic_cast<BoxCollider2D*>(c.get()); box && box->Contains(local)) return true;
    if (auto* circle = dynamic_cast<CircleCollider2D*>(c.get()); circle && circle->Contains(local))
      return true;
  }
  return false;
}

}  // namespace

Engine::Engine(Platform platform, const ComponentRegistry& registry, std::string assetRoot,
               PreferenceStore& prefs, Settings settings)
    : platform_(platform),
      registry_(registry),
      assetRoot_(std::move(assetRoot)),
      prefs_(prefs),
      settings_(std::move(settings)),
      fader_(*this) {}

Engine::~Engine() {
  for (auto& r : runs_)
    if (r.handle) r.handle.destroy();
  runs_.clear();
  retired_.clear();
  destroyed_.clear();
  roots_.clear();
}

// --- scenes -------------------------------------------------------------------------

void Engine::LoadScene(const std::string& name) {
  if (ClaimDeparture(name)) pendingLoad_ = name;
}

bool Engine::ClaimDeparture(const std::string& next) {
  if (!departure_.empty() && departure_ != next) return false;
  departure_ = next;
  return true;
}

std::string Engine::LoadSceneNow(const std::string& name) {
  return LoadSceneNow(name, LoadSceneFile(*this, registry_, SceneFile(name)));
}

std::string Engine::SceneFile(const std::string& name) const { return assetRoot_ + "/scenes/" + name + ".json"; }

std::string Engine::LoadSceneNow(const std::string& name, SceneLoadResult result) {
  if (!result.errors.empty()) {
    std::string message = "scene \"" + name + "\" was not loaded:";
    for (auto& e : result.errors) message += "\n  " + e;
    lastLoadError_ = message;
    departure_.clear();
    std::cerr << "escape: " << message << "\n";
    return message;
  }
  InstallScene(std::move(result.roots), name);
  return {};
}

bool Engine::SceneExists(const std::string& name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(SceneFile(name), ec);
}

void Engine::Clear() {
  for (auto& r : runs_)
    if (r.handle) r.handle.destroy();
  runs_.clear();
  pendingTaps_.clear();
  pendingPresses_.clear();
  backPending_ = false;
  pendingLoad_.reset();
  fader_.Cancel();
  showings_.clear();  // their objects go with the roots
  retired_.clear();
  destroyed_.clear();
  roots_.clear();
  sceneName_.clear();
}

void Engine::InstallScene(std::vector<std::unique_ptr<SceneObject>> loaded, const std::string& name) {
  for (auto& r : runs_)
    if (!r.stopped && !r.ownerAlive.expired() && !r.owner->object().keptAcrossLoads()) {
      // A run belongs to the scene of its owner.
      SceneObject* top = &r.owner->object();
      while (top->parent()) top = top->parent();
      if (!top->keptAcrossLoads()) r.stopped = true;
    }
  PurgeRuns();
  // Showings of objects that go with the scene go with it.
  std::erase_if(showings_, [](const TimedShowing& s) {
    const SceneObject* top = s.object;
    while (top->parent()) top = top->parent();
    return !top->keptAcrossLoads();
  });
  std::string claimed = std::exchange(departure_, {});
  ++sceneSerial_;
  retired_.clear();
  destroyed_.clear();
  std::erase_if(roots_, [](const std::unique_ptr<SceneObject>& o) { return !o->keptAcrossLoads(); });
  size_t first = roots_.size();
  for (auto& o : loaded) roots_.push_back(std::move(o));
  sceneName_ = name;
  if (sceneObserver) sceneObserver();
  // Created hooks run once the whole scene is wired, top to bottom in tree order.
  std::vector<SceneObject*> fresh;
  for (size_t i = first; i < roots_.size(); ++i) Collect(*roots_[i], fresh);
  for (SceneObject* o : fresh) {
    std::vector<Component*> comps;
    for (auto& c : o->components()) comps.push_back(c.get());
    for (Component* c : comps)
      if (!o->destroyed()) c->Created();
  }
  if (installObserver) installObserver(name, claimed);
}

// --- objects ------------------------------------------------------------------------

SceneObject& Engine::CreateObject(std::string name) {
  roots_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  return *roots_.back();
}

SceneObject* Engine::FindObject(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != head || r->destroyed()) continue;
    if (slash == std::string_view::npos) return r.get();
    if (auto* found = r->FindPath(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Engine::ForEachObject(const std::function<void(SceneObject&)>& fn) const {
  std::vector<SceneObject*> all;
  for (auto& r : roots_) Collect(*r, all);
  for (SceneObject* o : all) fn(*o);
}

Camera* Engine::MainCamera() const {
  Camera* cam = nullptr;
  ForEachObject([&](SceneObject& o) {
    if (!cam && o.IsShown())
      if (auto* c = o.Find<Camera>(); c && c->enabled) cam = c;
  });
  return cam;
}

int Engine::screenWidth() const { return platform_.device ? platform_.device->ScreenWidth() : 1280; }
int Engine::screenHeight() const { return platform_.device ? platform_.device->ScreenHeight() : 720; }

// --- frames -------------------------------------------------------------------------

void Engine::Step(double dt) {
  inFrame_ = true;
  time_ += dt;
  frameDelta_ = dt;
  ++frameCount_;
  // One walk of the tree serves the frame's hooks: objects made during the frame join in
  // the next one, and destroyed ones stay allocated until the sweep at its end.
  std::vector<SceneObject*> all;
  all.reserve(lastObjectCount_);
  for (auto& r : roots_) Collect(*r, all);
  lastObjectCount_ = all.size();
  NoticeScreenSize(all);
  if (startHooksDue_) RunStartHooks(all);
  std::vector<Vec2> taps;
  taps.swap(pendingTaps_);
  for (Vec2 t : taps) DeliverTap(t.x, t.y);
  for (SceneObject* o : std::exchange(pendingPresses_, {})) {
    if (o->IsShown())
      Press(*o);
    else
      ++missedPresses_;
  }
  if (std::exchange(backPending_, false))
    if (SceneObject* target = BackTarget()) Press(*target);
  // What a tap has just shown starts in this frame, so it is drawn in its started state
  // (an options panel's toggles show the current setting from the first frame it is open).
  if (startHooksDue_) RunStartHooks(all);
  RunUpdateHooks(all);
  ResumeSequences();
  if (startHooksDue_) RunStartHooks(all);
  for (SceneObject* o : all) {
    if (!o->IsShown()) continue;
    for (size_t i = 0; i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (c->enabled && c->started_) {
        c->LateUpdate();
        if (!o->IsShown()) break;
      }
    }
  }
  fader_.Tick(dt);
  PurgeRuns();
  if (pendingLoad_) {
    std::string name = *pendingLoad_;
    pendingLoad_.reset();
    LoadSceneNow(name);
  }
  SweepDestroyed();
  inFrame_ = false;
}

// Taps are hit-tested against the fitting of the screen they were made on, so the refit
// comes before them. The first frame counts as a change too: the screen may have changed
// between a scene's creation and its first frame.
void Engine::NoticeScreenSize(const std::vector<SceneObject*>& all) {
  int w = screenWidth(), h = screenHeight();
  if (w == lastScreenWidth_ && h == lastScreenHeight_) return;
  lastScreenWidth_ = w;
  lastScreenHeight_ = h;
  for (SceneObject* o : all) {
    if (o->destroyed()) continue;
    std::vector<Component*> comps;
    for (auto& c : o->components()) comps.push_back(c.get());
    for (Component* c : comps) c->ScreenResized();
  }
}

// Only a hook can hide an object during a pass, so whether it is shown is asked once per
// object and again after each hook that ran.
void Engine::RunStartHooks(const std::vector<SceneObject*>& all) {
  startHooksDue_ = false;
  for (SceneObject* o : all) {
    if (!o->IsShown()) continue;
    for (size_t i = 0; i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (c->enabled && !c->started_) {
        c->started_ = true;
        c->Start();
        if (!o->IsShown()) break;
      }
    }
  }
}

void Engine::RunUpdateHooks(const std::vector<SceneObject*>& all) {
  for (SceneObject* o : all) {
    if (!o->IsShown()) continue;
    for (size_t i = 0; i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (!c->enabled) continue;
      if (!c->started_) {
        startHooksDue_ = true;  // switched on since: it starts later in this frame
        continue;
      }
      c->Update();
      if (!o->IsShown()) break;
    }
  }
}

void Engine::SweepDestroyed() {
  retired_.clear();
  if (!sweepDue_) return;
  sweepDue_ = false;
  // Destroyed objects leave the tree, but stay allocated until the scene unloads: reactions
  // hold plain references to objects that others may have destroyed, and showing or hiding
  // a destroyed object must stay harmless (it is never shown again).
  std::function<void(std::vector<std::unique_ptr<SceneObject>>&)> sweep =
      [&](std::vector<std::unique_ptr<SceneObject>>& list) {
        for (auto& o : list) {
          if (!o->destroyed_) continue;
          std::function<void(SceneObject&)> silence = [&](SceneObject& x) {
            if (auto* source = x.Find<AudioSource>()) source->Stop();
            for (auto& c : x.children_) silence(*c);
          };
          silence(*o);
          destroyed_.push_back(std::move(o));
        }
        std::erase_if(list, [](const std::unique_ptr<SceneObject>& o) { return !o; });
        for (auto& o : list) sweep(o->children_);
      };
  sweep(roots_);
}

void Engine::Retire(std::unique_ptr<Component> component) { retired_.push_back(std::move(component)); }

double Engine::TimeToNextChange() const {
  // The fader's own opacity trails its clock by a frame, so a fade that has just ended
  // still has one frame to clear the screen.
  if (inputPending() || !pendingPresses_.empty() || pendingLoad_ || startHooksDue_ || fader_.fading() || fader_.opacity() > 0) return 0;
  bool animating = false;
  ForEachObject([&](SceneObject& o) {
    if (animating || !o.IsShown()) return;
    for (auto& c : o.components())
      if (c->enabled && c->started() && c->Animating()) animating = true;
  });
  if (animating) return 0;
  double next = std::numeric_limits<double>::infinity();
  for (const TimedShowing& s : showings_) next = std::min(next, std::max(0.0, s.hideAt - time_));
  for (const Run& r : runs_)
    if (!r.stopped) next = std::min(next, std::max(0.0, r.wakeAt - time_));
  return next;
}

long Engine::FramesAtOnce(long most) const {
  if (most <= 1) return 1;
  double next = TimeToNextChange();
  if (std::isinf(next)) return most;
  // The frame that reaches the change runs on its own, on the grid of single frames.
  double before = std::ceil((next - kTimeEpsilon) / kFrameSeconds) - 1;
  return before <= 1 ? 1 : before >= static_cast<double>(most) ? most : static_cast<long>(before);
}

// --- taps ---------------------------------------------------------------------------

void Engine::QueueTap(float px, float py) { pendingTaps_.push_back({px, py}); }

SceneObject* Engine::HitTest(float px, float py) const {
  ScreenLayout layout = ScreenLayout::For(screenWidth(), screenHeight(), MainCamera());
  if (!layout.viewport.Contains(px, py)) return nullptr;

  std::vector<Placed> all = PlacedObjects(roots_);

  // UI first: canvases from the top; on a canvas, the image drawn last is on top.
  std::vector<SceneObject*> canvases = CanvasesInDrawingOrder(all, MainCamera());
  Vec2 ref = layout.ScreenToCanvas({px, py});
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    SceneObject* canvasObject = *it;
    auto* canvas = canvasObject->Find<Canvas>();
    if (!canvas->enabled || !canvas->takesTaps) continue;
    SceneObject* top = nullptr;
    for (auto [o, on] : all) {
      if (on != canvasObject || !o->IsShown()) continue;
      auto* image = o->Find<UIImage>();
      if (!image || !image->enabled || !image->takesTaps) continue;
      float rot = 0;
      Vec2 centre = CanvasPosition(*o, *canvasObject, &rot);
      Vec2 local = Rotate(ref - centre, -rot);
      if (std::abs(local.x) <= o->size.x / 2 && std::abs(local.y) <= o->size.y / 2) top = o;
    }
    if (top) return top;
  }

  // Then the world: highest sorting order first, then latest in tree order.
  Vec2 world = layout.ScreenToWorld({px, py});
  SceneObject* best = nullptr;
  int bestOrder = 0;
  for (auto [o, on] : all) {
    if (on || !o->IsShown()) continue;
    if (!HasEnabledCollider(*o, world)) continue;
    auto* sprite = o->Find<Sprite>();
    int order = sprite ? sprite->sortingOrder : 0;
    if (!best || order >= bestOrder) {
      best = o;
      bestOrder = order;
    }
  }
  return best;
}

std::optional<Vec2> Engine::ScreenPointOf(const SceneObject& object) const {
  if (!object.IsShown()) return std::nullopt;
  ScreenLayout layout = ScreenLayout::For(screenWidth(), screenHeight(), MainCamera());
  Vec2 p;
  if (SceneObject* canvas = CanvasOf(object)) {
    const Camera* cam = MainCamera();
    if (cam && !canvas->Find<Canvas>()->InView(cam->object().WorldPosition())) return std::nullopt;
    p = layout.CanvasToScreen(CanvasPosition(object, *canvas, nullptr));
  } else {
    p = layout.WorldToScreen(object.WorldPosition());
  }
  if (!layout.viewport.Contains(p.x, p.y)) return std::nullopt;
  return p;
}

void Engine::DeliverTap(float px, float py) {
  if (deliveredTaps_.size() < 64) deliveredTaps_.push_back({px, py});
  if (SceneObject* hit = HitTest(px, py))
    Press(*hit);
  else
    EndShowingsOnTap();
}

SceneObject* Engine::BackTarget() const {
  SceneObject* best = nullptr;
  int bestOrder = 0;
  ForEachObject([&](SceneObject& o) {
    if (!o.IsShown()) return;
    auto* b = o.Find<BackButton>();
    if (!b || !b->enabled) return;
    // A button that has stopped taking taps (pressed once, on its way out) is not pressed again.
    if (auto* image = o.Find<UIImage>(); image && (!image->enabled || !image->takesTaps)) return;
    // A world button (a close view's way back out) counts only in the view the camera is on,
    // and only while its collider takes taps.
    if (!CanvasOf(o)) {
      if (!ScreenPointOf(o)) return;
      if (auto* box = o.Find<BoxCollider2D>(); box && !box->enabled) return;
      if (auto* circle = o.Find<CircleCollider2D>(); circle && !circle->enabled) return;
    }
    if (!best || b->order >= bestOrder) {
      best = &o;
      bestOrder = b->order;
    }
  });
  return best;
}

void Engine::Press(SceneObject& target) {
  SceneObject* hit = &target;
  if (tapObserver) tapObserver(*hit);
  if (pressObserver) pressObserver(*hit);
  EndShowingsOnTap();
  std::vector<Component*> comps;
  for (auto& c : hit->components()) comps.push_back(c.get());
  for (Component* c : comps) {
    // A reaction may destroy or hide its own object; the others on it then see no tap.
    if (!hit->IsShown()) break;
    if (c->enabled) c->OnTap();
  }
}

// --- timed sequences ----------------------------------------------------------------

void Engine::StartSequence(Component& owner, Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return;
  runs_.push_back(Run{&owner, owner.alive_, h, 0});
  Run& run = runs_.back();  // a deque keeps references valid as runs are added
  h.resume();
  if (h.done())
    run.stopped = true;
  else
    run.wakeAt = time_ + Sequence::Innermost(h).promise().wait;
}

void Engine::StopSequencesUnder(const SceneObject& subtreeRoot) {
  for (auto& r : runs_)
    if (!r.stopped && (r.ownerAlive.expired() || r.owner->object().IsInside(subtreeRoot))) r.stopped = true;
}

void Engine::StopSequencesOf(const Component& owner) {
  for (auto& r : runs_)
    if (r.owner == &owner) r.stopped = true;
}

bool Engine::RunsSequenceOf(const Component& owner) const {
  return std::any_of(runs_.begin(), runs_.end(), [&](const auto& r) { return !r.stopped && r.owner == &owner; });
}

void Engine::ShowFor(SceneObject& object, double seconds) {
  if (showForObserver) showForObserver(object, seconds);
  object.Show();
  double hideAt = time_ + seconds;
  for (TimedShowing& s : showings_)
    if (s.object == &object) {
      s.hideAt = hideAt;
      s.endsOnTap = false;
      return;
    }
  showings_.push_back({&object, hideAt});
}

void Engine::ShowUntilNextTap(SceneObject& object, double seconds) {
  ShowFor(object, seconds);
  for (TimedShowing& s : showings_)
    if (s.object == &object) s.endsOnTap = true;
}

void Engine::EndShowingsOnTap() {
  std::vector<SceneObject*> due;
  std::erase_if(showings_, [&](const TimedShowing& s) {
    if (s.endsOnTap) due.push_back(s.object);
    return s.endsOnTap;
  });
  for (SceneObject* o : due) o->Hide();
}

void Engine::EndTimedShowings() {
  // Taken out first: hiding may run reactions that show something for a while again.
  std::vector<SceneObject*> due;
  std::erase_if(showings_, [&](const TimedShowing& s) {
    if (time_ + kTimeEpsilon < s.hideAt) return false;
    due.push_back(s.object);
    return true;
  });
  for (SceneObject* o : due) o->Hide();
}

void Engine::ResumeSequences() {
  EndTimedShowings();
  size_t count = runs_.size();  // runs started during this pass wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    Run& r = runs_[i];
    if (r.stopped) continue;
    if (r.ownerAlive.expired() || !r.owner->object().IsShown()) {
      r.stopped = true;
      continue;
    }
    if (time_ + kTimeEpsilon < r.wakeAt) continue;
    if (resumeObserver) resumeObserver(*r.owner);
    Sequence::Innermost(r.handle).resume();
    if (r.handle.done())
      r.stopped = true;
    else
      r.wakeAt = time_ + Sequence::Innermost(r.handle).promise().wait;
  }
}

void Engine::PurgeRuns() {
  // Only called between steps, when no run is executing, so frames can be freed safely.
  for (auto& r : runs_)
    if (r.stopped && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  std::erase_if(runs_, [](const Run& r) { return !r.handle; });
}

// --- drawing ------------------------------------------------------------------------

void Engine::Draw() {
  if (platform_.renderer) Draw(*platform_.renderer);
}

void Engine::Draw(Renderer& r) {
  int w = screenWidth(), h = screenHeight();
  r.BeginFrame(w, h);
  if (Camera* cam = MainCamera()) {
    ScreenLayout layout = ScreenLayout::For(w, h, cam);
    r.SetClip(&layout.viewport);
    DrawWorld(r, *cam);
    DrawCanvases(r, *cam);
    r.SetClip(nullptr);
  }
  if (fader_.opacity() > 0) {
    Color c = fader_.color;
    c.a *= fader_.opacity();
    r.DrawImage({}, Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, c);
  }
  r.EndFrame();
}

void Engine::DrawWorld(Renderer& r, const Camera& cam) {
  ScreenLayout layout = ScreenLayout::For(screenWidth(), screenHeight(), &cam);
  std::vector<Placed> all = PlacedObjects(roots_);
  struct Item {
    Sprite* sprite;
    size_t order;
  };
  std::vector<Item> items;
  for (size_t i = 0; i < all.size(); ++i) {
    SceneObject* o = all[i].object;
    if (all[i].canvas || !o->IsShown()) continue;
    if (auto* s = o->Find<Sprite>(); s && s->enabled) items.push_back({s, i});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.sprite->sortingOrder != b.sprite->sortingOrder ? a.sprite->sortingOrder < b.sprite->sortingOrder
                                                            : a.order < b.order;
  });
  for (auto& it : items) {
    SceneObject& o = it.sprite->object();
    Vec2 c = layout.WorldToScreen(o.WorldPosition());
    float pw = o.size.x * layout.pixelsPerUnit, ph = o.size.y * layout.pixelsPerUnit;
    r.DrawImage(it.sprite->picture, Rect{c.x - pw / 2, c.y - ph / 2, pw, ph}, o.WorldRotation(),
                it.sprite->tint);
  }
}

void Engine::DrawCanvases(Renderer& r, const Camera& cam) {
  ScreenLayout layout = ScreenLayout::For(screenWidth(), screenHeight(), &cam);
  std::vector<Placed> all = PlacedObjects(roots_);
  for (SceneObject* canvas : CanvasesInDrawingOrder(all, &cam)) {
    for (auto [o, on] : all) {
      if (on != canvas || !o->IsShown()) continue;
      float rot = 0;
      Vec2 centre = layout.CanvasToScreen(CanvasPosition(*o, *canvas, &rot));
      float pw = o->size.x * layout.pixelsPerRef, ph = o->size.y * layout.pixelsPerRef;
      Rect box{centre.x - pw / 2, centre.y - ph / 2, pw, ph};
      if (auto* img = o->Find<UIImage>(); img && img->enabled) r.DrawImage(img->picture, box, rot, img->tint);
      if (auto* text = o->Find<Text>(); text && text->enabled && !text->text.empty())
        r.DrawText(text->text, box, text->fontSize * layout.pixelsPerRef, text->color, text->alignment(), rot);
    }
  }
}

}  // namespace escape

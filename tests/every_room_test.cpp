// What every room must hold, whatever its puzzles: two items join in either order, from a
// close-up or from the bar; every item's icon lies within its slot and its close-up within
// the panel, centred, neither cut at its edge (judged by the pixels the pictures draw, not
// only their boxes); no way back out of a close view covers something to tap, at any step
// of the room's walkthrough; every target in every view of a room as it starts answers a tap
// with a change on screen.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "framework/inventory.h"
#include "framework/views.h"
#include "platform/frame_signature.h"
#include "platform/sdl/libraries.h"
#include "platform/sdl/raster.h"
#include "shell/flag_manager.h"
#include "shell/scene_flow.h"
#include "test_support.h"

namespace escape::test {
namespace {

// The rooms' scenes, in play order.
const std::vector<std::string>& Rooms() {
  static const std::vector<std::string> rooms = [] {
    std::vector<std::string> names;
    for (int room : PlayOrder()) names.push_back("Room" + std::to_string(room));
    return names;
  }();
  return rooms;
}

std::vector<SceneObject*> ObjectsWith(Engine& e, const std::function<bool(SceneObject&)>& want) {
  std::vector<SceneObject*> found;
  e.ForEachObject([&](SceneObject& o) {
    if (!o.destroyed() && want(o)) found.push_back(&o);
  });
  return found;
}

SceneObject* IconOf(Engine& e, int item) {
  auto icons = ObjectsWith(e, [&](SceneObject& o) {
    auto* it = o.Find<Item>();
    return it && it->itemnumber == item;
  });
  return icons.empty() ? nullptr : icons[0];
}

// What a join leaves: every icon (shown, taking taps), every close-up picture shown or not,
// and the selection.
std::string Outcome(Engine& e) {
  std::ostringstream s;
  for (SceneObject* o : ObjectsWith(e, [](SceneObject& o) { return o.Find<Item>() != nullptr; }))
    s << o->Path() << (o->IsShown() ? " shown" : " hidden") << (o->Find<UIImage>()->takesTaps ? "" : " spent") << "\n";
  if (SceneObject* panel = e.FindObject("canvas_itemabout"))
    for (const auto& c : panel->children())
      if (!c->destroyed()) s << c->name() << (c->shownSelf() ? " shown" : "") << "\n";
  const auto& flags = Flags(e);
  for (size_t k = 0; k < flags.size(); ++k)
    if (flags[k]) s << "selected " << k << "\n";
  return s.str();
}

// With every item of the room held (but other forms of the two, which stand in their places),
// shows item `a` large (in `large`, the picture the join sits on, when the room turns it to
// that first), selects `b` and taps `where`, a hotspot on a close-up.
void HoldAll(Game& g, SceneObject* ia, SceneObject* ib) {
  auto formOf = [](const SceneObject* o, const SceneObject* of) {
    return o != of && o->parent() == of->parent() && o->position.x == of->position.x && o->position.y == of->position.y;
  };
  for (SceneObject* icon : ObjectsWith(g.engine(), [](SceneObject& o) { return o.Find<Item>() != nullptr; }))
    icon->SetShown(!formOf(icon, ia) && !formOf(icon, ib));
  g.Frames(1);
}

void Join(Game& g, int a, int b, SceneObject* large, SceneObject* where) {
  Engine& e = g.engine();
  SceneObject* ia = IconOf(e, a);
  SceneObject* ib = IconOf(e, b);
  ASSERT_TRUE(ia && ib);
  HoldAll(g, ia, ib);
  TapObject(*g.game, ia->Path());
  TapObject(*g.game, "Canvas/bar/itemabout");
  if (large && !large->IsShown()) {
    for (const auto& pic : e.FindObject("canvas_itemabout")->children())
      if (pic->Find<UIImage>() && pic->name().size() > 2 && pic->name().substr(pic->name().size() - 2) == "_b") pic->Hide();
    large->Show();
  }
  TapObject(*g.game, ib->Path());
  auto p = e.ScreenPointOf(*where);
  ASSERT_TRUE(p) << where->Path() << " is not on screen";
  ASSERT_EQ(e.HitTest(p->x, p->y), where) << where->Path() << " would not take the tap";
  TapObject(*g.game, where->Path());
  g.Frames(2);
}

// The same hold, the close-up shut, and a tap on `b` in the bar with `a` selected (or with
// nothing selected).
void TapInBar(Game& g, int a, int b, bool aSelected = true) {
  Engine& e = g.engine();
  SceneObject* ia = IconOf(e, a);
  SceneObject* ib = IconOf(e, b);
  ASSERT_TRUE(ia && ib);
  HoldAll(g, ia, ib);
  if (aSelected) TapObject(*g.game, ia->Path());
  TapObject(*g.game, ib->Path());
  g.Frames(2);
}

// Hotspots on close-ups that use no second item, so join nothing.
const std::set<std::string> kOneWay = {
    "Room9 canvas_itemabout/book1_b/open_book1/ring",  // the ring taken out of the opened book
};

TEST(EveryRoom, TwoItemsJoinInEitherOrderWithTheSameOutcome) {
  for (const std::string& room : Rooms()) {
    SCOPED_TRACE(room);
    Game probe(room);
    // Every hotspot on a close-up that uses an item is a join; each has its other way: a
    // JoinOtherWay, or the same join on the other item's close-up.
    std::set<std::string> reversed;
    std::multimap<std::string, std::string> joins;  // component type -> hotspot
    for (SceneObject* o : ObjectsWith(probe.engine(), [](SceneObject& o) { return o.Find<JoinOtherWay>() != nullptr; }))
      reversed.insert(o->Find<JoinOtherWay>()->join->Path());
    for (SceneObject* o : ObjectsWith(probe.engine(), [](SceneObject& o) {
           return o.Path().rfind("canvas_itemabout/", 0) == 0;
         }))
      for (const auto& c : o->components())
        if (c->type().rfind("Use_", 0) == 0) joins.emplace(std::string(c->type()), o->Path());
    for (auto& [type, path] : joins) {
      const bool noSecondItem = kOneWay.count(std::string(room) + " " + path) > 0;
      EXPECT_TRUE(reversed.count(path) || joins.count(type) > 1 || kOneWay.count(std::string(room) + " " + path))
          << path << " (" << type << ") joins in one order only";
      // It says what it takes, so that selecting that item keeps its close-up open.
      EXPECT_TRUE(noSecondItem || probe.engine().FindObject(path)->Find<JoinTakes>()) << path << " has no JoinTakes";
    }

    for (SceneObject* o : ObjectsWith(probe.engine(), [](SceneObject& o) { return o.Find<JoinOtherWay>() != nullptr; })) {
      const JoinOtherWay& other = *o->Find<JoinOtherWay>();
      SCOPED_TRACE(other.join->Path());
      Game forward(room), backward(room);
      Join(forward, other.shown_with, other.takes, forward.engine().FindObject(other.other->Path()),
           forward.engine().FindObject(other.join->Path()));
      Join(backward, other.takes, other.shown_with, nullptr, backward.engine().FindObject(o->Path()));
      EXPECT_FALSE(IsSelected(forward.engine(), other.takes)) << "the join did not take";
      EXPECT_EQ(Outcome(backward.engine()), Outcome(forward.engine()));
      // From the bar: either item selected, a tap on the other makes the same join.
      for (auto [held, tapped] : {std::pair{other.takes, other.shown_with}, std::pair{other.shown_with, other.takes}}) {
        SCOPED_TRACE("from the bar, " + std::to_string(held) + " selected, " + std::to_string(tapped) + " tapped");
        Game bar(room);
        TapInBar(bar, held, tapped);
        EXPECT_EQ(Outcome(bar.engine()), Outcome(forward.engine()));
      }
    }

    // Items that do not join: a tap in the bar selects the tapped one, and nothing else changes.
    std::vector<SceneObject*> icons = ObjectsWith(probe.engine(), [](SceneObject& o) { return o.Find<Item>() != nullptr; });
    const int held = icons[0]->Find<Item>()->itemnumber;
    for (SceneObject* icon : icons) {
      if (icon->parent() == icons[0]->parent()) continue;  // the same item, or another form of it
      const int tapped = icon->Find<Item>()->itemnumber;
      Game bar(room), alone(room);
      TapInBar(bar, held, tapped);
      if (bar.engine().FindObject("canvas_itemabout")->IsShown()) continue;  // the two joined
      SCOPED_TRACE(std::to_string(held) + " selected, " + std::to_string(tapped) + " tapped");
      TapInBar(alone, held, tapped, false);
      EXPECT_EQ(Outcome(bar.engine()), Outcome(alone.engine()));
    }
  }
}

// Where a picture draws within its box, in pixels of a box w x h: the bounds of what is not
// (nearly) transparent. Empty when the picture cannot be drawn.
struct Drawn {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool ok = false;
  // Touching the box's edge: the drawing runs on past it and is cut there.
  bool Cut(int w, int h) const { return left <= 0 || top <= 0 || right >= w || bottom >= h; }
  float CentreX() const { return (left + right) / 2.0f; }
  float CentreY() const { return (top + bottom) / 2.0f; }
};

Drawn DrawnBounds(const Picture& picture, int w, int h) {
  static std::map<std::string, Drawn> cache;
  std::string key = picture.file + " " + std::to_string(w) + "x" + std::to_string(h);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::string text = ReadFile(AssetRoot() + "/art/" + picture.file);
  sdl::Raster r = sdl::Rasterise(std::vector<char>(text.begin(), text.end()), true, w, h);
  Drawn d;
  if (r) {
    d = Drawn{r.width, r.height, 0, 0, true};
    for (int y = 0; y < r.height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(r.pixels) + y * r.pitch);
      for (int x = 0; x < r.width; ++x) {
        if ((row[x] >> 24) < 24) continue;
        d.left = std::min(d.left, x);
        d.top = std::min(d.top, y);
        d.right = std::max(d.right, x + 1);
        d.bottom = std::max(d.bottom, y + 1);
      }
    }
  }
  return cache[key] = d;
}

std::string Describe(const Drawn& d) {
  return "drawn from (" + std::to_string(d.left) + ", " + std::to_string(d.top) + ") to (" + std::to_string(d.right) +
         ", " + std::to_string(d.bottom) + ")";
}

// A child's box lies inside its parent's (reference pixels, both unturned).
bool Inside(const SceneObject& child, const SceneObject& parent) {
  return std::abs(child.position.x) + child.size.x / 2 <= parent.size.x / 2 + 0.5f &&
         std::abs(child.position.y) + child.size.y / 2 <= parent.size.y / 2 + 0.5f;
}

// The faults of the pictures as drawn: "<room> <object>: <fault>" -> the numbers.
using Faults = std::map<std::string, std::string>;

void CheckDrawn(Faults& faults, const std::string& room, const SceneObject& o, bool centred) {
  const Picture& picture = o.Find<UIImage>()->picture;
  int w = static_cast<int>(o.size.x), h = static_cast<int>(o.size.y);
  Drawn d = DrawnBounds(picture, w, h);
  std::string key = room + " " + o.Path() + ": ";
  std::string numbers = picture.file + " " + Describe(d) + " in " + std::to_string(w) + " x " + std::to_string(h);
  if (!d.ok) faults[key + "not drawn"] = picture.file;
  if (!d.ok) return;
  if (d.Cut(w, h)) faults[key + "cut at its edge"] = numbers;
  // Centred: what it draws stands in the middle of its place, a twentieth either way.
  if (centred && (std::abs(d.CentreX() - w / 2.0f) > w / 20.0f || std::abs(d.CentreY() - h / 2.0f) > h / 20.0f))
    faults[key + "off centre"] = numbers;
}

Faults PictureFaults() {
  Faults faults;
  for (const std::string& room : Rooms()) {
    Game g(room);
    for (SceneObject* icon : ObjectsWith(g.engine(), [](SceneObject& o) { return o.Find<Item>() != nullptr; })) {
      if (!Inside(*icon, *icon->parent())) faults[std::string(room) + " " + icon->Path() + ": outside its slot"] = "";
      CheckDrawn(faults, room, *icon, false);
    }
    SceneObject* panelCanvas = g.engine().FindObject("canvas_itemabout");
    SceneObject* panel = g.engine().FindObject("canvas_itemabout/panel");
    if (!panelCanvas || !panel) {
      faults[std::string(room) + ": no close-up panel"] = "";
      continue;
    }
    for (const auto& child : panelCanvas->children()) {
      const UIImage* image = child->Find<UIImage>();
      const std::string& name = child->name();
      if (!image || image->picture.empty() || name.size() < 3 || name.compare(name.size() - 2, 2, "_b") != 0) continue;
      Vec2 offset = child->position - panel->position;
      if (std::abs(offset.x) + child->size.x / 2 > panel->size.x / 2 ||
          std::abs(offset.y) + child->size.y / 2 > panel->size.y / 2)
        faults[std::string(room) + " " + child->Path() + ": reaches past the panel"] = "";
      CheckDrawn(faults, room, *child, true);
    }
  }
  return faults;
}

// Faults the rooms' pictures have now, each to be mended in its room's art; a mended one
// must leave this list, and no new one may come.
const std::set<std::string> kKnownPictureFaults = {
#include "every_room_picture_faults.inc"
};

TEST(EveryRoom, EveryIconLiesWithinItsSlotAndEveryCloseUpWithinThePanelCentredAndUncut) {
  Faults faults = PictureFaults();
  for (auto& [fault, numbers] : faults)
    EXPECT_TRUE(kKnownPictureFaults.count(fault)) << fault << " (" << numbers << ")";
  for (const std::string& known : kKnownPictureFaults)
    EXPECT_TRUE(faults.count(known)) << known << ": mended, so it leaves the list of known faults";
}

// --- at every step of a room's walkthrough ------------------------------------------------

// A box in world units.
struct Box {
  float l, b, r, t;
  bool Overlaps(const Box& o) const { return l < o.r && o.l < r && b < o.t && o.b < t; }
  bool Holds(Vec2 p) const { return p.x >= l && p.x <= r && p.y >= b && p.y <= t; }
};

Box BoxAround(Vec2 centre, Vec2 size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
}

// Where a world target takes taps, unturned (the rooms' targets are not turned).
std::optional<Box> TapArea(const SceneObject& o) {
  if (auto* box = o.Find<BoxCollider2D>(); box && box->enabled) {
    Vec2 size = box->size.x > 0 ? box->size : o.size;
    return BoxAround(o.WorldPosition() + box->offset, size);
  }
  if (auto* circle = o.Find<CircleCollider2D>(); circle && circle->enabled) {
    float r = circle->radius > 0 ? circle->radius : std::min(o.size.x, o.size.y) / 2;
    return BoxAround(o.WorldPosition() + circle->offset, {2 * r, 2 * r});
  }
  return std::nullopt;
}

// What a world object's own sprite draws, in world units; none without a picture.
std::optional<Box> DrawnArea(const SceneObject& o) {
  auto* sprite = o.Find<Sprite>();
  if (!sprite || sprite->picture.empty() || sprite->tint.a <= 0.01f) return std::nullopt;
  constexpr float kPixelsPerUnit = 50;
  int w = std::max(1, static_cast<int>(o.size.x * kPixelsPerUnit)), h = std::max(1, static_cast<int>(o.size.y * kPixelsPerUnit));
  Drawn d = DrawnBounds(sprite->picture, w, h);
  if (!d.ok || d.right <= d.left) return std::nullopt;
  Vec2 c = o.WorldPosition();
  float l = c.x - o.size.x / 2, t = c.y + o.size.y / 2;
  return Box{l + d.left / kPixelsPerUnit, t - d.bottom / kPixelsPerUnit, l + d.right / kPixelsPerUnit,
             t - d.top / kPixelsPerUnit};
}

bool CanvasOfObject(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    if (p->Find<Canvas>()) return true;
  return false;
}

bool IsArrow(const SceneObject& o) { return o.Path().rfind("move/", 0) == 0 && o.Find<CircleCollider2D>(); }

// The faults of the view on screen now: an arrow over a target or its drawing, and a
// target whose tap area misses what its own sprite draws.
void CheckView(Engine& e, const std::string& where, Faults& faults) {
  std::vector<SceneObject*> targets = ObjectsWith(e, [&](SceneObject& o) {
    return o.IsShown() && TapArea(o) && e.ScreenPointOf(o) && !CanvasOfObject(o);
  });
  for (SceneObject* t : targets) {
    if (IsArrow(*t)) continue;
    Box area = *TapArea(*t);
    // Over its own drawing: the middle of what it draws takes its taps.
    if (auto drawn = DrawnArea(*t); drawn && !area.Holds({(drawn->l + drawn->r) / 2, (drawn->b + drawn->t) / 2}))
      faults[t->Path() + ": takes taps off its drawing"] = where;
    for (SceneObject* a : targets) {
      if (!IsArrow(*a)) continue;
      Box arrow = *TapArea(*a);
      auto drawn = DrawnArea(*t);
      if (arrow.Overlaps(area) || (drawn && arrow.Overlaps(*drawn)))
        faults[a->Path() + " covers " + t->Path()] = where;
    }
  }
}

Faults WalkthroughFaults(const std::string& room) {
  std::map<std::string, int> progress;
  for (int r : PlayOrder()) {
    if (room == "Room" + std::to_string(r)) break;
    progress[ClearKeyOf(r)] = 1;
  }
  Game g("RoomSelect", "en", progress);
  std::ifstream script(AssetRoot() + "/walkthroughs/" + room + ".txt");
  Faults faults;
  std::string line;
  for (int n = 1; std::getline(script, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    g.Run(line);
    if (g.engine().sceneName() == room) CheckView(g.engine(), "after line " + std::to_string(n) + ": " + line, faults);
  }
  return faults;
}

TEST(EveryRoom, AtEveryStepTargetsTakeTapsOnTheirDrawingAndNoArrowCoversOne) {
  for (const std::string& room : Rooms())
    for (auto& [fault, where] : WalkthroughFaults(room)) ADD_FAILURE() << room << " " << fault << " (first " << where << ")";
}

// --- every tap answers ---------------------------------------------------------------------

std::uint64_t FrameNow(Engine& e) {
  FrameSignature s;
  e.Draw(s);
  return s.value();
}

// A tap answers when the frame it is handled in looks otherwise than the frame before it:
// the game's own rule, which gives a tap that changed nothing on screen its ring.
bool Answers(Game& g, SceneObject& target) {
  auto p = g.engine().ScreenPointOf(target);
  if (!p || g.engine().HitTest(p->x, p->y) != &target) return true;  // another takes the tap
  const std::uint64_t before = FrameNow(g.engine());
  g.game->Tap(p->x, p->y);
  g.game->Frame();
  return FrameNow(g.engine()) != before;
}

// The targets on screen in the world (not on a canvas): what a player can tap in the view.
std::vector<SceneObject*> TargetsInView(Engine& e) {
  return ObjectsWith(e, [&](SceneObject& o) { return o.IsShown() && TapArea(o) && e.ScreenPointOf(o) && !CanvasOfObject(o); });
}

// The room played from its start by tapping these targets in turn.
std::unique_ptr<Game> Played(const std::string& room, const std::vector<std::string>& taps) {
  auto g = std::make_unique<Game>(room);
  for (const std::string& path : taps) TapObject(*g->game, path);
  return g;
}

// The views a room opens on before anything in it is solved, each with the taps that reach it
// from the first: the arrows, and the things that take the player closer.
std::vector<std::vector<std::string>> ViewsOf(const std::string& room) {
  auto cameraAt = [](Engine& e) {
    SceneObject* camera = e.FindObject("Main Camera");
    return camera ? std::pair{camera->position.x, camera->position.y} : std::pair{0.f, 0.f};
  };
  std::vector<std::vector<std::string>> views = {{}};
  std::set<std::pair<float, float>> seen = {cameraAt(Played(room, {})->engine())};
  for (size_t k = 0; k < views.size(); ++k) {
    auto g = Played(room, views[k]);
    for (SceneObject* t : TargetsInView(g->engine())) {
      std::vector<std::string> taps = views[k];
      taps.push_back(t->Path());
      if (seen.insert(cameraAt(Played(room, taps)->engine())).second) views.push_back(taps);
    }
  }
  return views;
}

// Targets that have nothing to say yet, each to be given its answer in its room; an answered
// one must leave this list, and no new one may come.
const std::set<std::string> kKnownSilentTargets = {
#include "every_room_silent_targets.inc"
};

TEST(EveryRoom, EveryTargetInEveryViewAnswersATap) {
  std::map<std::string, std::string> silent;  // "<room> <target>" -> the taps that reach its view
  for (const std::string& room : Rooms())
    for (const auto& view : ViewsOf(room)) {
      auto seen = Played(room, view);
      for (SceneObject* t : TargetsInView(seen->engine())) {
        auto g = Played(room, view);
        SceneObject* same = g->engine().FindObject(t->Path());
        if (same && !Answers(*g, *same)) {
          std::string taps;
          for (const std::string& p : view) taps += (taps.empty() ? "" : ", ") + p;
          silent.emplace(room + " " + t->Path(), taps.empty() ? "the first view" : "after " + taps);
        }
      }
    }
  for (auto& [target, where] : silent)
    EXPECT_TRUE(kKnownSilentTargets.count(target)) << target << ": a tap changes nothing on screen (" << where << ")";
  for (const std::string& known : kKnownSilentTargets)
    EXPECT_TRUE(silent.count(known)) << known << ": answers now, so it leaves the list of silent targets";
}

}  // namespace
}  // namespace escape::test

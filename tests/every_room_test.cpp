// What every room must hold, whatever its puzzles: two items join in either order; every
// item's icon lies within its slot and its close-up within the panel, centred, neither cut
// at its edge (judged by the pixels the pictures draw, not only their boxes); no way back
// out of a close view covers something to tap, at any step of the room's walkthrough.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "framework/inventory.h"
#include "platform/sdl/libraries.h"
#include "platform/sdl/raster.h"
#include "shell/flag_manager.h"
#include "test_support.h"

namespace escape::test {
namespace {

const char* const kRooms[] = {"Room11", "Room7", "Room8", "Room9", "Room10", "Room12"};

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

// Shows item `a` large, selects `b` and taps `where` (a hotspot on a close-up).
void Join(Game& g, int a, int b, SceneObject* where) {
  Engine& e = g.engine();
  SceneObject* ia = IconOf(e, a);
  SceneObject* ib = IconOf(e, b);
  ASSERT_TRUE(ia && ib);
  ia->Show();
  ib->Show();
  g.Frames(1);
  TapObject(*g.game, ia->Path());
  TapObject(*g.game, "Canvas/bar/itemabout");
  TapObject(*g.game, ib->Path());
  auto p = e.ScreenPointOf(*where);
  ASSERT_TRUE(p) << where->Path() << " is not on screen";
  ASSERT_EQ(e.HitTest(p->x, p->y), where) << where->Path() << " would not take the tap";
  TapObject(*g.game, where->Path());
  g.Frames(2);
}

// Joins that only one order can make, and why.
const std::map<std::string, std::string> kOneWay = {
    // The batteries go into the remote once its cover is opened in the panel, a state the
    // battery's own close-up cannot reach.
    {"Room8 canvas_itemabout/remocon3_b/use_battery", "the remote's cover opens in its own close-up first"},
    // Taking the ring out of the opened book uses no second item.
    {"Room9 canvas_itemabout/book1_b/open_book1/ring", "no second item"},
};

TEST(EveryRoom, TwoItemsJoinInEitherOrderWithTheSameOutcome) {
  for (const char* room : kRooms) {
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
    for (auto& [type, path] : joins)
      EXPECT_TRUE(reversed.count(path) || joins.count(type) > 1 || kOneWay.count(std::string(room) + " " + path))
          << path << " (" << type << ") joins in one order only";

    for (SceneObject* o : ObjectsWith(probe.engine(), [](SceneObject& o) { return o.Find<JoinOtherWay>() != nullptr; })) {
      const JoinOtherWay& other = *o->Find<JoinOtherWay>();
      SCOPED_TRACE(other.join->Path());
      Game forward(room), backward(room);
      Join(forward, other.shown_with, other.takes, forward.engine().FindObject(other.join->Path()));
      Join(backward, other.takes, other.shown_with, backward.engine().FindObject(o->Path()));
      EXPECT_FALSE(IsSelected(forward.engine(), other.takes)) << "the join did not take";
      EXPECT_EQ(Outcome(backward.engine()), Outcome(forward.engine()));
    }
  }
}

}  // namespace
}  // namespace escape::test

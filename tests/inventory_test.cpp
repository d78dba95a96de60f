// The inventory bar: selection, pick-ups, uses, item changes and the slot rule of every
// room's bar.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "app/component_types.h"
#include "framework/slot_rule.h"
#include "shell/flag_manager.h"
#include "framework/inventory.h"
#include "test_support.h"

namespace escape {
namespace {

// Wires a component's object fields by name, through its own field list.
class Wire : public FieldVisitor {
 public:
  explicit Wire(std::map<std::string, SceneObject*> targets) : targets_(std::move(targets)) {}
  void Visit(std::string_view name, FieldSlot slot, Presence) override {
    auto it = targets_.find(std::string(name));
    if (it == targets_.end()) return;
    if (auto** ref = std::get_if<ComponentRefBase*>(&slot)) (*ref)->Bind(it->second);
    if (auto** obj = std::get_if<SceneObject**>(&slot)) **obj = it->second;
  }

 private:
  std::map<std::string, SceneObject*> targets_;
};

struct BarTable {
  const char* manager;
  int slots;
  std::map<int, std::set<int>> lights;  // slot -> the items that light it; slots not listed are never tinted
};

// Each room's bar, written out slot by slot.
const BarTable kBars[] = {
    {"BgManager7", 9, {{1, {1, 2}}, {2, {3}}, {3, {4}}, {4, {5}}, {5, {6}}, {6, {7}}, {7, {8}}, {8, {9}}, {9, {10}}}},
    {"BgManager8", 9, {{1, {1, 2}}, {2, {3}}, {3, {4, 5}}, {4, {6}}, {5, {7}}, {6, {8, 9, 10}}, {7, {11}}}},
    {"BgManager9", 9, {{1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}, {5, {5}}, {6, {6}}, {7, {7}}, {8, {8}}, {9, {9, 10}}}},
    {"BgManager10", 9, {{1, {1}}, {2, {3}}, {3, {4}}, {4, {2, 5}}, {5, {6}}, {6, {7, 8}}, {7, {9}}, {8, {10}}, {9, {11}}}},
    {"BgManager11", 8, {{1, {1}}, {2, {2}}, {3, {3}}, {4, {4, 5}}, {5, {6}}, {6, {7}}, {7, {8}}, {8, {9}}}},
    {"BgManager12", 8, {{1, {1}}, {2, {2}}, {3, {3, 4, 5}}, {4, {6, 7}}, {5, {8}}, {6, {9}}, {7, {10, 11}}, {8, {12, 13}}}},
};

TEST(SlotRule, EveryRoomsBarLightsExactlyTheSlotsOfTheSelectedItem) {
  const Color sceneColour{0.2f, 0.4f, 0.6f, 1};
  for (const BarTable& bar : kBars) {
    SCOPED_TRACE(bar.manager);
    HeadlessDevice device;
    PreferenceStore prefs;
    Engine engine(Platform{nullptr, nullptr, &device, nullptr}, GameComponents(), test::FixtureRoot(), prefs);
    SceneObject& holder = engine.CreateObject("bar");
    std::map<std::string, SceneObject*> slots;
    std::vector<UIImage*> images;
    for (int i = 1; i <= bar.slots; ++i) {
      SceneObject& s = holder.AddChild("bg" + std::to_string(i));
      images.push_back(&s.Add<UIImage>());
      images.back()->tint = sceneColour;
      slots["bg" + std::to_string(i)] = &s;
    }
    std::string_view stored;
    auto manager = GameComponents().Make(bar.manager, &stored);
    ASSERT_NE(manager, nullptr);
    Wire wire(slots);
    manager->Fields(wire);
    holder.Attach(std::move(manager), stored);
    auto& flags = Flags(engine);

    for (int k = 0; k <= 14; ++k) {  // 0: nothing selected
      SCOPED_TRACE("item " + std::to_string(k));
      FlagManager::Instance(engine).ResetFlags();
      if (k > 0) flags[k] = true;
      engine.Step(1.0 / 60);
      for (int i = 1; i <= bar.slots; ++i) {
        auto row = bar.lights.find(i);
        Color want = row == bar.lights.end() ? sceneColour
                     : row->second.count(k)  ? SlotRule::kLit
                                             : SlotRule::kDim;
        EXPECT_EQ(images[i - 1]->tint, want) << "bg" << i;
      }
    }
  }
}

TEST(Inventory, TheTestRoomPlaysThroughOnScreenTaps) {
  auto game = test::StartGame("TestRoom");
  ScriptResult r = RunScriptFile(test::FixtureRoot() + "/scripts/test_room.txt", *game);
  ASSERT_TRUE(r.ok) << r.message;
  // Every reaction played its effect: four pick-ups, the use, the change.
  const std::vector<std::string> want = {"music.wav", "pick.wav", "pick.wav", "use.wav", "pick.wav", "change.wav"};
  EXPECT_EQ(game->audio.played, want);
  // The spent key stays in the bar, dimmed and deaf to taps.
  auto* key = game->engine().FindObject("Canvas/bar/skey")->Find<UIImage>();
  EXPECT_TRUE(key->object().IsShown());
  EXPECT_FALSE(key->takesTaps);
  EXPECT_EQ(key->tint, (Color{1, 1, 1, 0.5f}));
  // The driver took the second part's slot, and it is lit.
  EXPECT_EQ(game->engine().FindObject("Canvas/bar/bg4")->Find<UIImage>()->tint, SlotRule::kLit);
  EXPECT_EQ(game->engine().FindObject("Canvas/bar/bg1")->Find<UIImage>()->tint, SlotRule::kDim);
}

TEST(Inventory, APickUpLeavesTheSelectionAsItWas) {
  auto game = test::StartGame("TestRoom");
  test::TapObject(*game, "Room/get_skey");
  test::TapObject(*game, "Canvas/bar/skey");
  test::TapObject(*game, "Room/get_knob");
  EXPECT_TRUE(IsSelected(game->engine(), 1));
  EXPECT_FALSE(IsSelected(game->engine(), 2));
}

// A found item swells in its slot and settles back to its own size.
TEST(Inventory, AFoundItemSwellsInItsSlotAndSettles) {
  test::Game g("Room11");
  SceneObject* bit = g.engine().FindObject("Canvas/bar/bg4/driver2");
  const Vec2 rest = bit->size;
  g.Run("tap move/main/left\ntap move/left/left\ntap view_picture/get_driver2");
  g.Frames(1);
  EXPECT_GT(bit->size.x, rest.x);
  g.Run("wait 0.3");
  EXPECT_EQ(bit->size.x, rest.x);
  EXPECT_EQ(bit->size.y, rest.y);
}

// A finger on a slot's frame, beside its icon, taps the item it holds; an empty slot selects
// nothing.
TEST(Inventory, ASlotsFrameTapsTheItemItHolds) {
  test::Game g("Room11");
  Engine& e = g.engine();
  SceneObject* slot = e.FindObject("Canvas/bar/bg4");
  const int bit = e.FindObject("Canvas/bar/bg4/driver2")->Find<Item>()->itemnumber;
  e.Press(*slot);
  EXPECT_FALSE(IsSelected(e, bit)) << "not found yet";
  g.Run("tap move/main/left\ntap move/left/left\ntap view_picture/get_driver2");
  e.Press(*slot);
  EXPECT_TRUE(IsSelected(e, bit));
  e.Press(*slot);
  EXPECT_FALSE(IsSelected(e, bit)) << "a second tap puts it down, as on the icon";
}

// The bar fills from the left in the order items are found, whatever their slot numbers;
// a spent item keeps its place, dimmed, with its mark of done.
TEST(BarOrder, SlotsFillFromTheLeftInTheOrderItemsAreFound) {
  test::Game g("Room11");
  auto x = [&](const char* slot) { return g.engine().FindObject(std::string("Canvas/bar/") + slot)->position.x; };
  const float first = std::min({x("bg1"), x("bg2"), x("bg3"), x("bg4")});
  EXPECT_EQ(x("bg1"), first);  // before anything is found, in slot order
  // The bit (fourth slot) before the handle (third).
  g.Run("tap move/main/left\ntap move/left/left\ntap view_picture/get_driver2");
  EXPECT_EQ(x("bg4"), first);
  EXPECT_LT(x("bg4"), x("bg1"));
  g.Run("tap move/picture/right\ntap view_left/get_driver1");
  EXPECT_GT(x("bg3"), x("bg4"));
  EXPECT_LT(x("bg3"), x("bg1"));
  EXPECT_FALSE(g.Shown("Canvas/bar/bg3/driver1/done"));
  // Joined, the handle is spent: it stays where it stood, with its mark.
  g.Run("tap Canvas/bar/bg4/driver2\ntap Canvas/bar/itemabout\ntap Canvas/bar/bg3/driver1\n"
        "tap canvas_itemabout/driver2_b/join");
  EXPECT_TRUE(g.Shown("Canvas/bar/bg3/driver1/done"));
  EXPECT_FALSE(g.Shown("Canvas/bar/bg4/driver/done"));
  EXPECT_EQ(x("bg4"), first);
  EXPECT_LT(x("bg3"), x("bg1"));
}

// Whatever the order of icon taps and item changes, at most one item is selected.
TEST(Inventory, AtMostOneItemIsSelectedAfterAnySequenceOfIconTapsAndChanges) {
  auto game = test::StartGame("TestRoom");
  for (const char* pick : {"Room/get_skey", "Room/get_knob", "Room/get_driver1", "Room/get_driver2"})
    test::TapObject(*game, pick);
  const std::vector<std::string> targets = {"Canvas/bar/skey", "Canvas/bar/knob", "Canvas/bar/driver1",
                                            "Canvas/bar/driver2", "Canvas/bar/driver", "Room/bench"};
  std::mt19937 rng(7);
  Engine& e = game->engine();
  for (int i = 0; i < 500; ++i) {
    SceneObject* o = e.FindObject(targets[rng() % targets.size()]);
    if (auto p = e.ScreenPointOf(*o); p && e.HitTest(p->x, p->y) == o) {
      game->Tap(p->x, p->y);
      game->Frame();
    }
    auto& flags = Flags(e);
    ASSERT_LE(std::count(flags.begin(), flags.end(), true), 1) << "after step " << i;
  }
}

}  // namespace
}  // namespace escape

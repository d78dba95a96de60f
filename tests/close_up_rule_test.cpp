// The close-up rule of every room, checked against each room's table: for every item
// number, which close-up a tap shows, whether the panel opens and the arrows hide.

#include <set>

#include "framework/views.h"
#include "rooms/room10/item_about.h"
#include "rooms/room11/item_about.h"
#include "rooms/room12/item_about.h"
#include "rooms/room7/item_about.h"
#include "rooms/room8/item_about.h"
#include "rooms/room9/item_about.h"
#include "shell/flag_manager.h"
#include "test_support.h"

namespace escape::test {
namespace {

struct Member {
  std::string name;
  std::function<CloseUpRule&(SceneObject&)> add;
  std::vector<std::string> fields;  // declaration order, canvas_itemabout and move excluded
  std::map<int, std::string> rows;  // item number -> the close-up it shows (ItemAbout8's batteries apart)
  std::vector<std::string> alwaysHidden;
};

template <class T>
std::function<CloseUpRule&(SceneObject&)> Adder() {
  return [](SceneObject& o) -> CloseUpRule& { return o.Add<T>(); };
}

std::vector<Member> Members() {
  return {
      {"ItemAbout7", Adder<ItemAbout7>(),
       {"makimono1_b", "makimono2_b", "skey_b", "scissors_b", "rope_b", "flower3_b", "flower4_b", "flower5_b",
        "flower6_b", "key_b"},
       {{1, "makimono1_b"}, {2, "makimono2_b"}, {3, "skey_b"}, {4, "scissors_b"}, {5, "rope_b"}, {6, "flower3_b"},
        {7, "flower4_b"}, {8, "flower5_b"}, {9, "flower6_b"}, {10, "key_b"}},
       {}},
      {"ItemAbout8", Adder<ItemAbout8>(),
       {"battery1", "battery2", "battery1_b", "battery2_b", "skey_b", "remocon1_b", "remocon2_b", "remocon3_b",
        "remocon4_b", "water_b", "lever_b", "plant1_b", "plant2_b", "plant3_b", "cardkey_b"},
       {{3, "skey_b"}, {4, "remocon1_b"}, {5, "remocon1_b"}, {6, "water_b"}, {7, "lever_b"}, {8, "plant1_b"},
        {9, "plant2_b"}, {10, "plant3_b"}, {11, "cardkey_b"}},
       {"remocon2_b", "remocon3_b", "remocon4_b"}},
      {"ItemAbout9", Adder<ItemAbout9>(),
       {"skey1_b", "skey2_b", "lamp_b", "rod_b", "book1_b", "book2_b", "book3_b", "ring1_b", "ring2_b", "ring3_b",
        "memo1_b", "memo2_b"},
       {{1, "skey1_b"}, {2, "skey2_b"}, {3, "lamp_b"}, {4, "rod_b"}, {5, "book1_b"}, {6, "ring1_b"}, {7, "ring2_b"},
        {8, "ring3_b"}, {9, "memo1_b"}, {10, "memo2_b"}},
       {"book2_b", "book3_b"}},
      {"ItemAbout10", Adder<ItemAbout10>(),
       {"rope_b", "rope_magnet_b", "cork_b", "hummer_b", "magnet_b", "memo_b", "gun1_b", "gun2_b", "gun_cork1_b",
        "gun_cork2_b", "skey_b", "driver_b", "key_b"},
       {{1, "rope_b"}, {2, "rope_magnet_b"}, {3, "cork_b"}, {4, "hummer_b"}, {5, "magnet_b"}, {6, "memo_b"},
        {7, "gun1_b"}, {8, "gun_cork1_b"}, {9, "skey_b"}, {10, "driver_b"}, {11, "key_b"}},
       {"gun2_b", "gun_cork2_b"}},
      {"ItemAbout11", Adder<ItemAbout11>(),
       {"skey_b", "knob_b", "driver1_b", "driver2_b", "driver_b", "memo_b", "scope_b", "moai_b", "key_b"},
       {{1, "skey_b"}, {2, "knob_b"}, {3, "driver1_b"}, {4, "driver2_b"}, {5, "driver_b"}, {6, "memo_b"},
        {7, "scope_b"}, {8, "moai_b"}, {9, "key_b"}},
       {}},
      {"ItemAbout12", Adder<ItemAbout12>(),
       {"skey_a_b", "skey_b_b", "memo_a1_b", "memo_a2_b", "memo_a3_b", "paper_a_b", "paper_b_b", "remocon_b",
        "eraser_b", "memo_b1_b", "memo_b2_b", "cup1_b", "cup2_b"},
       {{1, "skey_a_b"}, {2, "skey_b_b"}, {3, "memo_a1_b"}, {4, "memo_a2_b"}, {5, "memo_a3_b"}, {6, "paper_a_b"},
        {7, "paper_b_b"}, {8, "remocon_b"}, {9, "eraser_b"}, {10, "memo_b1_b"}, {11, "memo_b2_b"}, {12, "cup1_b"},
        {13, "cup2_b"}},
       {}},
  };
}

// Wires a member's object fields by name and notes their order, as the scene loader does.
class Wiring : public FieldVisitor {
 public:
  explicit Wiring(std::map<std::string, SceneObject*>& objects) : objects_(objects) {}
  void Visit(std::string_view name, FieldSlot slot, Presence) override {
    order.emplace_back(name);
    if (auto* o = std::get_if<SceneObject**>(&slot)) **o = objects_.at(std::string(name));
  }
  std::vector<std::string> order;

 private:
  std::map<std::string, SceneObject*>& objects_;
};

// A member on an object of its own, every field wired to an object of the field's name.
struct Bench {
  explicit Bench(Game& g, const Member& m) {
    SceneObject& root = g.engine().CreateObject(m.name);
    std::vector<std::string> names = m.fields;
    names.push_back("canvas_itemabout");
    names.push_back("move");
    for (auto& n : names) objects[n] = &root.AddChild(n);
    rule = &m.add(root);
    Wiring w(objects);
    rule->Fields(w);
    order = w.order;
  }
  // Every close-up shown (as if left open from before), the panel closed, the arrows shown.
  void Prime() {
    for (auto& [n, o] : objects) o->Show();
    objects["canvas_itemabout"]->Hide();
  }
  std::map<std::string, SceneObject*> objects;
  CloseUpRule* rule;
  std::vector<std::string> order;
};

bool IsPicture(const std::string& field) { return field.size() > 2 && field.ends_with("_b"); }

TEST(CloseUpRule, EveryMemberFollowsItsTable) {
  Game g("Here", "en", {}, FixtureAssets("flow"));
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    Bench b(g, m);
    std::vector<std::string> expectedOrder = {"canvas_itemabout"};
    expectedOrder.insert(expectedOrder.end(), m.fields.begin(), m.fields.end());
    expectedOrder.push_back("move");
    EXPECT_EQ(b.order, expectedOrder);

    for (int k = 0; k <= 14; ++k) {
      if (m.name == "ItemAbout8" && (k == 1 || k == 2)) continue;  // the battery row, below
      SCOPED_TRACE("item " + std::to_string(k));
      FlagManager::Instance(g.engine()).ResetFlags();
      Flags(g.engine())[k] = true;
      b.Prime();
      b.rule->OnTap();
      auto row = m.rows.find(k);
      bool opens = row != m.rows.end();
      for (auto& f : m.fields) {
        if (!IsPicture(f)) continue;
        bool shouldShow = opens && f == row->second;
        EXPECT_EQ(b.objects[f]->IsShown(), shouldShow) << f;
      }
      // With no listed item selected the panel and the arrows stay as they were.
      EXPECT_EQ(b.objects["canvas_itemabout"]->IsShown(), opens);
      EXPECT_EQ(b.objects["move"]->IsShown(), !opens);
    }
  }
}

// ItemAbout8's first row: either battery selected shows the picture of each battery whose
// icon is in the bar, and opens the panel even when neither icon is.
struct BatteryCase {
  int selected;
  bool icon1, icon2;
  bool pic1, pic2, opens;
};

void PrintTo(const BatteryCase& c, std::ostream* os) {
  *os << "item" << c.selected << (c.icon1 ? "+battery1" : "") << (c.icon2 ? "+battery2" : "");
}

class ItemAbout8Batteries : public ::testing::TestWithParam<BatteryCase> {};

TEST_P(ItemAbout8Batteries, PicturesFollowTheIconsInTheBar) {
  const BatteryCase& c = GetParam();
  Game g("Here", "en", {}, FixtureAssets("flow"));
  Member m = Members()[1];
  Bench b(g, m);
  b.Prime();
  SetShown(b.objects["battery1"], c.icon1);
  SetShown(b.objects["battery2"], c.icon2);
  if (c.selected) Flags(g.engine())[c.selected] = true;
  b.rule->OnTap();
  EXPECT_EQ(b.objects["battery1_b"]->IsShown(), c.pic1);
  EXPECT_EQ(b.objects["battery2_b"]->IsShown(), c.pic2);
  EXPECT_EQ(b.objects["canvas_itemabout"]->IsShown(), c.opens);
  EXPECT_EQ(b.objects["move"]->IsShown(), !c.opens);
  // The other rows go on as usual, and the room's battery icons are left as they were.
  auto row = m.rows.find(c.selected);
  for (auto& f : m.fields) {
    if (IsPicture(f) && f != "battery1_b" && f != "battery2_b") {
      EXPECT_EQ(b.objects[f]->IsShown(), row != m.rows.end() && row->second == f) << f;
    }
  }
  EXPECT_EQ(b.objects["battery1"]->IsShown(), c.icon1);
  EXPECT_EQ(b.objects["battery2"]->IsShown(), c.icon2);
}

INSTANTIATE_TEST_SUITE_P(Rows, ItemAbout8Batteries,
                         ::testing::Values(BatteryCase{1, true, false, true, false, true},
                                           BatteryCase{2, true, false, true, false, true},
                                           BatteryCase{1, false, true, false, true, true},
                                           BatteryCase{2, true, true, true, true, true},
                                           BatteryCase{1, false, false, false, false, true},
                                           BatteryCase{0, true, true, false, false, false},
                                           BatteryCase{3, true, true, false, false, true}));

// With the panel open, selecting another item in the bar shows that item, unless the item
// shown joins with it: then the panel stays, so that the join can be made.
TEST(CloseUpRule, AnOpenCloseUpFollowsTheSelectionButForAJoin) {
  Game g("Room8");
  for (const char* icon : {"bg1/battery1", "bg2/skey", "bg3/remocon", "bg4/water", "bg6/plant1"})
    g.engine().FindObject(std::string("Canvas/bar/") + icon)->Show();
  g.Frames(1);
  g.Run("tap Canvas/bar/bg1/battery1\ntap Canvas/bar/itemabout\nexpect shown canvas_itemabout/battery1_b");
  // The battery goes into the remote: selecting the remote keeps the battery shown.
  g.Run("tap Canvas/bar/bg3/remocon\nexpect shown canvas_itemabout/battery1_b\nexpect hidden canvas_itemabout/remocon1_b");
  g.Run("tap Canvas/bar/bg2/skey\nexpect shown canvas_itemabout/skey_b\nexpect hidden canvas_itemabout/battery1_b");
  // The plant shown large takes the water: selecting the water keeps the plant, and joins.
  g.Run("tap Canvas/bar/bg6/plant1\nexpect shown canvas_itemabout/plant1_b\nexpect hidden canvas_itemabout/skey_b");
  g.Run("tap Canvas/bar/bg4/water\nexpect shown canvas_itemabout/plant1_b\nexpect hidden canvas_itemabout/water_b");
  g.Run("tap canvas_itemabout/plant1_b/use_water\nexpect shown canvas_itemabout/plant2_b");
}

}  // namespace
}  // namespace escape::test


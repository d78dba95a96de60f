#pragma once
// The components of the kit's own fixture room (tests/fixtures/kitroom/room90.py): what a
// new room writes beyond its description, its drawings and the puzzles of its own. Each is
// the shared rule with the room's table, or a few lines on the lock kit.

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "platform/registry.h"
#include "shell/audio.h"
#include "tests/fixtures/kitroom/description.h"

namespace escape {

class BgManager90 : public SlotRule {
 public:
  static constexpr std::string_view kType = "BgManager90";
  BgManager90() : SlotRule(room90::kSlotCount, room90::kSlotTable) {}
};

class ItemAbout90 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout90";
  ItemAbout90() : CloseUpRule(room90::kCloseUpFields, room90::kCloseUpRows) {}
};

// Two buttons pressed in the memo's order open the lock and use the memo up.
class Panel_lock_r90 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_lock_r90";
  int number = 0;
  int oknumber1 = 0;
  int oknumber2 = 0;
  Ref<Panel_lock_r90> Number;
  SceneObject* pressed = nullptr;
  Ref<UIImage> memo;
  SceneObject* move_open = nullptr;
  Sound se1;
  Sound se2;
  void Fields(FieldVisitor& f) override {
    f.Field("number", number);
    f.Field("oknumber1", oknumber1);
    f.Field("oknumber2", oknumber2);
    f.Field("Number", Number);
    f.Field("pressed", pressed);
    f.Field("memo", memo);
    f.Field("move_open", move_open);
    f.Field("se1", se1);
    f.Field("se2", se2);
  }
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open() {
    co_await PressFlash(se1, pressed);
    if (!AdvanceOrder(Number.get(), {oknumber1, oknumber2}, room90::kOrderLength)) co_return;
    SpendItem(memo.get(), room90::kMemo);
    PlaySE(se2);
    Show(move_open);
    object().Destroy();
  }
};

inline void RegisterRoom90(ComponentRegistry& r) {
  r.Register<BgManager90>();
  r.Register<ItemAbout90>();
  r.Register<Panel_lock_r90>();
}

}  // namespace escape

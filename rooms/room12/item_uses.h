#pragma once
// Room 12's hotspots that take a selected item; each says what it did (`told`), since the
// change it makes may be small or elsewhere:
//   Use_remocon_r12  wakes the air conditioner, whose flap opens on the coffee sticker;
//   Use_eraser_r12   rubs the scribble off memo a (on its close-up), leaving memo a3;
//   Use_paper_r12    puts the blank paper in the printer's tray;
//   Use_cup1_r12     sets the mug in the running coffee machine, which fills it;
//   Use_skey_r12     unlocks one drawer of cabinet b, or rattles it without its key.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Use_remocon_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Use_remocon_r12";
  Ref<UIImage> remocon;
  SceneObject* aircon_anime = nullptr;
  SceneObject* main_aircon = nullptr;
  SceneObject* move_aircon_mark = nullptr;
  Ref<Notice> told;
  Sound se1;

  void Fields(FieldVisitor& f) override {
    f.Field("remocon", remocon);
    f.Field("aircon_anime", aircon_anime);
    f.Field("main_aircon", main_aircon);
    f.Field("move_aircon_mark", move_aircon_mark);
    f.Optional("told", told);
    f.Field("se1", se1);
  }
  void OnTap() override;
};

class Use_eraser_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Use_eraser_r12";
  Ref<UIImage> eraser;
  SceneObject* memo_a2 = nullptr;
  SceneObject* memo_a2_b = nullptr;
  SceneObject* memo_a3 = nullptr;
  SceneObject* memo_a3_b = nullptr;
  Sound se1;

  void Fields(FieldVisitor& f) override {
    f.Field("eraser", eraser);
    f.Field("memo_a2", memo_a2);
    f.Field("memo_a2_b", memo_a2_b);
    f.Field("memo_a3", memo_a3);
    f.Field("memo_a3_b", memo_a3_b);
    f.Field("se1", se1);
  }
  void OnTap() override;
};

class Use_paper_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Use_paper_r12";
  Ref<UIImage> paper_a;
  SceneObject* printer_tray2 = nullptr;
  Ref<Notice> told;
  Sound se1;

  void Fields(FieldVisitor& f) override {
    f.Field("paper_a", paper_a);
    f.Field("printer_tray2", printer_tray2);
    f.Optional("told", told);
    f.Field("se1", se1);
  }
  void OnTap() override;
};

// Hidden until the machine starts. The coffee runs for a while into the mug; the hotspot
// goes once it has, leaving the full mug to be picked up.
class Use_cup1_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Use_cup1_r12";
  Ref<UIImage> cup1;
  SceneObject* coffee_cup1 = nullptr;
  SceneObject* coffee_cup2 = nullptr;
  SceneObject* door3 = nullptr;
  SceneObject* main_coffee = nullptr;
  Sound se1;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(use()); }

 private:
  Sequence use();
};

class Use_skey_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Use_skey_r12";
  int flag = 0;  // the item number of this lock's key
  Ref<UIImage> skey;
  SceneObject* cabinet_b12 = nullptr;  // the rattle, shown a moment
  SceneObject* move_cabinet_b_ab = nullptr;
  Ref<Notice> told;
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

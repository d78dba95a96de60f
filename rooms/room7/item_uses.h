#pragma once
// Room 7's hotspots that take a selected item, each used once and then gone:
//   Use_skey_r7      unlocks the low cupboard; without the small key it only rattles;
//   Use_scissors_r7  cuts the rope that binds the box, and the rope comes to the bar; the
//                    view steps in to the box's buttons, now in reach;
//   Use_rope_r7      tied to the upper cupboard's ring, pulls it open.

#include "platform/builtins.h"

namespace escape {

class Use_skey_r7 : public Component {
 public:
  static constexpr std::string_view kType = "Use_skey_r7";
  SceneObject* shelf_b2 = nullptr;  // the rattle
  SceneObject* move_shelfb_open = nullptr;
  Ref<UIImage> skey;
  Sound boxclose;
  Sound boxkey;
  SceneObject* said = nullptr;  // optional: the line that tells the cupboard came open
  float seconds = 2.5f;         // how long that line stays, unless a tap takes it down first

  void Fields(FieldVisitor& f) override {
    f.Field("shelf_b2", shelf_b2);
    f.Field("move_shelfb_open", move_shelfb_open);
    f.Field("skey", skey);
    f.Field("boxclose", boxclose);
    f.Field("boxkey", boxkey);
    f.Optional("said", said);
    f.Optional("seconds", seconds);
  }
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

class Use_scissors_r7 : public Component {
 public:
  static constexpr std::string_view kType = "Use_scissors_r7";
  Ref<UIImage> scissors;
  SceneObject* rope = nullptr;  // the rope's icon
  SceneObject* table2 = nullptr;
  SceneObject* main_ubox = nullptr;
  SceneObject* move_table_open = nullptr;
  Sound cut;
  Sound itemget;
  SceneObject* maincamera = nullptr;  // optional, with `buttons`: the view steps in to them
  SceneObject* buttons = nullptr;     // the view of the box's buttons
  SceneObject* said = nullptr;        // optional: the line that tells the rope was cut and kept

  void Fields(FieldVisitor& f) override {
    f.Optional("maincamera", maincamera);
    f.Optional("buttons", buttons);
    f.Optional("said", said);
    f.Field("scissors", scissors);
    f.Field("rope", rope);
    f.Field("table2", table2);
    f.Field("main_ubox", main_ubox);
    f.Field("move_table_open", move_table_open);
    f.Field("cut", cut);
    f.Field("itemget", itemget);
  }
  void OnTap() override { StartSequence(cutrope()); }

 private:
  Sequence cutrope();
};

class Use_rope_r7 : public Component {
 public:
  static constexpr std::string_view kType = "Use_rope_r7";
  Ref<UIImage> rope;
  SceneObject* move_shelfc_l = nullptr;
  SceneObject* move_shelfc_lopen = nullptr;
  SceneObject* shelf_c2 = nullptr;
  SceneObject* shelf_c_l2 = nullptr;
  SceneObject* shelf2 = nullptr;
  SceneObject* main_rope = nullptr;
  Sound swish;
  SceneObject* said = nullptr;  // optional: the line that tells the rope hauled the door open
  float seconds = 2.5f;         // how long that line stays, unless a tap takes it down first

  void Fields(FieldVisitor& f) override {
    f.Field("rope", rope);
    f.Field("move_shelfc_l", move_shelfc_l);
    f.Field("move_shelfc_lopen", move_shelfc_lopen);
    f.Field("shelf_c2", shelf_c2);
    f.Field("shelf_c_l2", shelf_c_l2);
    f.Field("shelf2", shelf2);
    f.Field("main_rope", main_rope);
    f.Field("swish", swish);
    f.Optional("said", said);
    f.Optional("seconds", seconds);
  }
  void OnTap() override;
};

}  // namespace escape

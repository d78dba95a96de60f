#pragma once
// Room 8's hotspots that take a selected item:
//   Use_skey_r8      the small key opens the picture's padlock;
//   Use_water_r8     the water, on the bulb shown large, makes it sprout;
//   Use_plant2_r8    the sprout, planted in the pot, flowers after a while;
//   Use_battery_r8   both batteries go into the opened remote;
//   Use_remocon_r8   the remote with batteries switches the television on (again and again);
//   Use_lever_r8     the lever, in box a's socket, pushes out the drawer.
// All but the television's go once they have been used.

#include "platform/builtins.h"

namespace escape {

class Use_skey_r8 : public Component {
 public:
  static constexpr std::string_view kType = "Use_skey_r8";
  Ref<UIImage> skey;
  SceneObject* move_lock_open = nullptr;
  SceneObject* move_pict_open = nullptr;
  SceneObject* move_pict_lock = nullptr;
  Sound se;
  SceneObject* opened = nullptr;  // optional: the line said as the padlock gives

  void Fields(FieldVisitor& f) override {
    f.Field("skey", skey);
    f.Field("move_lock_open", move_lock_open);
    f.Field("move_pict_open", move_pict_open);
    f.Field("move_pict_lock", move_pict_lock);
    f.Field("se", se);
    f.Optional("opened", opened);
  }
  void OnTap() override;
};

class Use_water_r8 : public Component {
 public:
  static constexpr std::string_view kType = "Use_water_r8";
  Ref<UIImage> water;
  SceneObject* plant1 = nullptr;
  SceneObject* plant1_b = nullptr;
  SceneObject* plant2 = nullptr;
  SceneObject* plant2_b = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override {
    f.Field("water", water);
    f.Field("plant1", plant1);
    f.Field("plant1_b", plant1_b);
    f.Field("plant2", plant2);
    f.Field("plant2_b", plant2_b);
    f.Field("se", se);
  }
  void OnTap() override;
};

class Use_plant2_r8 : public Component {
 public:
  static constexpr std::string_view kType = "Use_plant2_r8";
  Ref<UIImage> plant2;
  SceneObject* get_plant3 = nullptr;
  SceneObject* main2 = nullptr;
  SceneObject* main3 = nullptr;
  SceneObject* budding = nullptr;  // halfway: a stem with a closed bud, so the wait shows progress
  Sound se;
  SceneObject* growing = nullptr;   // optional: the line said as it starts to grow
  SceneObject* flowered = nullptr;  // optional: the line said as it flowers

  void Fields(FieldVisitor& f) override {
    f.Field("plant2", plant2);
    f.Field("get_plant3", get_plant3);
    f.Field("main2", main2);
    f.Field("main3", main3);
    f.Optional("budding", budding);
    f.Field("se", se);
    f.Optional("growing", growing);
    f.Optional("flowered", flowered);
  }
  void OnTap() override { StartSequence(use_item()); }

 private:
  Sequence use_item();
};

class Use_battery_r8 : public Component {
 public:
  static constexpr std::string_view kType = "Use_battery_r8";
  Ref<UIImage> battery1;
  Ref<UIImage> battery2;
  SceneObject* remocon3_b = nullptr;
  SceneObject* remocon4_b = nullptr;
  SceneObject* remocon = nullptr;
  SceneObject* remocon_battery = nullptr;
  SceneObject* change_remocon1 = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override {
    f.Field("battery1", battery1);
    f.Field("battery2", battery2);
    f.Field("remocon3_b", remocon3_b);
    f.Field("remocon4_b", remocon4_b);
    f.Field("remocon", remocon);
    f.Field("remocon_battery", remocon_battery);
    f.Field("change_remocon1", change_remocon1);
    f.Field("se", se);
  }
  void OnTap() override;
};

class Use_remocon_r8 : public Component {
 public:
  static constexpr std::string_view kType = "Use_remocon_r8";
  SceneObject* tv_screen = nullptr;

  void Fields(FieldVisitor& f) override { f.Field("tv_screen", tv_screen); }
  void OnTap() override;
};

class Use_lever_r8 : public Component {
 public:
  static constexpr std::string_view kType = "Use_lever_r8";
  Ref<UIImage> lever;
  SceneObject* box_a_open1 = nullptr;
  SceneObject* box_a_open2 = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override {
    f.Field("lever", lever);
    f.Field("box_a_open1", box_a_open1);
    f.Field("box_a_open2", box_a_open2);
    f.Field("se", se);
  }
  void OnTap() override;
};

}  // namespace escape

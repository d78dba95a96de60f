#pragma once
// Room 11's hotspots that take a selected item, each used once and then gone:
//   Use_driver12_r11  joins the screwdriver's handle and bit into the driver;
//   Use_driver_r11    unscrews the cover of the switch box;
//   Use_knob_r11      fits the knob on the bare switch, still at OFF: turned, it opens the
//                     hatch beside it;
//   Use_skey_r11      unlocks cabinet b.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Use_skey_r11 : public Component {
 public:
  static constexpr std::string_view kType = "Use_skey_r11";
  Ref<UIImage> skey;
  SceneObject* move_cabinet_b_open = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override {
    f.Field("skey", skey);
    f.Field("move_cabinet_b_open", move_cabinet_b_open);
    f.Field("se", se);
  }
  void OnTap() override;
};

class Use_knob_r11 : public Component {
 public:
  static constexpr std::string_view kType = "Use_knob_r11";
  Ref<UIImage> knob;
  SceneObject* switch2 = nullptr;  // the bare switch
  SceneObject* fitted = nullptr;   // the switch with its knob on, at OFF
  Sound se;
  Ref<Notice> fitted_line;  // optional: said as the knob goes on

  void Fields(FieldVisitor& f) override {
    f.Field("knob", knob);
    f.Field("switch2", switch2);
    f.Field("fitted", fitted);
    f.Field("se", se);
    f.Optional("fitted_line", fitted_line);
  }
  void OnTap() override;
};

// The scene puts one on each part's close-up: with the handle shown large, select the bit
// and tap the handle (flag 4), or the other way round (flag 3).
class Use_driver12_r11 : public Component {
 public:
  static constexpr std::string_view kType = "Use_driver12_r11";
  int flag = 0;
  Ref<UIImage> driver1;
  Ref<UIImage> driver2;
  Ref<UIImage> driver;
  SceneObject* driver1_b = nullptr;
  SceneObject* driver2_b = nullptr;
  SceneObject* driver_b = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override {
    f.Field("flag", flag);
    f.Field("driver1", driver1);
    f.Field("driver2", driver2);
    f.Field("driver", driver);
    f.Field("driver1_b", driver1_b);
    f.Field("driver2_b", driver2_b);
    f.Field("driver_b", driver_b);
    f.Field("se", se);
  }
  void OnTap() override;
};

class Use_driver_r11 : public Component {
 public:
  static constexpr std::string_view kType = "Use_driver_r11";
  Ref<UIImage> driver;
  SceneObject* switch2 = nullptr;
  SceneObject* door2 = nullptr;
  SceneObject* main_switch = nullptr;
  Sound se;
  Ref<Notice> opened;  // optional: said as the cover comes off

  void Fields(FieldVisitor& f) override {
    f.Field("driver", driver);
    f.Field("switch2", switch2);
    f.Field("door2", door2);
    f.Field("main_switch", main_switch);
    f.Field("se", se);
    f.Optional("opened", opened);
  }
  void OnTap() override;
};

}  // namespace escape

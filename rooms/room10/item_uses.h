#pragma once
// Room 10's hotspots that take a selected item, each used once and then gone:
//   Use_gun_cork_r10  the loaded gun shot at the toolbox on top of the tall shelf;
//   Use_skey_r10      the small key in the toolbox's padlock;
//   Use_driver_r10    the screwdriver on box c's four screws;
//   Use_magnet_r10    the magnet set on box c's plate. It opens the box when the wheels
//                     already read the letters; else it stays, and a wheel opens the box.

#include "platform/builtins.h"
#include "rooms/room10/box_c.h"
#include "shell/notices.h"

namespace escape {

class Use_gun_cork_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Use_gun_cork_r10";
  Ref<UIImage> gun_cork;
  SceneObject* toolbox_anime = nullptr;
  SceneObject* main_toolbox = nullptr;
  SceneObject* move_toolbox_up = nullptr;
  SceneObject* move_toolbox = nullptr;
  Ref<Notice> told;  // says where the toolbox went, as the shelf top stands empty
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(use()); }

 private:
  Sequence use();
};

class Use_skey_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Use_skey_r10";
  Ref<UIImage> skey;
  SceneObject* move_toolbox_open = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override {
    f.Field("skey", skey);
    f.Field("move_toolbox_open", move_toolbox_open);
    f.Field("se", se);
  }
  void OnTap() override;
};

class Use_driver_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Use_driver_r10";
  Ref<UIImage> driver;
  SceneObject* maincamera = nullptr;
  SceneObject* move_box_c_screw = nullptr;
  SceneObject* move_box_c_panel = nullptr;
  SceneObject* main_box_c1 = nullptr;
  Ref<Notice> told;  // the four screws coming out, said as the panel shows
  Sound se;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(use()); }

 private:
  Sequence use();
};

class Use_magnet_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Use_magnet_r10";
  Ref<UIImage> magnet;
  SceneObject* main_box_c1 = nullptr;
  SceneObject* main_box_c2 = nullptr;
  BoxCOpening box;
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

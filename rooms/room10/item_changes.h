#pragma once
// Room 10's items that turn into others inside the bar, each once:
//   Use_rope_r10         the rope tied to the magnet (on the magnet's close-up);
//   Use_rope_magnet_r10  the magnet on its rope let down the floor's hole: it brings up the
//                        small key and comes off the rope, the magnet alone again;
//   Use_cork_r10         the cork pushed into the gun's muzzle (on the gun's close-up).
// An icon shown this way keeps its tint and taps and is not selected until tapped.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Use_rope_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Use_rope_r10";
  Ref<UIImage> magnet;
  Ref<UIImage> rope;
  Ref<UIImage> rope_magnet;
  SceneObject* magnet_b = nullptr;
  SceneObject* rope_magnet_b = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override {
    f.Field("magnet", magnet);
    f.Field("rope", rope);
    f.Field("rope_magnet", rope_magnet);
    f.Field("magnet_b", magnet_b);
    f.Field("rope_magnet_b", rope_magnet_b);
    f.Field("se", se);
  }
  void OnTap() override;
};

class Use_rope_magnet_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Use_rope_magnet_r10";
  Ref<UIImage> rope_magnet;
  Ref<UIImage> magnet;
  SceneObject* skey = nullptr;
  SceneObject* effect = nullptr;
  Ref<Notice> told;  // says the rope stayed down there, as the bar shows the magnet alone
  Sound se;

  void Fields(FieldVisitor& f) override {
    f.Field("rope_magnet", rope_magnet);
    f.Field("magnet", magnet);
    f.Field("skey", skey);
    f.Field("effect", effect);
    f.Field("told", told);
    f.Field("se", se);
  }
  void OnTap() override;
};

class Use_cork_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Use_cork_r10";
  Ref<UIImage> cork;
  Ref<UIImage> gun;
  Ref<UIImage> gun_cork;
  SceneObject* gun2_b = nullptr;
  SceneObject* gun_cork2_b = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override {
    f.Field("cork", cork);
    f.Field("gun", gun);
    f.Field("gun_cork", gun_cork);
    f.Field("gun2_b", gun2_b);
    f.Field("gun_cork2_b", gun_cork2_b);
    f.Field("se", se);
  }
  void OnTap() override;
};

}  // namespace escape

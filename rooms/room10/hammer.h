#pragma once
// The hammer is used twice: it breaks open the crate (box a) and the cracked floorboard, in
// either order. Each use records itself only by what it shows (box_ab2 for the crate, floor2
// for the floor); the later use finds the other's mark shown and spends the hammer, the
// earlier one only puts it down (clears the selection). The crate's mark comes after its
// blows, so the crate looks again once they end, in case the floor was done meanwhile.

#include "platform/builtins.h"

namespace escape {

class Use_hummer1_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Use_hummer1_r10";
  Ref<UIImage> hummer;
  SceneObject* move_box_a_open = nullptr;
  SceneObject* box_ab2 = nullptr;
  SceneObject* floor2 = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(use()); }

 private:
  Sequence use();
};

class Use_hummer2_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Use_hummer2_r10";
  Ref<UIImage> hummer;
  SceneObject* effect = nullptr;
  SceneObject* box_ab2 = nullptr;
  SceneObject* floor2 = nullptr;
  SceneObject* use_rope_magnet = nullptr;
  SceneObject* main_floor = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override;
  void OnTap() override;
};

}  // namespace escape

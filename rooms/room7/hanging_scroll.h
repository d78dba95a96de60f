#pragma once
// The hanging scroll in the alcove. Rolled up at first: a tap lets it down (Open_kakeziku).
// It has four frames, places a to d, top to bottom; each takes one flower panel
// (Set_flowerpanel) and gives it back when the set panel is tapped (Get_flowerpanel). With
// every panel in its place the scroll swings open onto the key.
//
// The scroll keeps no count: what is set where is which pictures are shown. In each place
// the picture of panel N is that place's field tokonoma_kakeziku<N>, and the four pictures
// of the answer are named once for all four places.

#include "platform/builtins.h"

namespace escape {

class Set_flowerpanel : public Component {
 public:
  static constexpr std::string_view kType = "Set_flowerpanel";
  Ref<UIImage> flower3;
  Ref<UIImage> flower4;
  Ref<UIImage> flower5;
  Ref<UIImage> flower6;
  SceneObject* tokonoma_kakeziku3 = nullptr;
  SceneObject* tokonoma_kakeziku4 = nullptr;
  SceneObject* tokonoma_kakeziku5 = nullptr;
  SceneObject* tokonoma_kakeziku6 = nullptr;
  SceneObject* tokonoma_kakeziku6a = nullptr;
  SceneObject* tokonoma_kakeziku4b = nullptr;
  SceneObject* tokonoma_kakeziku5c = nullptr;
  SceneObject* tokonoma_kakeziku3d = nullptr;
  SceneObject* tokonoma_kakeziku_open = nullptr;
  SceneObject* get_key = nullptr;
  SceneObject* maincamera = nullptr;
  Sound kachi;
  Sound gata;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }
  // Whether the four pictures of the answer are all shown.
  bool Solved() const;

 private:
  Sequence open();
};

class Get_flowerpanel : public Component {
 public:
  static constexpr std::string_view kType = "Get_flowerpanel";
  Ref<UIImage> flower;
  SceneObject* set_flower = nullptr;
  Sound kachi;

  void Fields(FieldVisitor& f) override {
    f.Field("flower", flower);
    f.Field("set_flower", set_flower);
    f.Field("kachi", kachi);
  }
  void OnTap() override;
};

// Shows the alcove as the room now stands: the scroll let down, open with the key behind
// it, or open with the key taken; and the way to the scroll that fits. Then it goes.
class Open_kakeziku : public Component {
 public:
  static constexpr std::string_view kType = "Open_kakeziku";
  SceneObject* key = nullptr;
  SceneObject* tokonoma_kakeziku_open = nullptr;
  SceneObject* tokonoma2 = nullptr;
  SceneObject* tokonoma2_key1 = nullptr;
  SceneObject* tokonoma2_key2 = nullptr;
  SceneObject* move_tokonoma_kakeziku = nullptr;
  SceneObject* move_tokonoma_kakeziku_open = nullptr;
  Sound swish;

  void Fields(FieldVisitor& f) override;
  void OnTap() override;
};

}  // namespace escape

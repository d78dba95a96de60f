#pragma once
// Buttons that open and close the title screen's panels (options, how-to, confirmations).

#include "platform/builtins.h"

namespace escape {

class Open_option : public Component {
 public:
  static constexpr std::string_view kType = "Open_option";
  SceneObject* canvas_option = nullptr;
  void Fields(FieldVisitor& f) override { f.Field("canvas_option", canvas_option); }
  void OnTap() override { Show(canvas_option); }
};

class Close_option : public Component {
 public:
  static constexpr std::string_view kType = "Close_option";
  SceneObject* canvas5 = nullptr;
  void Fields(FieldVisitor& f) override { f.Field("canvas5", canvas5); }
  void OnTap() override { Hide(canvas5); }
};

// Shows `obje` when `state` is true, hides it otherwise, whatever it was before. A panel
// that offers a way out of the scene (a room's "Leave the room?") does not open while the
// scene is already on its way to another: one choice leads to one scene.
class Set_active : public Component {
 public:
  static constexpr std::string_view kType = "Set_active";
  SceneObject* obje = nullptr;
  bool state = false;
  void Fields(FieldVisitor& f) override {
    f.Field("obje", obje);
    f.Field("state", state);
  }
  void OnTap() override;
};

}  // namespace escape

#pragma once
// Texts in Japanese or English, after the device language. Both versions of every text are
// hidden in the scene data; these components only ever show the matching one.

#include "platform/builtins.h"

namespace escape {

// True when the device is set to Japanese ("ja", or a regional form such as "ja-JP").
bool DeviceIsJapanese(const Engine& engine);

// The title screen's three texts and the labels of its four main buttons.
class Language : public Component {
 public:
  static constexpr std::string_view kType = "Language";
  SceneObject* text1jp = nullptr;
  SceneObject* text1en = nullptr;
  SceneObject* text2jp = nullptr;
  SceneObject* text2en = nullptr;
  SceneObject* text3jp = nullptr;
  SceneObject* text3en = nullptr;
  SceneObject* start_text_en = nullptr;
  SceneObject* howto_text_en = nullptr;
  SceneObject* option_text_en = nullptr;
  SceneObject* walkthrough_text_en = nullptr;
  SceneObject* start_text_jp = nullptr;
  SceneObject* howto_text_jp = nullptr;
  SceneObject* option_text_jp = nullptr;
  SceneObject* walkthrough_text_jp = nullptr;
  void Fields(FieldVisitor& f) override;
  void Start() override;
};

// Two more texts; a scene carries as many of these as it has pairs of texts.
class Language2 : public Component {
 public:
  static constexpr std::string_view kType = "Language2";
  SceneObject* english1 = nullptr;
  SceneObject* japanese1 = nullptr;
  SceneObject* english2 = nullptr;
  SceneObject* japanese2 = nullptr;
  void Fields(FieldVisitor& f) override;
  void Start() override;
};

}  // namespace escape

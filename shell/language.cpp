/*
 * Shows the texts that match the device language, once, when a scene's components start. Both
 * classes ask the same function, so their texts agree. Nothing here hides a text, so the other
 * language has to be hidden beforehand.
 */
#include "shell/language.h"

#include "platform/engine.h"

namespace escape {

bool DeviceIsJapanese(const Engine& engine) {
  DeviceServices* device = engine.device();
  // With no device services the answer is no, which leads to the English texts.
  if (!device) return false;
  // The prefixes include the separator, so "ja_JP" matches but a longer code such as "jav" does
  // not.
  std::string code = device->SystemLanguage();
  // Only the language matters, not the region a device may append.
  return code == "ja" || code.rfind("ja-", 0) == 0 || code.rfind("ja_", 0) == 0;
}

void Language::Fields(FieldVisitor& f) {
  f.Field("text1jp", text1jp);
  f.Field("text1en", text1en);
  f.Field("text2jp", text2jp);
  f.Field("text2en", text2en);
  f.Field("text3jp", text3jp);
  f.Field("text3en", text3en);
  f.Field("start_text_en", start_text_en);
  f.Field("howto_text_en", howto_text_en);
  f.Field("option_text_en", option_text_en);
  f.Field("walkthrough_text_en", walkthrough_text_en);
  f.Field("start_text_jp", start_text_jp);
  f.Field("howto_text_jp", howto_text_jp);
  f.Field("option_text_jp", option_text_jp);
  f.Field("walkthrough_text_jp", walkthrough_text_jp);
}

// The two lists mirror each other: a text added to only one of them would be missing in the other
// language.
void Language::Start() {
  if (DeviceIsJapanese(engine())) {
    for (SceneObject* o : {text1jp, text2jp, text3jp, start_text_jp, howto_text_jp, option_text_jp,
                           walkthrough_text_jp})
      Show(o);
  } else {
    for (SceneObject* o : {text1en, text2en, text3en, start_text_en, howto_text_en, option_text_en,
                           walkthrough_text_en})
      Show(o);
  }
}

void Language2::Fields(FieldVisitor& f) {
  f.Field("english1", english1);
  f.Field("japanese1", japanese1);
  f.Field("english2", english2);
  f.Field("japanese2", japanese2);
}

void Language2::Start() {
  if (DeviceIsJapanese(engine())) {
    Show(japanese1);
    Show(japanese2);
  } else {
    Show(english1);
    Show(english2);
  }
}

}  // namespace escape

#pragma once
// The print button on the unlocked terminal's screen. A printing shows its progress on the
// printing screen for two seconds, then looks for paper in the tray: with paper the printer
// opens on the printed page, without it the screen says "Error" and the button is ready
// again. The messages are in English whatever the language, as a printer's are.

#include "platform/builtins.h"

namespace escape {

class Use_printer_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Use_printer_r12";
  SceneObject* pc3 = nullptr;
  Ref<Text> pc_text;
  SceneObject* printer1 = nullptr;
  SceneObject* printer_open1 = nullptr;
  SceneObject* main_printer1 = nullptr;
  SceneObject* printer_tray2 = nullptr;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
  void Say(const char* message);
  void TakeTaps(bool on);
};

}  // namespace escape

#pragma once
// The radio's three channel buttons. Each steps its channel 0, 1, 2, 3, 4, 0 ... and
// shows as many level marks as its setting. Channels at 2, 3 and 4 tune the radio and a
// memo slides out of it; all three buttons go then (a button's push1 and push2 are the
// other two).

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Panel_radio_r11 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_radio_r11";

  int number = 0;  // this channel's setting, 0 to 4
  Ref<Panel_radio_r11> Number1;
  Ref<Panel_radio_r11> Number2;
  Ref<Panel_radio_r11> Number3;
  SceneObject* radio = nullptr;  // pressed picture
  SceneObject* radio_memo = nullptr;
  SceneObject* push1 = nullptr;
  SceneObject* push2 = nullptr;
  SceneObject* radio_1 = nullptr;
  SceneObject* radio_2 = nullptr;
  SceneObject* radio_3 = nullptr;
  SceneObject* radio_4 = nullptr;
  SceneObject* cabinet_a_memo = nullptr;
  SceneObject* main_memo = nullptr;
  Sound se1;
  Sound se2;
  Ref<Notice> tuned;  // optional: said as the memo slides out

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
  void StepMarks();
  bool Tuned() const;
};

}  // namespace escape

#pragma once
// The room's first line: a moment after the player walks in, it says where they are and
// what they are after, so the first tap has a purpose.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Entry_line_r11 : public Component {
 public:
  static constexpr std::string_view kType = "Entry_line_r11";
  Ref<Notice> said;
  float delay = 0.5f;  // seconds after the room comes in, past its fade

  void Fields(FieldVisitor& f) override {
    f.Field("said", said);
    f.Optional("delay", delay);
  }
  void Start() override { StartSequence(say()); }

 private:
  Sequence say();
};

}  // namespace escape

#pragma once
// The room's first words, said once as the player arrives: where they are and what kind of
// room it is, before the first tap. The words are the Notice named, said as a tap on it
// would say them, so they go as any line does: on their own time or when the view moves.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Arrival_r7 : public Component {
 public:
  static constexpr std::string_view kType = "Arrival_r7";
  Ref<Notice> words;

  void Fields(FieldVisitor& f) override { f.Field("words", words); }
  void Start() override {
    if (words) words->OnTap();
  }
};

}  // namespace escape

#pragma once
// The room's first line, said as the player arrives: where they are and what they are after.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Arrival_r10 : public Component {
 public:
  static constexpr std::string_view kType = "Arrival_r10";
  Ref<Notice> told;

  void Fields(FieldVisitor& f) override { f.Field("told", told); }
  void Start() override {
    if (told) told->OnTap();
  }
};

}  // namespace escape

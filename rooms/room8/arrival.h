#pragma once
// The room's first word: as the player arrives, the line of the Notice beside this component
// is said once, as a tap on it would say it, so the room opens on a line of its story.

#include "shell/notices.h"

namespace escape {

class Arrival_r8 : public Component {
 public:
  static constexpr std::string_view kType = "Arrival_r8";
  void Start() override {
    if (Notice* line = object().Find<Notice>()) line->OnTap();
  }
};

}  // namespace escape

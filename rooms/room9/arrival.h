#pragma once
// The study's first line, said as the player steps in. The Notice on the same object shows
// it as a tap would, so the next line or the next move takes it down like any other.

#include "platform/builtins.h"

namespace escape {

class Arrival_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Arrival_r9";
  void Start() override;
};

}  // namespace escape

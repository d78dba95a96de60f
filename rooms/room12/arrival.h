#pragma once
// The room's first line: as the office comes into view, its Notice speaks once, as a tap
// would have it, so the next line a tap brings takes its place.

#include "platform/builtins.h"

namespace escape {

class Arrival_r12 : public Component {
 public:
  static constexpr std::string_view kType = "Arrival_r12";
  void Start() override;
};

}  // namespace escape

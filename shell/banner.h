#pragma once
// Asks for the banner advertisement at the top of the screen when its scene starts. The
// banner service owns the banner from then on: the game keeps no handle to it and never
// hides it. The ad unit identifier is the setting "banner_ad_unit_id".

#include "platform/builtins.h"

namespace escape {

class Show_banner : public Component {
 public:
  static constexpr std::string_view kType = "Show_banner";
  static constexpr const char* kAdUnitSetting = "banner_ad_unit_id";
  void Start() override;
};

}  // namespace escape

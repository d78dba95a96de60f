#pragma once
// Room 8's close-up hotspot. Besides plain rows it has a row for two items (the remote
// without and with batteries share remocon1_b) and, evaluated first, the battery row:
// with either battery selected, each battery's picture follows whether that battery's
// icon is in the bar, so the panel shows the batteries the player holds. It always hides
// the remote's inner pictures, so the remote's close-up starts from remocon1_b each time.

#include "framework/views.h"

namespace escape {

class ItemAbout8 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout8";
  ItemAbout8()
      : CloseUpRule({"battery1_b", "battery2_b", "skey_b", "remocon1_b", "remocon2_b", "remocon3_b",
                     "remocon4_b", "water_b", "lever_b", "plant1_b", "plant2_b", "plant3_b", "cardkey_b"},
                    {
                        {{3}, "skey_b"},
                        {{4, 5}, "remocon1_b"},
                        {{6}, "water_b"},
                        {{7}, "lever_b"},
                        {{8}, "plant1_b"},
                        {{9}, "plant2_b"},
                        {{10}, "plant3_b"},
                        {{11}, "cardkey_b"},
                    },
                    {"remocon2_b", "remocon3_b", "remocon4_b"}) {}

  SceneObject* battery1 = nullptr;
  SceneObject* battery2 = nullptr;

 protected:
  void ExtraFields(FieldVisitor& f) override {
    f.Field("battery1", battery1);
    f.Field("battery2", battery2);
  }
  void SpecialRows() override;
};

}  // namespace escape

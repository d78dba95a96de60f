#pragma once
// Room 8's close-up hotspot: the shared close-up rule with this room's rows, and one row
// of its own, evaluated first: with either battery selected, each battery's picture shows
// exactly while that battery's icon is in the bar, so the panel shows the batteries the
// player holds. The remote's inner pictures are always hidden, so its close-up starts from
// its front each time.

#include "rooms/room8/description.h"

namespace escape {

class ItemAbout8 : public CloseUpRule {
 public:
  static constexpr std::string_view kType = "ItemAbout8";
  ItemAbout8() : CloseUpRule(room8::kCloseUpFields, room8::kCloseUpRows, room8::kCloseUpInner) {}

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

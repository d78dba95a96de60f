#pragma once
// The room's first line: as soon as the room has faded in, it says where the player is and
// what they are after, so the first tap has a purpose.

#include "platform/builtins.h"
#include "shell/notices.h"

namespace escape {

class Entry_line_r11 : public Component {
 public:
  static constexpr std::string_view kType = "Entry_line_r11";
  Ref<Notice> said;

  void Fields(FieldVisitor& f) override { f.Field("said", said); }
  void Update() override;
  // Frames keep coming until the line is said, so its moment is not slept through.
  bool Animating() const override { return !told_; }

 private:
  bool told_ = false;
};

}  // namespace escape

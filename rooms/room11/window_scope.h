#pragma once
// The window: the far island is only a smudge to the naked eye. With the scope selected,
// a tap on the window looks through it (the view below). The scope stays selected.

#include "platform/builtins.h"

namespace escape {

class Move_window_scope : public Component {
 public:
  static constexpr std::string_view kType = "Move_window_scope";
  SceneObject* maincamera = nullptr;

  void Fields(FieldVisitor& f) override { f.Field("maincamera", maincamera); }
  void OnTap() override;
};

}  // namespace escape

#pragma once
// The window: the far island is only a smudge to the naked eye. With the scope selected,
// a tap on the window looks through it (the view below). The scope stays selected, so a
// wrong item's reason is said here, where the scope is told apart from it.

#include "platform/builtins.h"

namespace escape {

class Move_window_scope : public Component {
 public:
  static constexpr std::string_view kType = "Move_window_scope";
  SceneObject* maincamera = nullptr;
  SceneObject* wrong = nullptr;  // the line for another item selected

  void Fields(FieldVisitor& f) override {
    f.Field("maincamera", maincamera);
    f.Optional("wrong", wrong);
  }
  void OnTap() override;
};

}  // namespace escape

#pragma once
// Shelf c's three digit dials. A press counts its dial up one, 9 round to 0, and shows the
// digit; when the three digits are the flower tag's, shelf c opens, the dials go and the
// flower, which has told what it knew, is spent.

#include "platform/builtins.h"

namespace escape {

class Panel_num_r8 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_num_r8";
  int number = 0;  // the digit this dial shows
  Ref<Text> number_text;
  Ref<Text> number_seen;  // the same digit on the shelf's door as the bookcase shows it
  SceneObject* panel_num1 = nullptr;
  SceneObject* panel_num2 = nullptr;
  SceneObject* panel_num3 = nullptr;
  Ref<Panel_num_r8> Number1;
  Ref<Panel_num_r8> Number2;
  Ref<Panel_num_r8> Number3;
  SceneObject* move_shelf_c_panel = nullptr;
  SceneObject* move_shelf_c_open = nullptr;
  SceneObject* move_c_panel_open = nullptr;
  Sound panel;  // the press's sound
  Sound boxkey;
  Ref<UIImage> plant3;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(numberpanel()); }

 private:
  Sequence numberpanel();
  bool Solved() const;
};

}  // namespace escape

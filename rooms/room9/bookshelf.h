#pragma once
// The bookshelf's button books (cabinet a). Five pushes in the memos' order swing the
// shelf aside: both memos are used up, the view pulls back to the room, and the door
// behind the shelf appears. The books share one ordered-tap count, kept on the book that
// `Number` names.

#include "platform/builtins.h"

namespace escape {

class Panel_a_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Panel_a_r9";
  int number = 0;  // the count, on the book that Number names
  int oknumber1 = 0;
  int oknumber2 = 0;
  Ref<Panel_a_r9> Number;
  SceneObject* cabinet_a_book = nullptr;  // this book pushed in
  SceneObject* main_move = nullptr;
  SceneObject* main_lamp = nullptr;
  SceneObject* main = nullptr;
  Ref<UIImage> memo1;
  Ref<UIImage> memo2;
  SceneObject* move2 = nullptr;
  SceneObject* maincamera = nullptr;
  SceneObject* open_door_r9 = nullptr;
  Sound se1;
  Sound se2;
  // A book stays set in once pushed, until the shelf takes a whole order's worth of pushes
  // without opening: then every book springs back out, with `se3`. Seen in the books, not
  // in the count, so the shelf tells how many were pushed but never which were right.
  SceneObject* book_in = nullptr;   // this book, set in
  SceneObject* books_in = nullptr;  // the group of every book's `book_in`
  int pushes = 0;                   // pushes since the books last sprang back, on Number's book
  Sound se3;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

}  // namespace escape

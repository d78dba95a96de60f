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
  // The shelf shows the order so far: the books of a right run stay set in, and a row of
  // studs under them lights one stud per right push. A push that breaks the run springs
  // every book back out, with `se3`; the book that begins the order then stays set in.
  SceneObject* book_in = nullptr;   // this book, set in
  SceneObject* books_in = nullptr;  // the group of every book's `book_in`
  SceneObject* studs = nullptr;     // the group of the lit studs, one per place in the order
  Sound se3;
  // What a push says: this book stays in, or the run broke; `seconds` to read either.
  SceneObject* right = nullptr;
  SceneObject* wrong = nullptr;
  SceneObject* already = nullptr;  // said for a book already in that is not next: it stays put
  float seconds = 3;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
  void ShowRun(int count);
};

}  // namespace escape

#pragma once
// Room 9's hotspots that take a selected item, and the hollow book:
//   Use_lamp_r9   sets the lamp on the desk, which lights it and the note above it;
//   Use_skey1_r9  the desk drawer: rattles while locked, opens with the first small key;
//   Use_skey2_r9  the book's clasp (on its close-up), opened with the second small key;
//   Open_book_there_r9  the book where it lies: with the second small key held, taking it
//                 opens its clasp at once;
//   Use_book_r9   the ring in the open book's hollow: taking it uses the book up;
//   Use_rod_r9    the gap under the sofa: the rod fishes out a ring;
//   Use_ring_r9   the box's lid: each ring set in its socket, and the rings to turn once
//                 all three sit there.

#include "platform/builtins.h"

namespace escape {

class Use_lamp_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Use_lamp_r9";
  Ref<UIImage> lamp;
  SceneObject* main = nullptr;
  SceneObject* main_lamp = nullptr;
  SceneObject* desk_lamp2 = nullptr;
  SceneObject* desk_lamp_open2 = nullptr;
  SceneObject* desk_a1 = nullptr;
  SceneObject* desk_b1 = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override;
  void OnTap() override;
};

class Use_skey1_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Use_skey1_r9";
  Ref<UIImage> skey1;
  SceneObject* desk_shelf2 = nullptr;  // the locked drawer's rattle
  SceneObject* move_shelf_open = nullptr;
  Sound se1;
  Sound se2;

  void Fields(FieldVisitor& f) override;
  void OnTap() override { StartSequence(open()); }

 private:
  Sequence open();
};

class Use_skey2_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Use_skey2_r9";
  Ref<UIImage> skey2;
  SceneObject* open_book1 = nullptr;
  Sound se;
  // The book's icon in the bar, and its picture open: the bar shows the clasp undone too.
  Ref<UIImage> book;
  Picture book_open;

  void Fields(FieldVisitor& f) override;
  void OnTap() override;
};

// On the book's pick-up, before it is taken: the held key works the clasp there and then,
// as the close-up's clasp would.
class Open_book_there_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Open_book_there_r9";
  SceneObject* clasp = nullptr;  // the close-up's clasp, which does the opening
  SceneObject* said = nullptr;
  float seconds = 3;

  void Fields(FieldVisitor& f) override;
  void OnTap() override;
};

// Asks for no selection: it can only be reached with the book open in front of the player.
class Use_book_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Use_book_r9";
  Ref<UIImage> book;
  SceneObject* ring3 = nullptr;
  SceneObject* open_book1 = nullptr;
  SceneObject* open_book2 = nullptr;
  SceneObject* book2_b = nullptr;
  SceneObject* book3_b = nullptr;
  Sound se;

  void Fields(FieldVisitor& f) override;
  void OnTap() override;
};

class Use_rod_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Use_rod_r9";
  Ref<UIImage> rod;
  SceneObject* ring2 = nullptr;
  SceneObject* effect = nullptr;  // the glint under the sofa
  Sound se;

  void Fields(FieldVisitor& f) override;
  void OnTap() override;
};

class Use_ring_r9 : public Component {
 public:
  static constexpr std::string_view kType = "Use_ring_r9";
  Ref<UIImage> ring1;
  Ref<UIImage> ring2;
  Ref<UIImage> ring3;
  SceneObject* box1 = nullptr;
  SceneObject* box2 = nullptr;
  SceneObject* box3 = nullptr;
  SceneObject* move_box_panel = nullptr;
  Sound se;
  // Said to empty hands: what the sockets are, and, once a ring sits in one, that the rings
  // hold fast until all three are in.
  SceneObject* empty = nullptr;
  SceneObject* waiting = nullptr;
  float seconds = 3;

  void Fields(FieldVisitor& f) override;
  void OnTap() override;
};

}  // namespace escape

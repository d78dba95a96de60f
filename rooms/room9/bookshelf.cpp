#include "rooms/room9/bookshelf.h"

#include "framework/inventory.h"
#include "framework/lock_kit.h"
#include "framework/views.h"
#include "platform/engine.h"
#include "rooms/room9/description.h"
#include "shell/audio.h"

namespace escape {

namespace {
constexpr double kPushSeconds = 0.2;
constexpr double kDoorDelay = 0.5;
}  // namespace

void Panel_a_r9::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("oknumber1", oknumber1);
  f.Field("oknumber2", oknumber2);
  f.Field("Number", Number);
  f.Field("cabinet_a_book", cabinet_a_book);
  f.Field("main_move", main_move);
  f.Field("main_lamp", main_lamp);
  f.Field("main", main);
  f.Field("memo1", memo1);
  f.Field("memo2", memo2);
  f.Field("move2", move2);
  f.Field("maincamera", maincamera);
  f.Field("open_door_r9", open_door_r9);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Field("book_in", book_in);
  f.Field("books_in", books_in);
  f.Field("studs", studs);
  f.Field("se3", se3);
  f.Field("right", right);
  f.Field("wrong", wrong);
  f.Field("already", already);
  f.Field("seconds", seconds);
}

Sequence Panel_a_r9::open() {
  CameraMoveFromHere camera(maincamera);
  const int before = Number ? Number->number : 0;
  // A book set in goes no further: unless it is the next of the order again, the press
  // neither counts nor breaks the run.
  if (book_in && book_in->shownSelf() && before != oknumber1 && before != oknumber2) {
    ShowUntilNextTap(already, seconds);
    co_return;
  }
  co_await PressFlash(se1, cabinet_a_book, kPushSeconds);
  const bool opened = AdvanceOrder(Number.get(), {oknumber1, oknumber2}, room9::kBookOrderLength);
  const int count = Number ? Number->number : 0;
  const bool broken = !opened && count <= before;
  if (broken) {
    // The run is broken: the books spring back, and only a new first book stays in.
    PlaySE(se3);
    if (books_in)
      for (auto& b : books_in->children()) Hide(b.get());
  }
  if (count > 0) Show(book_in);
  ShowRun(count);
  if (!opened) {
    ShowUntilNextTap(broken ? wrong : right, seconds);
    co_return;
  }
  // The memos have told all they can: both go, held or not.
  SpendItem(memo1.get(), room9::kMemo1);
  SpendItem(memo2.get(), room9::kMemo2);
  Hide(move2);
  camera.Move(-20, -10);
  PlaySE(se2);
  Hide(main_lamp);
  Hide(main);
  Show(main_move);
  co_await Wait(kDoorDelay);
  Show(open_door_r9);
  object().Destroy();
}

void Panel_a_r9::ShowRun(int count) {
  if (!studs) return;
  int k = 0;
  for (auto& stud : studs->children()) SetShown(stud.get(), k++ < count);
}

}  // namespace escape

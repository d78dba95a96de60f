#include "rooms/room12/exit_door.h"

#include "framework/inventory.h"
#include "framework/value_steps.h"
#include "framework/views.h"
#include "platform/engine.h"
#include "rooms/room12/description.h"
#include "shell/audio.h"
#include "shell/scene_flow.h"

namespace escape {

void Panel_door_r12::Fields(FieldVisitor& f) {
  f.Field("number", number);
  f.Field("number_text", number_text);
  f.Field("Number_b", Number_b);
  f.Field("Number_r", Number_r);
  f.Field("Number_g", Number_g);
  f.Field("canvas_door_panel", canvas_door_panel);
  f.Field("paper_b", paper_b);
  f.Field("maincamera", maincamera);
  f.Field("move", move);
  f.Field("move2", move2);
  f.Field("main", main);
  f.Field("main_door", main_door);
  f.Optional("farewell", farewell);
  f.Field("set", set);
  f.Field("se1", se1);
  f.Field("se2", se2);
  f.Field("se3", se3);
}

Sequence Panel_door_r12::open() {
  PlaySE(se1);
  number = NextDigit(number);
  if (number_text) number_text->SetNumber(number);
  if (!CodeSet() || !BeginRoomExit(engine())) co_return;
  CameraMoveFromHere camera(maincamera);
  if (canvas_door_panel) canvas_door_panel->takesTaps = false;
  SpendItem(paper_b.get(), room12::kPaperB);
  Show(set);
  Hide(move);
  Hide(move2);
  co_await Wait(0.2);
  PlaySE(se2);
  // The view goes down to the door as it unlocks, and the door stands open in full light a
  // while before the fade: the way out is seen, not only heard.
  camera.Move(0, -10);
  co_await Wait(0.6);
  PlaySE(se3);
  Hide(main);
  Show(main_door);
  ShowFor(farewell, 4.0);
  co_await Wait(room12::kOpenDoorSeconds);
  // The last room has no clear key: the tail stores and saves nothing.
  RoomClearTail(engine(), 12);
}

bool Panel_door_r12::CodeSet() const {
  const auto& code = room12::kDoorCode;
  return Number_b && Number_r && Number_g && Number_b->number == code[0] && Number_r->number == code[1] &&
         Number_g->number == code[2];
}

}  // namespace escape

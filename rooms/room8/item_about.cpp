/*
 * With either battery selected, matches both battery pictures to their icons; otherwise hides both
 * and leaves canvas_itemabout and move as they are.
 */
#include "rooms/room8/item_about.h"

#include "shell/flag_manager.h"

namespace escape {

void ItemAbout8::SpecialRows() {
  SceneObject* pic1 = picture("battery1_b");
  SceneObject* pic2 = picture("battery2_b");
  if (IsSelected(engine(), room8::kBattery1) || IsSelected(engine(), room8::kBattery2)) {
    SetShown(pic1, IsShown(battery1));
    SetShown(pic2, IsShown(battery2));
    Show(canvas_itemabout);
    Hide(move);
  } else {
    Hide(pic1);
    Hide(pic2);
  }
}

}  // namespace escape

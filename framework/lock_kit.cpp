#include "framework/lock_kit.h"

#include "framework/inventory.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"

namespace escape {

Sequence PressFlash(Sound se, SceneObject* pressed, double seconds) {
  PlaySE(se);
  Show(pressed);
  co_await Wait(seconds);
  Hide(pressed);
}

Sequence Pressed_picture::flash() {
  Show(pressed);
  co_await Wait(kPressSeconds);
  Hide(pressed);
}

bool TakeSelectedItem(Component& taker, int k, UIImage* icon, const Sound& se) {
  if (!IsSelected(taker.engine(), k)) return false;
  PlaySE(se);
  SpendItem(icon, k);
  return true;
}

}  // namespace escape

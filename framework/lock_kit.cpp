#include "framework/lock_kit.h"

#include <cmath>

#include "framework/inventory.h"
#include "platform/engine.h"
#include "shell/audio.h"
#include "shell/flag_manager.h"

namespace escape {

Sequence PressFlash(Sound se, SceneObject* pressed, double seconds) {
  PlaySE(se);
  // The picture's end is its own: it comes even if the button's run is dropped meanwhile.
  ShowFor(pressed, seconds);
  co_await Wait(seconds);
}

void Pressed_picture::OnTap() {
  // To the millisecond: a float field's 0.1 is a hair over 0.1 s and would outlast the
  // press it stands beside by a frame.
  ShowFor(pressed, std::round(seconds * 1000.0) / 1000.0);
}

int FirstShown(std::span<SceneObject* const> pictures) {
  for (size_t i = 0; i < pictures.size(); ++i)
    if (IsShown(pictures[i])) return static_cast<int>(i);
  return -1;
}

bool AllShown(std::initializer_list<const SceneObject*> pictures) {
  return std::all_of(pictures.begin(), pictures.end(), [](const SceneObject* o) { return IsShown(o); });
}

bool TakeSelectedItem(Component& taker, int k, UIImage* icon, const Sound& se) {
  if (!IsSelected(taker.engine(), k)) return false;
  PlaySE(se);
  SpendItem(icon, k);
  return true;
}

}  // namespace escape

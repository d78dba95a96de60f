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

namespace {
void TintOwnPicture(Component& button, const Color& tint) {
  if (auto* sprite = button.object().Find<Sprite>()) sprite->tint = tint;
  if (auto* image = button.object().Find<UIImage>()) image->tint = tint;
}
}  // namespace

Sequence BlinkFlash(Sound se, Component& button, double seconds) {
  PlaySE(se);
  TintOwnPicture(button, {1, 1, 1, 0});
  co_await Wait(seconds);
  TintOwnPicture(button, {1, 1, 1, 1});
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

/*
 * Moves the camera when the scope is selected; otherwise shows `wrong` for 1.6 seconds if some
 * item flag is set, and does nothing if none is.
 */
#include "rooms/room11/window_scope.h"

#include <algorithm>

#include "framework/views.h"
#include "platform/engine.h"
#include "rooms/room11/description.h"
#include "shell/flag_manager.h"

namespace escape {

void Move_window_scope::OnTap() {
  if (IsSelected(engine(), room11::kScope)) {
    MoveCamera(maincamera, 0, -10);
    return;
  }
  const auto& flags = Flags(engine());
  if (std::find(flags.begin(), flags.end(), true) != flags.end()) ShowFor(wrong, 1.6);
}

}  // namespace escape

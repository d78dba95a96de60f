#include "rooms/room11/window_scope.h"

#include "framework/views.h"
#include "rooms/room11/description.h"
#include "shell/flag_manager.h"

namespace escape {

void Move_window_scope::OnTap() {
  if (IsSelected(engine(), room11::kScope)) MoveCamera(maincamera, 0, -10);
}

}  // namespace escape

#include "rooms/room11/entry_line.h"

namespace escape {

Sequence Entry_line_r11::say() {
  co_await Wait(delay);
  if (said) said->OnTap();
}

}  // namespace escape

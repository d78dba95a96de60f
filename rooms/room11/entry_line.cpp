#include "rooms/room11/entry_line.h"

#include "platform/engine.h"

namespace escape {

void Entry_line_r11::Update() {
  // Under the fade it would be half gone before it could be read.
  if (told_ || engine().fader().fading()) return;
  told_ = true;
  if (said) said->OnTap();
}

}  // namespace escape

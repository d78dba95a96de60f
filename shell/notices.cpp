#include "shell/notices.h"

#include <algorithm>

#include "platform/engine.h"
#include "shell/flag_manager.h"

namespace escape {

void Notice::OnTap() {
  if (whenNothingSelected) {
    const auto& flags = Flags(engine());
    if (std::find(flags.begin(), flags.end(), true) != flags.end()) return;
  }
  ShowFor(note, seconds);
}

Sequence Shake::shake() {
  SceneObject& o = object();
  const float rest = o.rotation;
  for (float degrees : {5.0f, -5.0f, 3.0f, -3.0f}) {
    o.rotation = rest + degrees;
    co_await Wait(0.05);
  }
  o.rotation = rest;
}

}  // namespace escape

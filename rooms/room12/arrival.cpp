/*
 * Taps the Notice on its own object once at start, if there is one.
 */
#include "rooms/room12/arrival.h"

#include "shell/notices.h"

namespace escape {

void Arrival_r12::Start() {
  if (auto* notice = object().Find<Notice>()) notice->OnTap();
}

}  // namespace escape

/*
 * Triggers the object's own Notice at start, if it has one.
 */
#include "rooms/room9/arrival.h"

#include "shell/notices.h"

namespace escape {

void Arrival_r9::Start() {
  if (auto* notice = object().Find<Notice>()) notice->OnTap();
}

}  // namespace escape

#pragma once
// The game shell's component types, registered in one place.

#include "platform/registry.h"

namespace escape {

void RegisterShell(ComponentRegistry& r);

}  // namespace escape

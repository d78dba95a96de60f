#pragma once
// The room play framework's component types, registered in one place.

#include "platform/registry.h"

namespace escape {

void RegisterFramework(ComponentRegistry& r);

}  // namespace escape

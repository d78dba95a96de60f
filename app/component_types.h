#pragma once
// The list of component types that scene files may name: the engine's own plus every
// game component. Each layer and each room registers its own (shell/register.cpp,
// framework/register.cpp, rooms/roomN/register.cpp); this list names them.

#include "platform/registry.h"

namespace escape {

const ComponentRegistry& GameComponents();

}  // namespace escape

#pragma once
// The list of component types that scene files may name: the engine's own plus every
// game component. Adding a component to the game means adding one line here.

#include "platform/registry.h"

namespace escape {

const ComponentRegistry& GameComponents();

}  // namespace escape

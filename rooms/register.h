#pragma once
// Each room registers its own component types, in its own folder (rooms/roomN/register.cpp).

#include "platform/registry.h"

namespace escape {

void RegisterRoom7(ComponentRegistry& r);
void RegisterRoom8(ComponentRegistry& r);
void RegisterRoom9(ComponentRegistry& r);
void RegisterRoom10(ComponentRegistry& r);
void RegisterRoom11(ComponentRegistry& r);
void RegisterRoom12(ComponentRegistry& r);

}  // namespace escape

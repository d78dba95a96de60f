#pragma once
// Each room registers its own component types, in its own folder (rooms/roomN/register.cpp,
// RegisterRoomN); RegisterRooms calls them for every room of rooms/rooms.txt.

#include "platform/registry.h"

namespace escape {

void RegisterRooms(ComponentRegistry& r);

}  // namespace escape

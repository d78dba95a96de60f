#pragma once
// Turns a picture file's bytes into pixels of a given size: SVG through SDL_image's
// built-in SVG reader, anything else (PNG) loaded as it is. Safe to call from any thread.

#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace escape::sdl {

bool IsSvg(const std::string& file);

// Null when the bytes are no picture SDL_image can read. An SVG comes out exactly
// width x height, stretched if its drawing has other proportions.
SurfacePtr Rasterise(const std::vector<char>& bytes, bool svg, int width, int height);

}  // namespace escape::sdl

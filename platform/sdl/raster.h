#pragma once
// Turns a picture file's bytes into pixels of a given size: SVG through SDL_image's
// built-in SVG reader, anything else (PNG) loaded as it is. Safe to call from any thread.

#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace escape::sdl {

bool IsSvg(const std::string& file);

// What pictures come out as: the layout of the window's pixels.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// An SVG file past this is refused before it is parsed; the game's largest is 8 KB.
inline constexpr size_t kMaxSvgBytes = 1 << 20;

// Null (with the reason in SDL_GetError) when the bytes are no picture SDL_image can
// read, or an SVG too large or too busy to draw at that size in good time. An SVG comes out exactly
// width x height, stretched if its drawing has other proportions; anything else at the
// size it was made.
SurfacePtr Rasterise(const std::vector<char>& bytes, bool svg, int width, int height);

}  // namespace escape::sdl

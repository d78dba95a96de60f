#pragma once
// Turns a picture file's bytes into pixels for a box on screen: SVG through SDL_image's
// built-in SVG reader, anything else (PNG) loaded as it is. Safe to call from any thread.

#include <string>
#include <vector>

#include "platform/sdl/raster_plan.h"
#include "platform/sdl/sdl_handles.h"

namespace escape::sdl {

bool IsSvg(const std::string& file);

// What pictures come out as: the layout of the window's pixels, in which the software
// renderer copies and blends with its fast routines.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// An SVG file past this is refused before it is parsed; the game's largest is 8 KB.
inline constexpr size_t kMaxSvgBytes = 1 << 20;

// The rows of a large picture that let what is under it through, where it is opaque
// but for a seam or two (two shapes meeting at a fraction of a pixel): drawn, those rows
// are blended and the rest copied, several times as fast. None (count 0) for a picture
// that is opaque, small, or translucent in more than a few places.
struct SeamRows {
  static constexpr int kMost = 4;
  struct Run {
    int from, to;  // rows [from, to)
  };
  Run runs[kMost];
  int count = 0;
};
SeamRows FindSeamRows(const void* pixels, int pitch, int width, int height);

// Pixels in kPixelFormat, rows of `pitch` bytes; `memory` owns them.
struct Raster {
  SurfacePtr memory;
  int width = 0;
  int height = 0;
  int pitch = 0;
  const void* pixels = nullptr;
  bool opaque = false;  // no pixel lets what is under it show through
  SeamRows seams;       // of one that is not
  explicit operator bool() const { return pixels != nullptr; }
};


// Empty (with the reason in SDL_GetError) when the bytes are no picture SDL_image can
// read, or an SVG too large or too busy to draw at that size in good time. An SVG comes out as
// PlanRaster says, stretched onto the box if need be; anything else at the size it was
// made. A large SVG is drawn in strips on up to `threads` threads at once (0: as many as
// the machine has cores, up to a few).
Raster Rasterise(const std::vector<char>& bytes, bool svg, int width, int height, int threads = 0);

}  // namespace escape::sdl

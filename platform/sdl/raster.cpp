#include "platform/sdl/raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace escape::sdl {

namespace {

// A surface of exactly width x height from one that differs, stretched with filtering.
SurfacePtr Stretch(SurfacePtr from, int width, int height) {
  SurfacePtr source(SDL_ConvertSurfaceFormat(from.get(), SDL_PIXELFORMAT_RGBA32, 0));
  SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!source || !to) return nullptr;
  if (SDL_SoftStretchLinear(source.get(), nullptr, to.get(), nullptr) != 0) {
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(source.get(), nullptr, to.get(), nullptr) != 0) return nullptr;
  }
  return to;
}

SurfacePtr LoadSvg(const std::vector<char>& bytes, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr s(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return s;
}

}  // namespace

bool IsSvg(const std::string& file) {
  return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

SurfacePtr Rasterise(const std::vector<char>& bytes, bool svg, int width, int height) {
  SurfacePtr s;
  if (!svg) {
    s.reset(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  } else {
    s = LoadSvg(bytes, width, height);
    if (s && (s->w != width || s->h != height)) {
      // SDL_image keeps the drawing's proportions inside the box; the scene gives the box,
      // so draw it large enough to cover the box and stretch it to fit.
      float cover = std::max(static_cast<float>(width) / s->w, static_cast<float>(height) / s->h);
      SurfacePtr large = LoadSvg(bytes, static_cast<int>(std::ceil(s->w * cover)), 0);
      s = Stretch(large ? std::move(large) : std::move(s), width, height);
    }
  }
  // In the layout of the screen's own pixels, the software renderer copies and blends
  // with its fast routines; in any other, with a slow general one.
  if (s && s->format->format != kPixelFormat) s.reset(SDL_ConvertSurfaceFormat(s.get(), kPixelFormat, 0));
  return s;
}

}  // namespace escape::sdl

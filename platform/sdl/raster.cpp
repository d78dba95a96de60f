#include "platform/sdl/raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string_view>

#include "platform/files.h"

namespace escape::sdl {

namespace {

// A surface of exactly width x height from one that differs, stretched with filtering.
SurfacePtr Stretch(SurfacePtr from, int width, int height) {
  if (from->format->format != SDL_PIXELFORMAT_RGBA32)
    from.reset(SDL_ConvertSurfaceFormat(from.get(), SDL_PIXELFORMAT_RGBA32, 0));
  SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!from || !to) return nullptr;
  if (SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) {
    SDL_SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(from.get(), nullptr, to.get(), nullptr) != 0) return nullptr;
  }
  return to;
}

// The rasteriser's time grows with the elements times the pixels (each shape sweeps every
// row of the picture), so that product is what is bounded: the busiest room view has
// under a hundred elements, and this allows ten thousand at 1920 x 1080, well under a
// second to draw on a desktop.
constexpr double kMaxSvgElementPixels = 10000.0 * 1920 * 1080;

// Start tags: each opens an element (or a declaration, which costs nothing but is rare).
size_t CountElements(std::string_view svg) {
  size_t n = 0;
  for (size_t i = svg.find('<'); i != std::string_view::npos; i = svg.find('<', i + 1))
    if (i + 1 < svg.size() && std::isalpha(static_cast<unsigned char>(svg[i + 1]))) ++n;
  return n;
}

double PositiveNumber(const std::string& text) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  return end != text.c_str() && std::isfinite(v) && v > 0 ? v : 0;
}

// The <svg> tag must give the drawing a size of its own, a viewBox or a width and a
// height: SDL_image refuses one without, and leaks what it parsed when it does.
bool HasOwnSize(std::string_view svg) {
  size_t at = svg.find("<svg");
  if (at == std::string_view::npos) return false;
  size_t close = svg.find('>', at);
  std::string tag(svg.substr(at, close == std::string_view::npos ? std::string_view::npos : close - at));
  auto attribute = [&](const char* name) -> std::string {
    std::smatch m;
    std::regex pattern(std::string("\\s") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
    return std::regex_search(tag, m, pattern) ? m[1].str() : "";
  };
  std::string viewBox = attribute("viewBox");
  std::replace(viewBox.begin(), viewBox.end(), ',', ' ');
  std::istringstream box(viewBox);
  double x, y, w = 0, h = 0;
  if (box >> x >> y >> w >> h && w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h)) return true;
  return PositiveNumber(attribute("width")) > 0 && PositiveNumber(attribute("height")) > 0;
}

// Why these SVG bytes are not handed to the rasteriser at width x height; empty if they are.
std::string SvgRefusal(std::string_view svg, int width, int height) {
  if (svg.size() > kMaxSvgBytes)
    return "the SVG file is larger than " + SizeText(kMaxSvgBytes) + ", the most a picture may be";
  size_t elements = CountElements(svg);
  double most = kMaxSvgElementPixels / (static_cast<double>(width) * height);
  if (static_cast<double>(elements) > most)
    return "the SVG has " + std::to_string(elements) + " elements, more than the " +
           std::to_string(static_cast<long>(most)) + " that can be drawn at " + std::to_string(width) + "x" +
           std::to_string(height) + " in good time";
  if (!HasOwnSize(svg)) return "the SVG gives itself no size (no <svg> tag with a viewBox or a width and height)";
  return {};
}

SurfacePtr LoadSvg(const std::vector<char>& bytes, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr s(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return s;
}

// Pixels as ARGB words, from the r, g, b, a bytes SDL_image rasterises into, in place.
void ToPixelFormat(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 v = row[x];
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
      row[x] = (v & 0xff00ff00u) | ((v & 0xffu) << 16) | ((v >> 16) & 0xffu);
#else
      row[x] = (v >> 8) | (v << 24);
#endif
    }
  }
}

// Whether every pixel is opaque. With `roundedEdge`, the last row and column, which a
// drawing only partly covers when its size was rounded up to whole pixels, are made
// opaque where everything else is: a background then stays opaque and is copied, not
// blended, when drawn.
bool MakeOpaque(Raster& r, bool roundedEdge) {
  auto alpha = [&](int x, int y) -> Uint32& {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(r.memory->pixels) + static_cast<size_t>(y) * r.pitch)[x];
  };
  bool edge = roundedEdge && r.width > 2 && r.height > 2;
  int innerW = edge ? r.width - 1 : r.width, innerH = edge ? r.height - 1 : r.height;
  for (int y = 0; y < innerH; ++y)
    for (int x = 0; x < innerW; ++x)
      if ((alpha(x, y) & 0xff000000u) != 0xff000000u) return false;
  if (!edge) return true;
  for (int y = 0; y < r.height; ++y) alpha(r.width - 1, y) |= 0xff000000u;
  for (int x = 0; x < r.width; ++x) alpha(x, r.height - 1) |= 0xff000000u;
  return true;
}

// `width` x `height` from the top left: SDL_image rounds a drawing's size up, so that one
// asked for at 865 x 173 may come out a pixel larger, which would then be scaled on every
// frame it is drawn.
Raster Wrap(SurfacePtr s, bool roundedEdge, int width = 0, int height = 0) {
  Raster r;
  if (!s) return r;
  bool crop = width > 0 && height > 0 && s->w >= width && s->h >= height && s->w - width <= kRoundingSlack &&
              s->h - height <= kRoundingSlack;
  r.width = crop ? width : s->w;
  r.height = crop ? height : s->h;
  r.pitch = s->pitch;
  r.pixels = s->pixels;
  r.memory = std::move(s);
  r.opaque = MakeOpaque(r, roundedEdge);
  return r;
}

}  // namespace

bool IsSvg(const std::string& file) {
  return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

Raster Rasterise(const std::vector<char>& bytes, bool svg, int width, int height) {
  if (bytes.empty()) {
    SDL_SetError("the file is empty");
    return {};
  }
  if (!svg) {
    SurfacePtr s(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (s && s->format->format != kPixelFormat) s.reset(SDL_ConvertSurfaceFormat(s.get(), kPixelFormat, 0));
    return Wrap(std::move(s), false);
  }
  auto drawing = SvgDrawingSize(bytes);
  RasterPlan plan = drawing ? PlanRaster(*drawing, width, height) : RasterPlan{width, height, false};
  // Bounded at the size it is drawn at: the drawing time grows with shapes times rows.
  if (std::string why = SvgRefusal(std::string_view(bytes.data(), bytes.size()), plan.width, plan.height);
      !why.empty()) {
    SDL_SetError("%s", why.c_str());
    return {};
  }
  SurfacePtr s = LoadSvg(bytes, plan.width, plan.height);
  if (s && plan.stretch && (s->w != width || s->h != height)) s = Stretch(std::move(s), width, height);
  if (!s) return {};
  if (s->format->format != SDL_PIXELFORMAT_RGBA32) s.reset(SDL_ConvertSurfaceFormat(s.get(), kPixelFormat, 0));
  else ToPixelFormat(s.get());
  return plan.stretch ? Wrap(std::move(s), true) : Wrap(std::move(s), true, plan.width, plan.height);
}

}  // namespace escape::sdl

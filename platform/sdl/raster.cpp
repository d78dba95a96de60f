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
  SurfacePtr source(SDL_ConvertSurfaceFormat(from.get(), SDL_PIXELFORMAT_RGBA32, 0));
  SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!source || !to) return nullptr;
  if (SDL_SoftStretchLinear(source.get(), nullptr, to.get(), nullptr) != 0) {
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(source.get(), nullptr, to.get(), nullptr) != 0) return nullptr;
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

}  // namespace

bool IsSvg(const std::string& file) {
  return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

SurfacePtr Rasterise(const std::vector<char>& bytes, bool svg, int width, int height) {
  SurfacePtr s;
  if (bytes.empty()) {
    SDL_SetError("the file is empty");
    return nullptr;
  }
  if (svg) {
    if (std::string why = SvgRefusal(std::string_view(bytes.data(), bytes.size()), width, height); !why.empty()) {
      SDL_SetError("%s", why.c_str());
      return nullptr;
    }
  }
  if (!svg) {
    s.reset(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  } else {
    s = LoadSvg(bytes, width, height);
    if (s && (s->w != width || s->h != height)) {
      // SDL_image keeps the drawing's proportions inside the box; the scene gives the box,
      // so draw it large enough to cover the box and stretch it to fit.
      float cover = std::max(static_cast<float>(width) / s->w, static_cast<float>(height) / s->h);
      int coverWidth = static_cast<int>(std::ceil(s->w * cover));
      int coverHeight = static_cast<int>(std::ceil(s->h * cover));
      // A drawing of far other proportions than its box is drawn far larger: bounded too.
      if (std::string why = SvgRefusal(std::string_view(bytes.data(), bytes.size()), coverWidth, coverHeight);
          !why.empty()) {
        SDL_SetError("%s", why.c_str());
        return nullptr;
      }
      SurfacePtr large = LoadSvg(bytes, coverWidth, 0);
      s = Stretch(large ? std::move(large) : std::move(s), width, height);
    }
  }
  // In the layout of the screen's own pixels, the software renderer copies and blends
  // with its fast routines; in any other, with a slow general one.
  if (s && s->format->format != kPixelFormat) s.reset(SDL_ConvertSurfaceFormat(s.get(), kPixelFormat, 0));
  return s;
}

}  // namespace escape::sdl

#include "platform/sdl/raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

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

SurfacePtr LoadSvg(const std::vector<char>& bytes, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr s(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return s;
}

// The value of attribute `name` in an element's opening tag, without its quotes.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t eq = tag.find_first_not_of(" \t\r\n", at + name.size());
    if (eq == std::string_view::npos || tag[eq] != '=') continue;
    size_t open = tag.find_first_of("\"'", eq);
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return tag.substr(open + 1, close - open - 1);
  }
  return std::nullopt;
}

// Leading numbers of `text`, separated by spaces or commas; a unit other than px ends it.
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    if (p == end) break;
    float v = 0;
    auto [next, ec] = std::from_chars(p, end, v);
    if (ec != std::errc()) break;
    out.push_back(v);
    p = next;
    if (end - p >= 2 && p[0] == 'p' && p[1] == 'x') p += 2;
  }
  return out;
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

Raster Wrap(SurfacePtr s, bool roundedEdge) {
  Raster r;
  if (!s) return r;
  r.width = s->w;
  r.height = s->h;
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

std::optional<DrawingSize> SvgDrawingSize(const std::vector<char>& bytes) {
  std::string_view text(bytes.data(), std::min<size_t>(bytes.size(), 4096));
  size_t start = text.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  size_t end = text.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view tag = text.substr(start, end - start);
  auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
  if (w && h) {
    auto wn = Numbers(*w), hn = Numbers(*h);
    bool plain = w->find('%') == std::string_view::npos && h->find('%') == std::string_view::npos;
    if (plain && wn.size() == 1 && hn.size() == 1 && wn[0] > 0 && hn[0] > 0) return DrawingSize{wn[0], hn[0]};
  }
  if (auto box = Attribute(tag, "viewBox")) {
    auto n = Numbers(*box);
    if (n.size() == 4 && n[2] > 0 && n[3] > 0) return DrawingSize{n[2], n[3]};
  }
  return std::nullopt;
}

RasterPlan PlanRaster(DrawingSize drawing, int boxWidth, int boxHeight) {
  double aspect = static_cast<double>(drawing.width) / drawing.height;
  int byHeightW = std::max(1, static_cast<int>(std::lround(boxHeight * aspect)));
  int byWidthH = std::max(1, static_cast<int>(std::lround(boxWidth / aspect)));
  bool wider = static_cast<double>(boxWidth) / boxHeight > aspect;
  // Within the box: the side that the box has too much of is shortened.
  RasterPlan inside = wider ? RasterPlan{byHeightW, boxHeight, false} : RasterPlan{boxWidth, byWidthH, false};
  if (boxWidth - inside.width <= kRoundingSlack && boxHeight - inside.height <= kRoundingSlack) return inside;
  return wider ? RasterPlan{boxWidth, byWidthH, true} : RasterPlan{byHeightW, boxHeight, true};
}

Raster Rasterise(const std::vector<char>& bytes, bool svg, int width, int height) {
  if (!svg) {
    SurfacePtr s(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (s && s->format->format != kPixelFormat) s.reset(SDL_ConvertSurfaceFormat(s.get(), kPixelFormat, 0));
    return Wrap(std::move(s), false);
  }
  auto drawing = SvgDrawingSize(bytes);
  RasterPlan plan = drawing ? PlanRaster(*drawing, width, height) : RasterPlan{width, height, false};
  SurfacePtr s = LoadSvg(bytes, plan.width, plan.height);
  if (s && plan.stretch && (s->w != width || s->h != height)) s = Stretch(std::move(s), width, height);
  if (!s) return {};
  if (s->format->format != SDL_PIXELFORMAT_RGBA32) {
    s.reset(SDL_ConvertSurfaceFormat(s.get(), kPixelFormat, 0));
    return Wrap(std::move(s), true);
  }
  ToPixelFormat(s.get());
  return Wrap(std::move(s), true);
}

}  // namespace escape::sdl

#include "platform/sdl/raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>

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

// Why these SVG bytes are not handed to the rasteriser at width x height; empty if they are.
// `declaresSize`: whether the SVG gives itself a size; SDL_image refuses one without, and
// leaks what it parsed when it does.
std::string SvgRefusal(std::string_view svg, bool declaresSize, int width, int height) {
  if (svg.size() > kMaxSvgBytes)
    return "the SVG file is larger than " + SizeText(kMaxSvgBytes) + ", the most a picture may be";
  size_t elements = CountElements(svg);
  double most = kMaxSvgElementPixels / (static_cast<double>(width) * height);
  if (static_cast<double>(elements) > most)
    return "the SVG has " + std::to_string(elements) + " elements, more than the " +
           std::to_string(static_cast<long>(most)) + " that can be drawn at " + std::to_string(width) + "x" +
           std::to_string(height) + " in good time";
  if (!declaresSize) return "the SVG gives itself no size (no <svg> tag with a viewBox or a width and height)";
  return {};
}

SurfacePtr LoadSvgWhole(std::string_view svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SurfacePtr s(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return s;
}

// A strip is worth a thread of its own from this many columns on.
constexpr int kMinStripColumns = 96;
constexpr int kMostStrips = 8;

int StripsFor(int columns, int threads) {
  if (threads <= 0) threads = static_cast<int>(std::min(std::thread::hardware_concurrency(), 64u));
  return std::clamp(columns / kMinStripColumns, 1, std::clamp(threads, 1, kMostStrips));
}

// As SDL_image rasterises the drawing for a width x height box, in vertical strips drawn
// side by side, each on a thread, and put together. The strips share out the pixels each
// shape fills, but each still sweeps every row for every shape, so eight strips take
// about half the time of the whole, not an eighth. A drawing whose strips cannot be made
// (SvgStrip) or fail is drawn whole, which also reports why in SDL_GetError.
SurfacePtr LoadSvg(const std::vector<char>& bytes, DrawingSize drawing, int width, int height, int threads) {
  std::string_view svg(bytes.data(), bytes.size());
  // SDL_image's own arithmetic, in floats, for the size of the picture it makes.
  float scale = std::min(static_cast<float>(width) / drawing.width, static_cast<float>(height) / drawing.height);
  int outW = static_cast<int>(std::ceil(drawing.width * scale)), outH = static_cast<int>(std::ceil(drawing.height * scale));
  int strips = StripsFor(outW, threads);
  if (strips < 2) return LoadSvgWhole(svg, width, height);
  std::vector<SurfacePtr> parts(static_cast<size_t>(strips));
  auto columnOf = [&](int strip) { return static_cast<int>(static_cast<long>(outW) * strip / strips); };
  auto draw = [&](int strip) {
    int first = columnOf(strip), columns = columnOf(strip + 1) - first;
    if (auto text = SvgStrip(bytes, scale, first, columns))
      parts[static_cast<size_t>(strip)] = LoadSvgWhole(*text, columns, outH);
  };
  {
    std::vector<std::jthread> helpers;
    int strip = 1;
    try {
      for (; strip < strips; ++strip)
        helpers.emplace_back([&draw, strip] {
          draw(strip);
          SDL_TLSCleanup();  // SDL keeps an error text per thread until told to let it go
        });
    } catch (const std::system_error&) {
      for (; strip < strips; ++strip) draw(strip);  // no thread to be had: here, in turn
    }
    draw(0);
  }
  SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGBA32));
  if (!whole) return LoadSvgWhole(svg, width, height);
  for (int strip = 0; strip < strips; ++strip) {
    const SDL_Surface* part = parts[static_cast<size_t>(strip)].get();
    int first = columnOf(strip), columns = columnOf(strip + 1) - first;
    if (!part || part->w != columns || part->h != outH || part->format->format != SDL_PIXELFORMAT_RGBA32)
      return LoadSvgWhole(svg, width, height);
    for (int y = 0; y < outH; ++y)
      std::memcpy(static_cast<Uint8*>(whole->pixels) + static_cast<size_t>(y) * whole->pitch + static_cast<size_t>(first) * 4,
                  static_cast<const Uint8*>(part->pixels) + static_cast<size_t>(y) * part->pitch,
                  static_cast<size_t>(columns) * 4);
  }
  return whole;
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
  if (!r.opaque) r.seams = FindSeamRows(r.pixels, r.pitch, r.width, r.height);
  return r;
}

}  // namespace

SeamRows FindSeamRows(const void* pixels, int pitch, int width, int height) {
  // Only pictures the size of a view's background are worth the extra calls.
  constexpr long kLeastPixels = 1280L * 720 / 4;
  SeamRows seams;
  if (!pixels || static_cast<long>(width) * height < kLeastPixels) return seams;
  int translucent = 0;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + static_cast<size_t>(y) * pitch);
    bool through = false;
    for (int x = 0; x < width && !through; ++x) through = (row[x] & 0xff000000u) != 0xff000000u;
    if (!through) continue;
    // Most rows translucent: blended whole, as before.
    if (++translucent > height / 8) return SeamRows{};
    if (seams.count > 0 && seams.runs[seams.count - 1].to == y) {
      seams.runs[seams.count - 1].to = y + 1;
    } else {
      if (seams.count == SeamRows::kMost) return SeamRows{};
      seams.runs[seams.count++] = {y, y + 1};
    }
  }
  return seams;
}

bool IsSvg(const std::string& file) {
  return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

Raster Rasterise(const std::vector<char>& bytes, bool svg, int width, int height, int threads) {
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
  if (std::string why =
          SvgRefusal(std::string_view(bytes.data(), bytes.size()), drawing.has_value(), plan.width, plan.height);
      !why.empty()) {
    SDL_SetError("%s", why.c_str());
    return {};
  }
  SurfacePtr s = LoadSvg(bytes, *drawing, plan.width, plan.height, threads);
  if (s && plan.stretch && (s->w != width || s->h != height)) s = Stretch(std::move(s), width, height);
  if (!s) return {};
  if (s->format->format != SDL_PIXELFORMAT_RGBA32) s.reset(SDL_ConvertSurfaceFormat(s.get(), kPixelFormat, 0));
  else ToPixelFormat(s.get());
  return plan.stretch ? Wrap(std::move(s), true) : Wrap(std::move(s), true, plan.width, plan.height);
}

}  // namespace escape::sdl

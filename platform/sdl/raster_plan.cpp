#include "platform/sdl/raster_plan.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <string_view>

namespace escape::sdl {

namespace {

// Where attribute `name` stands in an element's opening tag: from its name to its
// closing quote, and its value without the quotes.
struct AttributeAt {
  size_t begin;
  size_t end;
  std::string_view value;
};
std::optional<AttributeAt> FindAttribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t eq = tag.find_first_not_of(" \t\r\n", at + name.size());
    if (eq == std::string_view::npos || tag[eq] != '=') continue;
    size_t open = tag.find_first_of("\"'", eq);
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return AttributeAt{at, close + 1, tag.substr(open + 1, close - open - 1)};
  }
  return std::nullopt;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  auto found = FindAttribute(tag, name);
  return found ? std::optional(found->value) : std::nullopt;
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

// The <svg> tag's text, from "<svg" up to its closing '>', and where it starts.
struct RootTag {
  size_t begin;
  std::string_view text;
};
std::optional<RootTag> FindRootTag(std::string_view svg) {
  size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  size_t end = svg.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  return RootTag{start, svg.substr(start, end - start)};
}

// A length in pixels and nothing else: "1920" or "1920px".
std::optional<float> PlainPixels(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  std::string_view t = *text;
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  if (t.size() > 2 && t.substr(t.size() - 2) == "px") t.remove_suffix(2);
  float v = 0;
  auto [next, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || next != t.data() + t.size() || !(v > 0) || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::optional<DrawingSize> SvgDrawingSize(const std::vector<char>& bytes) {
  auto root = FindRootTag(std::string_view(bytes.data(), bytes.size()));
  if (!root) return std::nullopt;
  std::string_view tag = root->text;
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

std::optional<std::string> SvgStrip(const std::vector<char>& bytes, float scale, int firstColumn, int columns) {
  std::string_view svg(bytes.data(), bytes.size());
  auto root = FindRootTag(svg);
  if (!root || root->text.ends_with('/') || !(scale > 0) || columns <= 0) return std::nullopt;
  std::string_view tag = root->text;
  // Only a drawing that fills its own size exactly: another alignment would have to be
  // worked out the way the rasteriser does it.
  if (FindAttribute(tag, "preserveAspectRatio")) return std::nullopt;
  auto w = PlainPixels(Attribute(tag, "width")), h = PlainPixels(Attribute(tag, "height"));
  if (!w || !h) return std::nullopt;
  float vx = 0, vy = 0, vw = *w, vh = *h;
  if (auto box = Attribute(tag, "viewBox")) {
    auto n = Numbers(*box);
    if (n.size() != 4 || !(n[2] > 0) || !(n[3] > 0)) return std::nullopt;
    vx = n[0], vy = n[1], vw = n[2], vh = n[3];
  }
  if (std::abs(vw / vh - *w / *h) > 1e-4f * (*w / *h)) return std::nullopt;
  std::string kept(tag);
  for (std::string_view name : {"width", "height", "viewBox"})
    if (auto at = FindAttribute(kept, name)) kept.erase(at->begin, at->end - at->begin);
  // The whole drawing's height at this scale, and columns of its width from `firstColumn`
  // on, at the same units a column: the strip's pixels are the whole picture's.
  double unitsPerColumn = static_cast<double>(vw) / (static_cast<double>(*w) * scale);
  char size[256];
  std::snprintf(size, sizeof size,
                " width=\"%d\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\" preserveAspectRatio=\"none\"", columns,
                static_cast<double>(*h * scale), vx + firstColumn * unitsPerColumn, static_cast<double>(vy),
                columns * unitsPerColumn, static_cast<double>(vh));
  std::string strip;
  strip.reserve(svg.size() + sizeof size);
  strip.append(svg.substr(0, root->begin));
  strip += kept;
  strip += size;
  strip.append(svg.substr(root->begin + tag.size()));
  return strip;
}

RasterPlan PlanRaster(DrawingSize drawing, int boxWidth, int boxHeight) {
  double aspect = static_cast<double>(drawing.width) / drawing.height;
  int byHeightW = std::max(1, static_cast<int>(std::lround(boxHeight * aspect)));
  int byWidthH = std::max(1, static_cast<int>(std::lround(boxWidth / aspect)));
  bool wider = static_cast<double>(boxWidth) / boxHeight > aspect;
  // Within the box: the side that the box has too much of is shortened.
  RasterPlan inside = wider ? RasterPlan{byHeightW, boxHeight, false} : RasterPlan{boxWidth, byWidthH, false};
  if (boxWidth - inside.width <= kRoundingSlack && boxHeight - inside.height <= kRoundingSlack) return inside;
  RasterPlan cover = wider ? RasterPlan{boxWidth, byWidthH, true} : RasterPlan{byHeightW, boxHeight, true};
  // Scaled down as a whole, so the drawing keeps its proportions until it is stretched.
  double squeezed = wider ? static_cast<double>(cover.height) / boxHeight : static_cast<double>(cover.width) / boxWidth;
  double pixels = static_cast<double>(cover.width) * cover.height;
  double scale = std::min({1.0, kStretchHeadroom / squeezed, std::sqrt(kMaxStretchSource / pixels),
                           kMaxStretchSide / std::max(cover.width, cover.height)});
  if (scale < 1.0) {
    cover.width = std::max(1, static_cast<int>(std::lround(cover.width * scale)));
    cover.height = std::max(1, static_cast<int>(std::lround(cover.height * scale)));
  }
  return cover;
}

}  // namespace escape::sdl

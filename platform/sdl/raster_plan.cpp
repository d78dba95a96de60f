#include "platform/sdl/raster_plan.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace escape::sdl {

namespace {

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

}  // namespace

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

#pragma once
// The size a picture is rasterised at for a box on screen, from the size its SVG declares.
// No SDL here, so that the choice can be checked on its own.

#include <optional>
#include <string>
#include <vector>

namespace escape::sdl {

// A box may differ from its drawing's proportions by this many pixels for rounding, as
// a background 17.8 units wide in a view 17.78 units wide does; the picture is then
// drawn at its own proportions, centred in the box, rather than stretched.
inline constexpr int kRoundingSlack = 2;
inline constexpr int kStretchHeadroom = 8;
inline constexpr double kMaxStretchSource = 4096.0 * 4096.0;
inline constexpr double kMaxStretchSide = 16384;

// The size an SVG's drawing declares (its width and height, or its viewBox).
struct DrawingSize {
  float width;
  float height;
};
std::optional<DrawingSize> SvgDrawingSize(const std::vector<char>& bytes);

// The size to rasterise a drawing at for a box: its own proportions, within the box when
// the two differ only by rounding, and covering the box (to be stretched onto it) when
// the scene asks for other proportions. What covers the box is bounded by what the box can
// show of it: a side squeezed onto the box is never rasterised at more than
// kStretchHeadroom times the box's side, nor the whole at more than kMaxStretchSource
// pixels or a side longer than kMaxStretchSide, the most the stretch can take (a 10 x 20000
// drawing across a screen would otherwise ask for gigabytes).
struct RasterPlan {
  int width;
  int height;
  bool stretch;  // onto the box, after rasterising
};
RasterPlan PlanRaster(DrawingSize drawing, int boxWidth, int boxHeight);

// The same SVG made to draw only `columns` columns from `firstColumn` on of the picture
// it makes at `scale` pixels a unit of its declared size (its root tag's size rewritten,
// all else as it was), so that a large picture can be drawn in strips side by side. The
// rows are the whole picture's, so every edge is stepped down from where it starts, as
// when drawn whole, and the pixels come out the same. Empty for a drawing whose root tag
// does not declare a plain size in pixels with a viewBox of the same proportions (or
// none), the only kind whose strips line up without redoing the rasteriser's layout.
std::optional<std::string> SvgStrip(const std::vector<char>& bytes, float scale, int firstColumn, int columns);

}  // namespace escape::sdl

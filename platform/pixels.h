#pragma once
// A copy of what the screen shows, for screenshots and for tests that look at pixels.

#include <cstdint>
#include <vector>

namespace escape {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Rgba> data;  // rows from the top, left to right
  Rgba At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
};

}  // namespace escape

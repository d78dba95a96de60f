#pragma once
// Small value types shared by every layer: points, colours, rectangles.

#include <string>

namespace escape {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
};

// (red, green, blue, alpha), each 0 to 1. Equality is exact: the game only ever stores
// the exact values of its tables, and compares against those same literals.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// An axis-aligned rectangle. For screen rectangles x, y is the top-left corner in pixels
// (or fractions of the screen), y growing downwards.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// A sound file under assets/sounds/, by its file name. Empty means "no sound".
struct Sound {
  std::string file;
  bool empty() const { return file.empty(); }
  friend bool operator==(const Sound&, const Sound&) = default;
};

// A picture file under assets/art/, by its relative path. Empty means a plain tinted box.
struct Picture {
  std::string file;
  bool empty() const { return file.empty(); }
  friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace escape

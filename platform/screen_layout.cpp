/*
 * Derives the viewport, centre and two scales once, then converts points with them. World and
 * canvas points have y up and start from the viewport's middle, while window pixels have y down,
 * hence the minus on y in each conversion.
 */
#include "platform/screen_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/builtins.h"

namespace escape {

// Without a camera the view is the whole window, centred on the world's origin, 10 units high: at
// 1920x1080 a unit is 108 pixels, and world (1, 1) lands on pixel (1068, 432).
ScreenLayout ScreenLayout::For(int w, int h, const Camera* camera) {
  ScreenLayout l;
  Rect vp = camera ? camera->viewport : Rect{0, 0, 1, 1};
  l.viewport = {vp.x * w, vp.y * h, vp.w * w, vp.h * h};
  float halfHeight = camera ? camera->halfHeight : 5.0f;
  l.cameraCentre = camera ? camera->object().WorldPosition() : Vec2{};
  l.pixelsPerUnit = l.viewport.h / (2 * halfHeight);
  // The smaller ratio lets the whole reference area fit; a viewport taller than 16:9 leaves room
  // above and below it.
  l.pixelsPerRef = std::min(l.viewport.w / Canvas::kReferenceWidth,
                            l.viewport.h / Canvas::kReferenceHeight);
  return l;
}

Vec2 ScreenLayout::WorldToScreen(Vec2 world) const {
  float cx = viewport.x + viewport.w / 2, cy = viewport.y + viewport.h / 2;
  return {cx + (world.x - cameraCentre.x) * pixelsPerUnit,
          cy - (world.y - cameraCentre.y) * pixelsPerUnit};
}

Vec2 ScreenLayout::ScreenToWorld(Vec2 p) const {
  float cx = viewport.x + viewport.w / 2, cy = viewport.y + viewport.h / 2;
  return {cameraCentre.x + (p.x - cx) / pixelsPerUnit, cameraCentre.y - (p.y - cy) / pixelsPerUnit};
}

Vec2 ScreenLayout::CanvasToScreen(Vec2 ref) const {
  float cx = viewport.x + viewport.w / 2, cy = viewport.y + viewport.h / 2;
  return {cx + ref.x * pixelsPerRef, cy - ref.y * pixelsPerRef};
}

Vec2 ScreenLayout::ScreenToCanvas(Vec2 p) const {
  float cx = viewport.x + viewport.w / 2, cy = viewport.y + viewport.h / 2;
  return {(p.x - cx) / pixelsPerRef, -(p.y - cy) / pixelsPerRef};
}

Vec2 Rotate(Vec2 p, float degrees) {
  float rad = degrees * 3.14159265358979f / 180.0f;
  float c = std::cos(rad), s = std::sin(rad);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace escape

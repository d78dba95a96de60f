#pragma once
// Where things stand on screen: the camera's viewport in window pixels, the world seen
// through the camera, and the 16:9 UI reference space laid inside the viewport. Taps and
// drawing both go through this one mapping, so what is hit is what is drawn.

#include "platform/types.h"

namespace escape {

class Camera;

struct ScreenLayout {
  Rect viewport;            // window pixels
  Vec2 cameraCentre;        // world units
  float pixelsPerUnit = 1;  // world
  float pixelsPerRef = 1;   // UI reference pixel to window pixel

  static ScreenLayout For(int windowWidth, int windowHeight, const Camera* camera);

  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 CanvasToScreen(Vec2 ref) const;
  Vec2 ScreenToCanvas(Vec2 pixel) const;
};

// Rotates a point by `degrees` counter-clockwise (y up).
Vec2 Rotate(Vec2 p, float degrees);

}  // namespace escape

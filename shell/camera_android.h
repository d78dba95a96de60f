#pragma once
// Keeps the picture at 16:9 on any screen: the camera's viewport shrinks to the largest
// 16:9 rectangle centred on the screen, leaving equal bars on the two long sides. It fits
// when the camera's object is created and again whenever the screen changes size, with
// the same table, so a resized window or a turned phone keeps the whole picture. Where the
// bar above the picture is lower than the banner's strip, the picture is fitted to the
// screen below the strip instead, so that the banner covers none of it.

#include "platform/builtins.h"

namespace escape {

// The 16:9 viewport for a screen of w x h pixels, in fractions of the screen, clear of a
// banner strip `banner` pixels high at the top.
Rect FitViewport(int w, int h, int banner = 0);

class Camera_android : public Component {
 public:
  static constexpr std::string_view kType = "Camera_android";
  void Created() override { Fit(); }
  void ScreenResized() override { Fit(); }
  // The banner comes when a scene asks for it, after the camera is made.
  void Update() override;

 private:
  int BannerHeight() const;
  void Fit();
  int fittedBanner_ = 0;
};

}  // namespace escape

/*
 * Fits a 16:9 picture to the screen and moves it clear of the banner. Fit records the banner
 * height it used, and Update compares that with the present height each frame, so the viewport is
 * worked out again only on a change.
 */
#include "shell/camera_android.h"

#include "platform/engine.h"

namespace escape {

namespace {
constexpr float kWideAspect = 0.5625f;  // height / width of 16:9
}

Rect FitViewport(int w, int h, int banner) {
  if (w <= 0 || h <= 0) return Rect{0, 0, 1, 1};  // no screen to fit yet
  float a = static_cast<float>(h) / static_cast<float>(w);
  Rect v;
  // Too wide: 2400 x 1080 gives 0.45, so the width is 0.8 with bars of 0.1 at the sides.
  if (a < kWideAspect) {
    float width = a / kWideAspect;
    v = Rect{(1 - width) / 2, 0, width, 1};
  } else {
    float height = kWideAspect / a;
    v = Rect{0, (1 - height) / 2, 1, height};
  }
  if (banner <= 0 || v.y * h >= banner || banner >= h) return v;
  // The picture fitted to the screen below the strip, centred across it.
  Rect below = FitViewport(w, h - banner);
  float share = static_cast<float>(h - banner) / static_cast<float>(h);
  // For 1600 x 900 with a 90 pixel strip, the 1600 x 810 below gives width 0.9, so the result is
  // 0.05, 0.1, 0.9, 0.9.
  return Rect{below.x, (banner + below.y * (h - banner)) / h, below.w, below.h * share};
}

int Camera_android::BannerHeight() const {
  BannerService* banner = engine().banner();
  return banner ? banner->CoveredHeight(engine().screenWidth(), engine().screenHeight()) : 0;
}

void Camera_android::Fit() {
  fittedBanner_ = BannerHeight();
  if (auto* camera = object().Find<Camera>())
    camera->viewport = FitViewport(engine().screenWidth(), engine().screenHeight(), fittedBanner_);
}

void Camera_android::Update() {
  if (BannerHeight() != fittedBanner_) Fit();
}

}  // namespace escape

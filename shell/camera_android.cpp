#include "shell/camera_android.h"

#include "platform/engine.h"

namespace escape {

namespace {
constexpr float kWideAspect = 0.5625f;  // height / width of 16:9
}

Rect FitViewport(int w, int h) {
  if (w <= 0 || h <= 0) return Rect{0, 0, 1, 1};  // no screen to fit yet
  float a = static_cast<float>(h) / static_cast<float>(w);
  if (a < kWideAspect) {
    float width = a / kWideAspect;
    return Rect{(1 - width) / 2, 0, width, 1};
  }
  float height = kWideAspect / a;
  return Rect{0, (1 - height) / 2, 1, height};
}

void Camera_android::Fit() {
  if (auto* camera = object().Find<Camera>())
    camera->viewport = FitViewport(engine().screenWidth(), engine().screenHeight());
}

}  // namespace escape

/*
 * Passes the engine's draw calls on to the page's `Module.page` object, leaving out what could not
 * be seen. BeginFrame sets the visible area that SetClip then replaces and DrawImage tests
 * against, so it has to come first in a frame. Texts are broken into lines on this side, with
 * widths measured by the page, and the results are cached across frames.
 */
#include "platform/web/canvas_renderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/builtins.h"
#include "platform/line_break.h"

namespace escape::web {

namespace {

EM_JS(void, js_begin_frame, (int w, int h), { Module.page.beginFrame(w, h); });
EM_JS(void, js_clip, (float x, float y, float w, float h), { Module.page.clip(x, y, w, h); });
EM_JS(void, js_no_clip, (), { Module.page.clip(null); });
EM_JS(void, js_want, (const char* file), { Module.page.want(UTF8ToString(file)); });
EM_JS(void, js_image,
      (const char* file, float x, float y, float w, float h, float rot, float r, float g, float b, float a),
      { Module.page.image(file ? UTF8ToString(file) : null, x, y, w, h, rot, r, g, b, a); });
EM_JS(void, js_text,
      (const char* text, float x, float y, float w, float h, float px, float r, float g, float b, float a, int align,
       float rot),
      { Module.page.text(UTF8ToString(text), x, y, w, h, px, r, g, b, a, align, rot); });
EM_JS(float, js_text_width, (const char* text, float px), { return Module.page.measure(UTF8ToString(text), px); });
EM_JS(void, js_scene_shown, (const char* scene), { Module.page.sceneShown(UTF8ToString(scene)); });

// Compares the upright box around the rotated rectangle with the visible area, so a picture that
// just misses may still pass. A 100 by 20 rectangle turned 90 degrees gets half extents of 10 and
// 50. Boxes that only touch at an edge do not count as visible.
bool Visible(const Rect& dst, float rotation, const Rect& visible) {
  float rad = rotation * 3.14159265f / 180, c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  float halfW = (dst.w * c + dst.h * s) / 2, halfH = (dst.w * s + dst.h * c) / 2;
  float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  return cx + halfW > visible.x && cx - halfW < visible.x + visible.w && cy + halfH > visible.y &&
         cy - halfH < visible.y + visible.h;
}

}  // namespace

void CanvasRenderer::BeginFrame(int width, int height) {
  frame_ = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
  visible_ = frame_;
  js_begin_frame(width, height);
}

void CanvasRenderer::SetClip(const Rect* pixels) {
  if (pixels) {
    // A new clip replaces the one before; the two are not intersected.
    visible_ = *pixels;
    js_clip(pixels->x, pixels->y, pixels->w, pixels->h);
  } else {
    visible_ = frame_;
    js_no_clip();
  }
}

void CanvasRenderer::DrawImage(const Picture& picture, const Rect& dst, float rotation, const Color& tint) {
  if (tint.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
  if (!Visible(dst, rotation, visible_)) {
    // Nothing is drawn, but the page still hears the file name, so it can have the picture ready
    // when it comes into view.
    if (!picture.empty()) js_want(picture.file.c_str());
    return;
  }
  js_image(picture.empty() ? nullptr : picture.file.c_str(), dst.x, dst.y, dst.w, dst.h, rotation, tint.r, tint.g,
           tint.b, tint.a);
}

void CanvasRenderer::DrawText(const std::string& utf8, const Rect& box, float pixelSize, const Color& color,
                              TextAlign align, float rotation) {
  // Written as a negated comparison so that a NaN size is refused too.
  if (utf8.empty() || color.a <= 0 || !(pixelSize >= 1)) return;
  int a = align == TextAlign::Left ? 0 : align == TextAlign::Right ? 2 : 1;
  js_text(Broken(utf8, box.w, pixelSize).c_str(), box.x, box.y, box.w, box.h, pixelSize, color.r, color.g, color.b, color.a, a, rotation);
}

// The reference returned points into the cache and holds only until a later call clears it, so use
// it at once.
const std::string& CanvasRenderer::Broken(const std::string& utf8, float width, float pixelSize) {
  // Width and size are rounded here just as they are for measuring below, so boxes 199.8 and 200.3
  // wide share the entry for 200.
  std::string key = std::to_string(std::lround(width)) + ' ' + std::to_string(std::lround(pixelSize)) + ' ' + utf8;
  if (auto it = broken_.find(key); it != broken_.end()) return it->second;
  if (broken_.size() > 512) broken_.clear();  // texts come and go with scenes; measuring again is cheap
  int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
  std::string joined;
  for (const std::string& line : BreakLines(utf8, std::round(width), [px](std::string_view piece) {
         // A string_view need not end in a zero byte, which the page's UTF8ToString relies on,
         // hence the copy.
         return js_text_width(std::string(piece).c_str(), static_cast<float>(px));
       }))
    joined += line + '\n';
  // Drops the newline added after the last line.
  if (!joined.empty()) joined.pop_back();
  return broken_[key] = joined;
}

void CanvasRenderer::FrameShown(const std::string& scene) {
  if (scene == scene_) return;
  scene_ = scene;
  js_scene_shown(scene.c_str());
}

}  // namespace escape::web

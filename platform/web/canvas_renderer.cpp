#include "platform/web/canvas_renderer.h"

#include <emscripten.h>

#include <cmath>

#include "platform/builtins.h"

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
EM_JS(void, js_scene_shown, (const char* scene), { Module.page.sceneShown(UTF8ToString(scene)); });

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
    if (!picture.empty()) js_want(picture.file.c_str());
    return;
  }
  js_image(picture.empty() ? nullptr : picture.file.c_str(), dst.x, dst.y, dst.w, dst.h, rotation, tint.r, tint.g,
           tint.b, tint.a);
}

void CanvasRenderer::DrawText(const std::string& utf8, const Rect& box, float pixelSize, const Color& color,
                              TextAlign align, float rotation) {
  if (utf8.empty() || color.a <= 0 || !(pixelSize >= 1)) return;
  int a = align == TextAlign::Left ? 0 : align == TextAlign::Right ? 2 : 1;
  js_text(utf8.c_str(), box.x, box.y, box.w, box.h, pixelSize, color.r, color.g, color.b, color.a, a, rotation);
}

void CanvasRenderer::FrameShown(const std::string& scene) {
  if (scene == scene_) return;
  scene_ = scene;
  js_scene_shown(scene.c_str());
}

}  // namespace escape::web

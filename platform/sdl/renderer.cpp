#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/raster.h"

namespace escape::sdl {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

int Round(float v) { return static_cast<int>(std::lround(v)); }

// The pixels a rectangle covers, rounding its edges (not its size), so that boxes laid
// edge to edge meet without gaps or overlaps.
SDL_Rect Pixels(const Rect& r) {
  int x0 = Round(r.x), y0 = Round(r.y);
  return SDL_Rect{x0, y0, Round(r.x + r.w) - x0, Round(r.y + r.h) - y0};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& artFolder, const std::string& fontFile,
                         size_t pictureBudgetBytes, const std::string& pictureStore)
    : renderer_(renderer),
      retained_(renderer),
      pictures_(renderer, artFolder, pictureBudgetBytes, pictureStore),
      text_(renderer, fontFile) {
  white_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
  if (white_) {
    const Uint32 pixel = 0xffffffff;
    SDL_UpdateTexture(white_.get(), nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
  }
}

void SdlRenderer::BeginFrame(int width, int height) {
  held_.reset();  // cleared away with the rest
  frame_ = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
  visible_ = frame_;
  retained_.Begin(width, height);
  cleared_ = true;
}

void SdlRenderer::FrameEnds() {
  DrawHeld();
  retained_.End();
}

void SdlRenderer::SetClip(const Rect* pixels) {
  DrawHeld();
  if (!pixels) {
    visible_ = frame_;
    return retained_.Draw(DrawCall::ClipTo(nullptr));
  }
  visible_ = *pixels;
  SDL_Rect clip = Pixels(*pixels);
  retained_.Draw(DrawCall::ClipTo(&clip));
}

void SdlRenderer::Fill(const Rect& dst, float rotation, const Color& tint) {
  DrawHeld();
  cleared_ = false;
  SDL_Color colour{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
  if (rotation == 0 || !white_) return retained_.Draw(DrawCall::FillBox(Pixels(dst), colour));
  DrawCall turned = DrawCall::CopyOf(white_.get(), {}, colour, SDL_BLENDMODE_BLEND);
  turned.kind = DrawCall::Kind::TurnExact;
  turned.exact = SDL_FRect{dst.x, dst.y, dst.w, dst.h};
  turned.angle = -rotation;
  retained_.Draw(turned);
}

bool SdlRenderer::Visible(const Rect& dst, float rotation) const {
  float rad = rotation * 3.14159265f / 180, c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  float halfW = (dst.w * c + dst.h * s) / 2, halfH = (dst.w * s + dst.h * c) / 2;
  float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  return cx + halfW > visible_.x && cx - halfW < visible_.x + visible_.w && cy + halfH > visible_.y &&
         cy - halfH < visible_.y + visible_.h;
}

bool SdlRenderer::Near(const Rect& dst) const {
  // Views sit on a grid 20 units across and 10 down, and a view shows 17.78 x 10: the
  // next view across starts an eighth of a screen past this one's edge, the next one
  // down right at it. Only views beside or above and below count, not the corners.
  float gapX = std::max({0.0f, dst.x - (visible_.x + visible_.w), visible_.x - (dst.x + dst.w)});
  float gapY = std::max({0.0f, dst.y - (visible_.y + visible_.h), visible_.y - (dst.y + dst.h)});
  constexpr float kInLine = 0.5f;  // pixels: a box that only touches the screen's edge
  return (gapY <= kInLine && gapX < visible_.w * 1.2f) || (gapX <= kInLine && gapY < visible_.h * 0.99f);
}

void SdlRenderer::DrawImage(const Picture& picture, const Rect& dst, float rotation, const Color& tint) {
  if (tint.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
  SDL_Rect box = Pixels(dst);
  if (!Visible(dst, rotation)) {
    // The room's other views are drawn too, out of sight: have the ones next to this
    // one ready for when the camera gets there.
    if (!picture.empty() && box.w > 0 && box.h > 0 && Near(dst)) pictures_.Prefetch(picture.file, box.w, box.h);
    return;
  }
  if (picture.empty()) return Fill(dst, rotation, tint);
  if (box.w <= 0 || box.h <= 0) return;
  PictureCache::Found found = pictures_.Get(picture.file, box.w, box.h);
  if (!found.texture) return;
  // A picture kept at its own proportions in a box that is off by rounding stands at its
  // own size in the box's middle: an unscaled copy.
  int slackW = box.w - found.width, slackH = box.h - found.height;
  if ((slackW || slackH) && slackW >= 0 && slackH >= 0 && slackW <= kRoundingSlack && slackH <= kRoundingSlack)
    box = SDL_Rect{box.x + slackW / 2, box.y + slackH / 2, found.width, found.height};
  bool coloured = tint.r < 1 || tint.g < 1 || tint.b < 1;
  bool asItIs = !coloured && tint.a >= 1 && rotation == 0 && box.w == found.width && box.h == found.height;
  // A picture in the screen's format is only ever copied as it is; otherwise it is drawn
  // from a copy in the format of every other picture.
  SDL_Texture* texture = found.texture;
  if (coloured || (found.plain && (!asItIs || plainly_))) {
    if (SDL_Texture* copy = Tinted(found, picture.file, tint)) texture = copy;
  }
  // A tinted copy has the colour in its pixels already.
  Uint8 r = 255, g = 255, b = 255;
  if (texture == found.texture) r = Byte(tint.r), g = Byte(tint.g), b = Byte(tint.b);
  Layer layer{picture.file, texture, box, found.opaque && tint.a >= 1, {r, g, b, Byte(tint.a)}};
  if (asItIs && texture == found.texture && !plainly_) {
    layer.seams = found.seams;
    layer.seamRows = found.seamRows;
  }
  if (rotation == 0) return Copy(layer);
  DrawHeld();
  cleared_ = false;
  DrawCall turned = CallFor(layer);
  turned.kind = DrawCall::Kind::Turn;
  turned.angle = -rotation;  // SDL turns clockwise on screen; the engine counts counter-clockwise.
  retained_.Draw(turned);
}

void SdlRenderer::Copy(const Layer& layer) {
  if (held_ && !layer.opaque && layer.box.x == held_->box.x && layer.box.y == held_->box.y &&
      layer.box.w == held_->box.w && layer.box.h == held_->box.h) {
    Layer under = *std::exchange(held_, std::nullopt);
    if (SDL_Texture* both = Flattened(under, layer))
      return retained_.Draw(DrawCall::CopyOf(both, layer.box, SDL_Color{255, 255, 255, 255}, SDL_BLENDMODE_NONE));
    Issue(under);
    return Issue(layer);
  }
  DrawHeld();
  // A background over the whole cleared screen waits for what comes next: a translucent
  // picture over all of it (a room dimmed at dusk) is then blended into it once, not
  // every frame.
  SDL_Rect all = Pixels(frame_);
  bool first = std::exchange(cleared_, false);
  // A view's background, on the whole screen or beside the bars of a banner or a screen
  // of other proportions.
  bool background = 4 * static_cast<long>(layer.box.w) * layer.box.h >= static_cast<long>(all.w) * all.h;
  bool screenSized = layer.box.w <= all.w + kRoundingSlack && layer.box.h <= all.h + kRoundingSlack;
  if (first && background && screenSized && !plainly_) {
    held_ = layer;
    return;
  }
  Issue(layer);
}

DrawCall SdlRenderer::CallFor(const Layer& layer) {
  // Backgrounds cover everything under them; copying them is much faster than blending.
  return DrawCall::CopyOf(layer.texture, layer.box, layer.mod,
                          layer.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlRenderer::Issue(const Layer& layer) {
  if (layer.seams.count == 0) return retained_.Draw(CallFor(layer));
  EachSeamCall(layer, [this](const DrawCall& call) { retained_.Draw(call); });
}

void SdlRenderer::EachSeamCall(const Layer& layer, const std::function<void(const DrawCall&)>& draw) {
  // Copied where it is opaque, blended along its seams: the same pixels, several times as
  // fast. The calls are what the frame's copy compares, so they are the same each frame.
  auto rows = [&](SDL_Texture* from, int fromRow, int to, int count, SDL_BlendMode blend) {
    if (count <= 0) return;
    DrawCall call = DrawCall::CopyOf(from, SDL_Rect{layer.box.x, layer.box.y + to, layer.box.w, count}, layer.mod, blend);
    call.part = SDL_Rect{0, fromRow, layer.box.w, count};
    draw(call);
  };
  int y = 0, stacked = 0;
  for (int i = 0; i < layer.seams.count; ++i) {
    const SeamRows::Run& seam = layer.seams.runs[i];
    int n = seam.to - seam.from;
    rows(layer.texture, y, y, seam.from - y, SDL_BLENDMODE_NONE);
    if (layer.seamRows)
      rows(layer.seamRows, stacked, seam.from, n, SDL_BLENDMODE_BLEND);
    else
      rows(layer.texture, seam.from, seam.from, n, SDL_BLENDMODE_BLEND);
    stacked += n;
    y = seam.to;
  }
  rows(layer.texture, y, y, layer.box.h - y, SDL_BLENDMODE_NONE);
}

void SdlRenderer::DrawHeld() {
  if (held_) Issue(*std::exchange(held_, std::nullopt));
}

SDL_Texture* SdlRenderer::Flattened(const Layer& under, const Layer& over) {
  auto same = [](const Layer& a, const Layer& b) {
    return a.file == b.file && a.texture == b.texture && a.opaque == b.opaque && a.box.w == b.box.w &&
           a.box.h == b.box.h && a.mod.r == b.mod.r && a.mod.g == b.mod.g && a.mod.b == b.mod.b &&
           a.mod.a == b.mod.a;
  };
  if (flattened_.copy && same(flattened_.under, under) && same(flattened_.over, over)) return flattened_.copy.get();
  // In the screen's format the pair is blended exactly as on the screen, and copied onto
  // it as it is. The last pair's copy is drawn into again when it has the size: a new one
  // would cost more in fresh memory than the blending does.
  TexturePtr copy = std::move(flattened_.copy);
  int w = 0, h = 0;
  if (copy && (SDL_QueryTexture(copy.get(), nullptr, nullptr, &w, &h) != 0 || w != under.box.w || h != under.box.h))
    copy.reset();
  if (copy) {
    Restamp(copy.get());  // what it holds now is another picture
  } else {
    Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer_));
    if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
    copy.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, under.box.w, under.box.h));
  }
  flattened_ = {};
  if (!copy) return nullptr;
  SDL_Rect box{0, 0, under.box.w, under.box.h};
  bool drawn = DrawInto(copy.get(), [&] {
    auto draw = [&](const DrawCall& call) { Run(renderer_, call); };
    if (!under.opaque) draw(DrawCall::Clear());  // an opaque one covers it all
    for (const Layer* layer : {&under, &over}) {
      Layer moved = *layer;
      moved.box = box;
      if (moved.seams.count)
        EachSeamCall(moved, draw);
      else
        draw(CallFor(moved));
    }
  });
  if (!drawn) return nullptr;
  SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_NONE);
  flattened_ = FlattenedCopy{under, over, std::move(copy)};
  return flattened_.copy.get();
}

bool SdlRenderer::DrawInto(SDL_Texture* target, const std::function<void()>& draw) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip;
  SDL_bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  if (SDL_SetRenderTarget(renderer_, target) != 0) return false;
  draw();
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  return true;
}

SDL_Texture* SdlRenderer::Tinted(const PictureCache::Found& found, const std::string& file, const Color& tint) {
  std::uint32_t rgb = static_cast<std::uint32_t>(Byte(tint.r)) << 16 | static_cast<std::uint32_t>(Byte(tint.g)) << 8 |
                      Byte(tint.b);
  auto key = std::make_tuple(file, found.width, found.height, rgb);
  auto it = tinted_.find(key);
  if (it != tinted_.end() && it->second.from == found.texture) return it->second.copy.get();
  TexturePtr copy(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, found.width,
                                    found.height));
  if (!copy) return nullptr;
  bool drawn = DrawInto(copy.get(), [&] {
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(found.texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(found.texture, 255);
    SDL_SetTextureBlendMode(found.texture, SDL_BLENDMODE_NONE);  // colour and alpha as they are
    SDL_RenderCopy(renderer_, found.texture, nullptr, nullptr);
    SDL_SetTextureColorMod(found.texture, 255, 255, 255);
    // A picture in the screen's format holds its seams' alpha apart.
    if (found.seamRows) {
      SDL_SetTextureColorMod(found.seamRows, Byte(tint.r), Byte(tint.g), Byte(tint.b));
      SDL_SetTextureAlphaMod(found.seamRows, 255);
      SDL_SetTextureBlendMode(found.seamRows, SDL_BLENDMODE_NONE);
      int stacked = 0;
      for (int i = 0; i < found.seams.count; ++i) {
        int n = found.seams.runs[i].to - found.seams.runs[i].from;
        SDL_Rect from{0, stacked, found.width, n}, to{0, found.seams.runs[i].from, found.width, n};
        SDL_RenderCopy(renderer_, found.seamRows, &from, &to);
        stacked += n;
      }
      SDL_SetTextureColorMod(found.seamRows, 255, 255, 255);
    }
  });
  if (!drawn) return nullptr;
  SDL_Texture* made = copy.get();
  tinted_[key] = TintedCopy{found.texture, std::move(copy)};
  return made;
}

void SdlRenderer::DrawText(const std::string& utf8, const Rect& box, float pixelSize, const Color& color,
                           TextAlign align, float rotation) {
  DrawHeld();
  cleared_ = false;
  if (auto call = text_.CallFor(utf8, box, pixelSize, color, align, rotation)) retained_.Draw(*call);
}

void SdlRenderer::FrameShown(const std::string& scene) {
  // A room tints a handful; anything more is churn. Let go between frames, never during
  // one: a frame may draw again, from its own calls, what it drew with them.
  if (scene != scene_ || tinted_.size() >= 64) tinted_.clear();
  if (scene != scene_) {
    if (!scene_.empty()) pictures_.DropUnused();
    flattened_ = {};
    scene_ = scene;
  }
  pictures_.NextFrame();
  text_.NextFrame();
}

}  // namespace escape::sdl

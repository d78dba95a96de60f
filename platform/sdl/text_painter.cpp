/*
 * Turns a text, its box and its colour into one draw call, keeping rendered textures in a map
 * between frames. CallFor rounds its arguments into a key, Rendered finds or makes the entry under
 * that key, and Font supplies the one open font at the size wanted. Each lookup stamps the entry
 * with the frame count, by which NextFrame drops old ones; the map owns the textures, so a call's
 * texture lasts only as long as its entry.
 */
#include "platform/sdl/text_painter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

#include "platform/line_break.h"

namespace escape::sdl {

namespace {
constexpr long kKeepFrames = 300;  // a text unseen for five seconds is rendered again if it returns
}

TextPainter::TextPainter(SDL_Renderer* renderer, const std::string& fontFile)
    : renderer_(renderer), fontFile_(fontFile) {
  usable_ = std::ifstream(fontFile, std::ios::binary).good();
  if (!usable_) std::cerr << "escape: the font " << fontFile << " cannot be read; texts are not drawn\n";
}

TTF_Font* TextPainter::Font(int size) {
  if (!font_) {
    font_.reset(TTF_OpenFont(fontFile_.c_str(), size));
    fontSize_ = size;
  } else if (size != fontSize_ && TTF_SetFontSize(font_.get(), size) == 0) {
    fontSize_ = size;
  }
  // Reached when the font did not open or kept its old size. With usable_ false, CallFor returns
  // at once from then on, so this message is printed once.
  if (!font_ || fontSize_ != size) {
    std::cerr << "escape: the font " << fontFile_ << " cannot be used: " << TTF_GetError() << "\n";
    usable_ = false;
    font_.reset();
    return nullptr;
  }
  return font_.get();
}

const TextPainter::Entry* TextPainter::Rendered(const Key& key) {
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = Font(key.size);
  if (!font) return nullptr;
  ++renders_;
  // A text that cannot be rendered (nothing visible in it, or too large for a texture)
  // is remembered as such, like one that can, and not tried again every frame.
  Entry& e = texts_[key] = Entry{nullptr, 0, 0, frame_};
  // The alignment stays set on the shared font, so it is set anew for each rendering.
  TTF_SetFontWrappedAlign(font, key.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : key.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Color colour{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8), static_cast<Uint8>(key.rgb),
                   255};
  // The game breaks the lines itself, by the same rules as every back end; SDL_ttf then
  // breaks at the newlines only.
  std::string broken;
  bool first = true;
  for (const std::string& line : BreakLines(key.text, static_cast<float>(key.wrap), [font](std::string_view piece) {
         int w = 0, h = 0;
         return TTF_SizeUTF8(font, std::string(piece).c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.0f;
       })) {
    broken += (first ? "" : "\n") + line;
    first = false;
  }
  if (broken.find_first_not_of('\n') == std::string::npos) return &e;
  SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, broken.c_str(), colour, 0));
  if (!surface) return &e;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return &e;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  e = Entry{std::move(texture), surface->w, surface->h, frame_};
  return &e;
}

std::optional<DrawCall> TextPainter::CallFor(const std::string& utf8, const Rect& box, float pixelSize,
                                             const Color& color, TextAlign align, float rotation) {
  // The size test is written as a negation so that a NaN is refused too.
  if (!hasFont() || utf8.empty() || color.a <= 0 || !(pixelSize >= 1)) return std::nullopt;
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  // Opacity stays out of the key, so a fading text reuses one texture; sizes 23.6 and 24.4 both
  // become 24.
  Key key{utf8, std::clamp(static_cast<int>(std::lround(pixelSize)), 1, 1000),
          std::max(0, static_cast<int>(std::lround(box.w))), align,
          static_cast<std::uint32_t>(byte(color.r)) << 16 | static_cast<std::uint32_t>(byte(color.g)) << 8 |
              byte(color.b)};
  const Entry* e = Rendered(key);
  if (!e || !e->texture) return std::nullopt;
  // For a box at 10, 100 wide, and a text 40 wide, x is 10, 70 or 40 for left, right or centre.
  float x = align == TextAlign::Left    ? box.x
            : align == TextAlign::Right ? box.x + box.w - e->width
                                        : box.x + (box.w - e->width) / 2;
  float y = box.y + (box.h - e->height) / 2;
  SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), e->width, e->height};
  // The colour is in the text's pixels; only its opacity is applied as it is drawn.
  DrawCall call = DrawCall::CopyOf(e->texture.get(), dst, SDL_Color{255, 255, 255, byte(color.a)}, SDL_BLENDMODE_BLEND);
  if (rotation != 0) {
    call.kind = DrawCall::Kind::Turn;
    // SDL turns clockwise for positive angles.
    call.angle = -rotation;
    // SDL counts the pivot from the corner of dst: in the right-aligned case above the box's
    // centre is 60 and dst.x is 70, giving -10.
    call.centre = SDL_Point{static_cast<int>(std::lround(box.x + box.w / 2)) - dst.x,
                            static_cast<int>(std::lround(box.y + box.h / 2)) - dst.y};
  }
  return call;
}

void TextPainter::NextFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  // Sweeps come every 60 frames: a text last used in frame 59 goes in frame 360, one from frame 60
  // only in frame 420.
  std::erase_if(texts_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace escape::sdl

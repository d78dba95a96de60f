#pragma once
// The engine's Renderer on an SDL renderer: pictures from the picture cache, text from
// the text painter, plain tinted boxes for pictureless images and the fader.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/picture_cache.h"
#include "platform/sdl/text_painter.h"
#include "platform/services.h"

namespace escape::sdl {

class SdlRenderer : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, const std::string& artFolder, const std::string& fontFile,
              size_t pictureBudgetBytes, const std::string& pictureStore = {});

  void BeginFrame(int width, int height) override;
  void SetClip(const Rect* pixels) override;
  void DrawImage(const Picture& picture, const Rect& dst, float rotation, const Color& tint) override;
  void DrawText(const std::string& utf8, const Rect& box, float pixelSize, const Color& color, TextAlign align,
                float rotation) override;
  void EndFrame() override {}
  // Before the frame is drawn, with the scene it shows.
  void FrameStarts(const std::string& scene) { pictures_.KeepWhatIsDrawn(scene != scene_); }
  // After the frame is shown: lets the caches age what this frame did not draw, and
  // drop what it did not draw at all when it is the first frame of another scene.
  void FrameShown(const std::string& scene);

  PictureCache& pictures() { return pictures_; }
  const PictureCache& pictures() const { return pictures_; }
  TextPainter& text() { return text_; }

 private:
  void Fill(const Rect& dst, float rotation, const Color& tint);
  // Whether any of the box, turned about its centre, falls inside the clip.
  bool Visible(const Rect& dst, float rotation) const;
  // Whether the box stands in a view next to the one on screen, one tap away.
  bool Near(const Rect& dst) const;
  // A picture drawn tinted in colour (a dim slot) is copied once with the tint in its
  // pixels: SDL's software renderer blends an untinted copy with its fast routines, and a
  // colour-modulated one pixel by pixel. Kept per scene.
  SDL_Texture* Tinted(const PictureCache::Found& found, const std::string& file, const Color& tint);
  struct TintedCopy {
    SDL_Texture* from;  // the cache's texture it was made from, to notice one drawn anew
    TexturePtr copy;
  };
  std::map<std::tuple<std::string, int, int, std::uint32_t>, TintedCopy> tinted_;
  SDL_Renderer* renderer_;
  Rect frame_;
  Rect visible_;  // the frame, or the clip within it
  PictureCache pictures_;
  TextPainter text_;
  TexturePtr white_;  // one white pixel, stretched and turned for rotated boxes
  std::string scene_;
};

}  // namespace escape::sdl

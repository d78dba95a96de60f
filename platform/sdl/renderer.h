#pragma once
// The engine's Renderer on an SDL renderer: pictures from the picture cache, text from
// the text painter, plain tinted boxes for pictureless images and the fader.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/sdl/draw_call.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/retained_frame.h"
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
  void EndFrame() override { DrawHeld(); }
  // Everything of the frame is drawn (the banner and the rings come after the scene's
  // EndFrame); before the frame is shown.
  void FrameEnds();
  // Before the frame is drawn, with the scene it shows.
  void FrameStarts(const std::string& scene) { pictures_.KeepWhatIsDrawn(scene != scene_); }
  // After the frame is shown: lets the caches age what this frame did not draw, and
  // drop what it did not draw at all when it is the first frame of another scene.
  void FrameShown(const std::string& scene);

  // The next frame is drawn call by call, with no copy of what it shares with the last
  // one (the renderer lost what its target textures held).
  void ForgetRetained() { retained_.Forget(); }
  // Off: frames are drawn call by call, each picture as the engine asked for it (none
  // flattened with another, none copied in the screen's format), as a reference for what
  // the frames drawn from these shortcuts must look like (RetainedFrame::Enable).
  void RetainFrames(bool on) {
    retained_.Enable(on);
    plainly_ = !on;
  }
  const RetainedFrame& retained() const { return retained_; }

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
  // colour-modulated one pixel by pixel. So is a picture in the screen's format that is
  // drawn other than as it is (PictureCache::Found::plain), into the others' format.
  // Kept per scene.
  SDL_Texture* Tinted(const PictureCache::Found& found, const std::string& file, const Color& tint);
  struct TintedCopy {
    SDL_Texture* from;  // the cache's texture it was made from, to notice one drawn anew
    TexturePtr copy;
  };
  std::map<std::tuple<std::string, int, int, std::uint32_t>, TintedCopy> tinted_;
  // A picture copied unturned, with what it is drawn with.
  struct Layer {
    std::string file;
    SDL_Texture* texture;
    SDL_Rect box;
    bool opaque;    // replaces what is under it
    SDL_Color mod;  // colour and alpha it is drawn with
    SeamRows seams{};  // the rows blended, the rest copied (of a picture drawn unscaled, as it is)
    SDL_Texture* seamRows = nullptr;  // those rows, stacked, where the picture holds no alpha
  };
  // Drawn now, or held when it may be flattened with the next.
  void Copy(const Layer& layer);
  static DrawCall CallFor(const Layer& layer);
  void Issue(const Layer& layer);
  // The calls that draw a layer with seams.
  void EachSeamCall(const Layer& layer, const std::function<void(const DrawCall&)>& draw);
  // The picture held back for what might come over it is drawn.
  void DrawHeld();
  // A background with a translucent picture over all of it, first on the cleared screen,
  // blended once over black into one opaque copy: the software renderer blends a whole
  // screen pixel by pixel, and copies it fast. The last such pair is kept, as a room shows
  // one view at a time.
  SDL_Texture* Flattened(const Layer& under, const Layer& over);
  struct FlattenedCopy {
    Layer under, over;
    TexturePtr copy;
  };
  FlattenedCopy flattened_;
  std::optional<Layer> held_;  // the background over the whole screen, until the next call
  bool cleared_ = false;       // nothing drawn yet since the screen was cleared
  bool plainly_ = false;       // RetainFrames(false)
  // Draws into a texture, leaving the screen as the target, with its clip, after.
  bool DrawInto(SDL_Texture* target, const std::function<void()>& draw);
  SDL_Renderer* renderer_;
  RetainedFrame retained_;
  Rect frame_;
  Rect visible_;  // the frame, or the clip within it
  PictureCache pictures_;
  TextPainter text_;
  TexturePtr white_;  // one white pixel, stretched and turned for rotated boxes
  std::string scene_;
};

}  // namespace escape::sdl

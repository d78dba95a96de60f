#pragma once
// The engine's Renderer on the page's canvas. The page (page/game.js) does the drawing:
// pictures are SVG files the browser fetches and rasterises at the size they are drawn,
// texts use the game's font served as a web font. Every picture of a scene is asked for
// on the scene's first frame, seen or not, so the views a tap away are fetched by then.

#include <string>
#include <unordered_map>

#include "platform/services.h"

namespace escape::web {

class CanvasRenderer : public Renderer {
 public:
  void BeginFrame(int width, int height) override;
  void SetClip(const Rect* pixels) override;
  void DrawImage(const Picture& picture, const Rect& dst, float rotation, const Color& tint) override;
  void DrawText(const std::string& utf8, const Rect& box, float pixelSize, const Color& color, TextAlign align,
                float rotation) override;
  void EndFrame() override {}
  // After a frame is shown: a new scene lets the page forget the rasters of the last.
  void FrameShown(const std::string& scene);

 private:
  // The text with the game's line breaks in it, as the page's font measures it.
  const std::string& Broken(const std::string& utf8, float width, float pixelSize);
  std::unordered_map<std::string, std::string> broken_;
  Rect frame_;
  Rect visible_;  // the frame, or the clip within it
  std::string scene_;
};

}  // namespace escape::web

#pragma once
// The game's window and the SDL renderer that draws into it. Offscreen, it is a window of
// SDL's offscreen driver drawn by the software renderer, so headless runs draw exactly
// what a player would see, pixel for pixel, without a display.

#include <cstdint>
#include <string>

#include "platform/pixels.h"
#include "platform/settings.h"
#include "platform/sdl/sdl_handles.h"

namespace escape::sdl {

// settings.json's "renderer": "software" (the default) or "accelerated". The game's
// frames are a few flat pictures, which the software renderer draws in a millisecond or
// two, while a GPU renderer costs about 90 MiB more and a slower start.
bool AcceleratedRenderer(const Settings& settings);

class Window {
 public:
  // `accelerated`: a GPU renderer for the window where one is to be had.
  Window(int width, int height, bool offscreen, bool accelerated, const std::string& title);
  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  std::uint32_t id() const;
  // Size in drawing pixels, which a high-density screen makes larger than the size in
  // window points that mouse events use.
  int width() const;
  int height() const;
  float pixelsPerPoint() const;
  std::string title() const;
  // The picture the desktop shows for the window; a missing or broken file leaves the
  // system's default, as a window without an icon still plays.
  void SetIcon(const std::string& file);

  // What has been drawn since the last Present.
  Pixels ReadPixels() const;
  void Present();

 private:
  WindowPtr window_;
  RendererPtr renderer_;
};

// Writes pixels to a PNG file; false with a reason when it could not be written.
bool SavePng(const Pixels& pixels, const std::string& file, std::string& error);

}  // namespace escape::sdl

/*
 * Opens a window with its renderer, reports its size, reads the drawn pixels back and encodes
 * pixels as PNG. The constructor throws unless both window and renderer exist, so the methods use
 * them unchecked. Drawing goes through the renderer, ReadPixels copies the result and Present then
 * shows it; SavePng needs no window, only pixels such as ReadPixels returns.
 */
#include "platform/sdl/window.h"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/files.h"

namespace escape::sdl {

bool AcceleratedRenderer(const Settings& settings) {
  std::string chosen = settings.Get("renderer", "software");
  if (chosen != "software" && chosen != "accelerated")
    throw std::runtime_error("setting 'renderer' must be \"software\" or \"accelerated\", not \"" + chosen + "\"");
  return chosen == "accelerated";
}

Window::Window(int width, int height, bool offscreen, bool accelerated, const std::string& title) {
  Uint32 flags = offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (!window_) throw std::runtime_error(std::string("could not open a window: ") + SDL_GetError());
  if (!offscreen && accelerated) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  }
  // Also reached when the accelerated renderer could not be made, so such a machine still gets a
  // window it can draw in.
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) throw std::runtime_error(std::string("could not make a renderer: ") + SDL_GetError());
  // Applies to fills and lines; SDL's default would write translucent ones without blending.
  // Textures carry their own mode.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

std::string Window::title() const { return SDL_GetWindowTitle(window_.get()); }

void Window::SetIcon(const std::string& file) {
  FileRead read = ReadRegularFile(file, 1 << 20);
  if (!read.ok() || read.bytes.empty()) return;
  // The stream reads the bytes in place, so `read` must outlive this call; the 1 has SDL_image
  // close the stream even on failure.
  SurfacePtr icon(IMG_LoadTyped_RW(SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size())), 1,
                                   "SVG"));
  if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

std::uint32_t Window::id() const { return SDL_GetWindowID(window_.get()); }

int Window::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return h;
}

float Window::pixelsPerPoint() const {
  int points = 0, h = 0;
  SDL_GetWindowSize(window_.get(), &points, &h);
  // 1600 pixels over 800 points give 2; a width of zero points gives 1 rather than a division by
  // zero.
  return points > 0 ? static_cast<float>(width()) / points : 1.0f;
}

Pixels Window::ReadPixels() const {
  Pixels p;
  p.width = width();
  p.height = height();
  p.data.resize(static_cast<size_t>(p.width) * p.height);
  // ABGR8888 is r, g, b, a in memory order on little-endian machines; RGBA32 names that
  // order on any machine.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, p.data.data(),
                           p.width * static_cast<int>(sizeof(Rgba))) != 0)
    p.data.assign(p.data.size(), Rgba{});
  return p;
}

// SDL counts the drawn contents as lost after this, so ReadPixels comes first.
void Window::Present() { SDL_RenderPresent(renderer_.get()); }

bool SavePng(const Pixels& pixels, const std::string& file, std::string& error) {
  // The surface borrows the pixels without copying them, and the const_cast is only for SDL's
  // signature: encoding just reads them.
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data.data()), pixels.width, pixels.height, 32,
                                         pixels.width * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    error = std::string("could not hold the screenshot: ") + SDL_GetError();
    return false;
  }
  // Encoded in memory and written by the rule every file follows, so a full disk or a
  // size limit shows as a failure and never leaves half a picture under the name.
  std::string png;
  SDL_RWops* out = SDL_AllocRW();
  if (!out) {
    error = std::string("could not hold the screenshot: ") + SDL_GetError();
    return false;
  }
  out->hidden.unknown.data1 = &png;
  out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
  };
  out->close = [](SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  };
  // The 1 closes `out` whether or not encoding works, which runs the close above and frees it; it
  // must not be touched afterwards.
  if (IMG_SavePNG_RW(surface.get(), out, 1) != 0) {
    error = "could not encode the screenshot for " + file + ": " + IMG_GetError();
    return false;
  }
  if (std::string why = WriteFileWhole(file, png, /*durable=*/false); !why.empty()) {
    error = "the screenshot could not be saved to " + file + ": " + why;
    return false;
  }
  return true;
}

}  // namespace escape::sdl

#include "platform/sdl/libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace escape::sdl {

namespace {

bool IsSet(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

// Drivers that show nothing to anyone: SDL falls back to them when no display answers.
bool ShowsNothing(const char* driver) {
  std::string d = driver ? driver : "";
  return d.empty() || d == "offscreen" || d == "dummy" || d == "evdev";
}

}  // namespace

Libraries::Libraries(bool offscreen, bool accelerated) {
#ifdef __GLIBC__
  // Pictures come and go in buffers of megabytes. glibc would otherwise raise its mmap
  // threshold after the first such buffer is freed and take later ones from the heap,
  // where freed pictures stay resident; mapped, each goes back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  if (offscreen) {
    // Overrides SDL_VIDEODRIVER too: --headless must never reach for a real display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!IsSet("SDL_VIDEODRIVER") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    // With no desktop session only the console's own display can be had; asking the
    // desktop drivers first would only have them complain on standard error.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
  }
  // The software renderer draws straight into the window's pixels; left alone, SDL would
  // first load a GPU driver to hold them, which costs a tenth of a second at start-up and
  // tens of megabytes for as long as the window is open.
  if (offscreen || !accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Touch screens send both finger and mouse events; taps come from the finger events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!offscreen && (!started || ShowsNothing(SDL_GetCurrentVideoDriver()))) {
    SDL_Quit();
    throw NoDisplay("no display found: run with --headless, or set DISPLAY");
  }
  if (!started) {
    std::string why = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("SDL could not start its offscreen video driver: " + why);
  }
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) {
    std::string why = TTF_GetError();
    IMG_Quit();
    SDL_Quit();
    throw std::runtime_error("SDL_ttf could not start: " + why);
  }
}

Libraries::~Libraries() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace escape::sdl

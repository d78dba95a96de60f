#include "platform/sdl/libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

namespace escape::sdl {

Libraries::Libraries(bool offscreen) {
  // Overrides SDL_VIDEODRIVER too: --headless must never reach for a real display.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Touch screens send both finger and mouse events; taps come from the finger events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::string why = SDL_GetError();
    SDL_Quit();
    if (!offscreen) throw NoDisplay("no display found: run with --headless, or set DISPLAY");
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

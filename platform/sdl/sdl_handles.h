#pragma once
// Owning handles for what SDL and its libraries hand out, so that each window, texture,
// surface, font and sound is freed once, by its own library's call, on every path.

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace escape::sdl {

struct Free {
  void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
  void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
  void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
  void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
  void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
  void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
};

using WindowPtr = std::unique_ptr<SDL_Window, Free>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Free>;
using TexturePtr = std::unique_ptr<SDL_Texture, Free>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Free>;
using FontPtr = std::unique_ptr<TTF_Font, Free>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, Free>;

}  // namespace escape::sdl

#pragma once
// One call of a frame to the SDL renderer, with everything it draws with: two calls that
// compare equal put the same pixels on the same screen. A texture is told apart by a
// stamp of its own as well as by its address, which a texture made later may take over.

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace escape::sdl {

struct DrawCall {
  enum class Kind : std::uint8_t {
    Clear,      // the whole target to black
    Clip,       // `box` clips what follows; no clip without `clipped`
    Fill,       // `box` in `colour`, blended or replacing
    Copy,       // `texture` into `box`, with `colour` as its colour and alpha modulation
    Turn,       // the same, turned by `angle` about `centre` (the box's middle without one)
    TurnExact,  // the same into the unrounded `exact`, about its middle
  };
  Kind kind = Kind::Clear;
  SDL_Texture* texture = nullptr;
  std::uint64_t stamp = 0;  // of the texture
  SDL_Rect box{};
  SDL_Rect part{};  // of the texture, for a Copy; the whole texture while it is empty
  SDL_FRect exact{};
  double angle = 0;
  std::optional<SDL_Point> centre;
  SDL_Color colour{};
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  bool clipped = false;

  static DrawCall Clear() { return {}; }
  static DrawCall ClipTo(const SDL_Rect* clip);
  static DrawCall FillBox(const SDL_Rect& box, SDL_Color colour);
  static DrawCall CopyOf(SDL_Texture* texture, const SDL_Rect& box, SDL_Color colour, SDL_BlendMode blend);

  bool operator==(const DrawCall& other) const;
};

// Makes the call on the renderer's current target.
void Run(SDL_Renderer* renderer, const DrawCall& call);

// The texture's stamp, given the first time it is asked for: no two textures ever share one.
std::uint64_t StampOf(SDL_Texture* texture);
// A texture drawn into anew is told apart from what it held: it gets a new stamp.
void Restamp(SDL_Texture* texture);

}  // namespace escape::sdl

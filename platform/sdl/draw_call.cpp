/*
 * Builds, compares and carries out the drawing calls of a frame. The factories fill plain DrawCall
 * values, which Run later turns into SDL calls without keeping anything between them. Stamps are
 * kept in each texture's user data, so nothing else may store something there.
 */
#include "platform/sdl/draw_call.h"

namespace escape::sdl {

namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
// Two empty points are equal; the values are read only once both are known to be present.
bool Same(const std::optional<SDL_Point>& a, const std::optional<SDL_Point>& b) {
  return a.has_value() == b.has_value() && (!a || (a->x == b->x && a->y == b->y));
}

// SDL keeps these settings on the texture, so all are set before each copy; otherwise the tint or
// blending of an earlier call would carry over.
void Modulate(SDL_Texture* texture, const DrawCall& call) {
  SDL_SetTextureColorMod(texture, call.colour.r, call.colour.g, call.colour.b);
  SDL_SetTextureAlphaMod(texture, call.colour.a);
  SDL_SetTextureBlendMode(texture, call.blend);
}

}  // namespace

DrawCall DrawCall::ClipTo(const SDL_Rect* clip) {
  DrawCall call;
  call.kind = Kind::Clip;
  call.clipped = clip != nullptr;
  // Without a clip the box stays zero, so any two unclipped calls compare equal.
  if (clip) call.box = *clip;
  return call;
}

DrawCall DrawCall::FillBox(const SDL_Rect& box, SDL_Color colour) {
  DrawCall call;
  call.kind = Kind::Fill;
  call.box = box;
  call.colour = colour;
  // An opaque box replaces what is under it, which the software renderer does far
  // faster than blending; walls and panels are such boxes.
  call.blend = colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  return call;
}

// The stamp stays 0 here; until it is filled in from StampOf, equality cannot notice that the
// texture's content has changed.
DrawCall DrawCall::CopyOf(SDL_Texture* texture, const SDL_Rect& box, SDL_Color colour, SDL_BlendMode blend) {
  DrawCall call;
  call.kind = Kind::Copy;
  call.texture = texture;
  call.box = box;
  call.colour = colour;
  call.blend = blend;
  return call;
}

// Fields a kind does not use keep their defaults in the factories, so comparing everything suits
// every kind.
bool DrawCall::operator==(const DrawCall& o) const {
  return kind == o.kind && texture == o.texture && stamp == o.stamp && Same(box, o.box) && Same(part, o.part) &&
         Same(exact, o.exact) &&
         angle == o.angle && Same(centre, o.centre) && Same(colour, o.colour) && blend == o.blend &&
         clipped == o.clipped;
}

void Run(SDL_Renderer* renderer, const DrawCall& call) {
  switch (call.kind) {
    case DrawCall::Kind::Clear:
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      return;
    case DrawCall::Kind::Clip:
      SDL_RenderSetClipRect(renderer, call.clipped ? &call.box : nullptr);
      return;
    case DrawCall::Kind::Fill:
      SDL_SetRenderDrawBlendMode(renderer, call.blend);
      SDL_SetRenderDrawColor(renderer, call.colour.r, call.colour.g, call.colour.b, call.colour.a);
      SDL_RenderFillRect(renderer, &call.box);
      return;
    case DrawCall::Kind::Copy:
      Modulate(call.texture, call);
      SDL_RenderCopy(renderer, call.texture, call.part.w > 0 ? &call.part : nullptr, &call.box);
      return;
    case DrawCall::Kind::Turn:
      Modulate(call.texture, call);
      SDL_RenderCopyEx(renderer, call.texture, nullptr, &call.box, call.angle, call.centre ? &*call.centre : nullptr,
                       SDL_FLIP_NONE);
      return;
    case DrawCall::Kind::TurnExact:
      Modulate(call.texture, call);
      SDL_RenderCopyExF(renderer, call.texture, nullptr, &call.exact, call.angle, nullptr, SDL_FLIP_NONE);
      return;
  }
}

std::uint64_t StampOf(SDL_Texture* texture) {
  if (!texture) return 0;
  // The pointer is only a number in disguise and is never dereferenced.
  if (void* stamp = SDL_GetTextureUserData(texture)) return reinterpret_cast<std::uintptr_t>(stamp);
  static std::uint64_t last = 0;
  // Counting starts at 1, since 0 stands for no texture and null user data for no stamp yet. The
  // counter is unguarded, so stamps must be given from one thread.
  SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<std::uintptr_t>(++last)));
  return last;
}

void Restamp(SDL_Texture* texture) {
  if (texture) SDL_SetTextureUserData(texture, nullptr);
}

}  // namespace escape::sdl

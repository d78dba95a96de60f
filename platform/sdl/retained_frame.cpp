#include "platform/sdl/retained_frame.h"

#include <algorithm>
#include <utility>

namespace escape::sdl {

namespace {

// A picture or a text, copied or blended pixel by pixel, or a translucent box. A clear, a
// clip or an opaque box costs too little to be worth a copy of its own.
bool Costly(const DrawCall& call) { return call.texture || call.blend != SDL_BLENDMODE_NONE; }

}  // namespace

void RetainedFrame::Begin(int width, int height) {
  calls_.clear();
  fromCopy_ = 0;
  if (enabled_ && !broken_ && (!copy_ || width != width_ || height != height_)) {
    Forget();
    // In the screen's own format, the copy is blended exactly as the screen would be, and
    // copied onto it row by row without converting a pixel.
    Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer_));
    if (format != SDL_PIXELFORMAT_UNKNOWN)
      copy_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy_)
      copy_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (copy_) SDL_SetTextureBlendMode(copy_.get(), SDL_BLENDMODE_NONE);
    broken_ = copy_ == nullptr;
    width_ = width, height_ = height;
  }
  phase_ = enabled_ && copy_ ? Phase::Skipping : Phase::Direct;
  ToScreen();
  SDL_RenderSetClipRect(renderer_, nullptr);
  Draw(DrawCall::Clear());
}

void RetainedFrame::Draw(const DrawCall& call) {
  DrawCall c = call;
  c.stamp = StampOf(c.texture);
  size_t i = calls_.size();
  bool shared = i < last_.size() && c == last_[i];
  switch (phase_) {
    case Phase::Skipping:
      if (shared && (i < inCopy_ || !Costly(c))) break;  // in the copy, or cheap enough to wait
      if (shared) {
        Grow(i);
      } else {
        ShowFirst(i);
      }
      Run(renderer_, c);
      break;
    case Phase::Recording:
      if (!shared) {
        inCopy_ = i;
        ShowFirst(i);
      }
      Run(renderer_, c);
      break;
    case Phase::Direct:
      Run(renderer_, c);
      break;
  }
  calls_.push_back(c);
}

void RetainedFrame::End() {
  if (!enabled_) return calls_.clear();
  if (phase_ == Phase::Recording) inCopy_ = calls_.size();
  if (phase_ != Phase::Direct) ShowFirst(calls_.size());
  std::swap(last_, calls_);
  calls_.clear();
}

void RetainedFrame::Forget() {
  last_.clear();
  inCopy_ = 0;
}

void RetainedFrame::Enable(bool on) { enabled_ = on; }

void RetainedFrame::Grow(size_t count) {
  if (!ToCopy()) return ShowFirst(count);
  Run(renderer_, ClipAfter(inCopy_));
  for (size_t j = inCopy_; j < count; ++j) Run(renderer_, calls_[j]);
  phase_ = Phase::Recording;
}

void RetainedFrame::ShowFirst(size_t count) {
  if (count < inCopy_) {
    // The copy has calls this frame does not: it is drawn again, up to where the two
    // part, when that holds anything worth keeping.
    bool worth = std::any_of(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(count), Costly);
    if (worth && ToCopy()) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      for (size_t j = 0; j < count; ++j) Run(renderer_, calls_[j]);
      inCopy_ = count;
    } else {
      inCopy_ = 0;
    }
  }
  ToScreen();
  if (inCopy_ > 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, copy_.get(), nullptr, nullptr);
    fromCopy_ = inCopy_;
  }
  Run(renderer_, ClipAfter(inCopy_));
  for (size_t j = inCopy_; j < count; ++j) Run(renderer_, calls_[j]);
  phase_ = Phase::Direct;
}

void RetainedFrame::ToScreen() {
  if (SDL_GetRenderTarget(renderer_)) SDL_SetRenderTarget(renderer_, nullptr);
}

bool RetainedFrame::ToCopy() {
  if (copy_ && SDL_SetRenderTarget(renderer_, copy_.get()) == 0) return true;
  // Nothing can be drawn into the copy: this frame and the ones after go straight onto
  // the screen.
  broken_ = true;
  Forget();
  copy_.reset();
  ToScreen();
  return false;
}

DrawCall RetainedFrame::ClipAfter(size_t count) const {
  for (size_t j = count; j-- > 0;)
    if (calls_[j].kind == DrawCall::Kind::Clip) return calls_[j];
  return DrawCall::ClipTo(nullptr);
}

}  // namespace escape::sdl

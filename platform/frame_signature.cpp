/*
 * Folds each drawing call into one running hash: first a tag for the kind of call, then its
 * arguments in a fixed order, so that equal arguments to different calls still count as different.
 */
#include "platform/frame_signature.h"

#include "platform/builtins.h"

namespace escape {

// Does not reset the hash, so comparing single frames takes a fresh object for each.
void FrameSignature::BeginFrame(int width, int height) {
  Mix(Call::Begin);
  Mix(width);
  Mix(height);
}

void FrameSignature::SetClip(const Rect* pixels) {
  if (!pixels) return Mix(Call::NoClip);
  Mix(Call::Clip);
  Mix(*pixels);
}

void FrameSignature::DrawImage(const Picture& picture, const Rect& dst, float rotation, const Color& tint) {
  Mix(Call::Image);
  Mix(picture.file);
  Mix(dst);
  Mix(rotation);
  Mix(tint);
}

void FrameSignature::DrawText(const std::string& utf8, const Rect& box, float pixelSize, const Color& color,
                              TextAlign align, float rotation) {
  Mix(Call::Text);
  Mix(utf8);
  Mix(box);
  Mix(pixelSize);
  Mix(color);
  Mix(align);
  Mix(rotation);
}

void FrameSignature::EndFrame() { Mix(Call::End); }

}  // namespace escape

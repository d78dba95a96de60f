#pragma once
// A Renderer that draws nothing and sums up everything it was asked to draw in one number:
// two frames with the same signature look the same. A back end keeps the signature of the
// frame on screen and draws a new one only when its signature differs.
//
// Hashing the frame's own drawing calls, rather than having game code report its changes,
// leaves nothing to forget: a tint or a text written straight into its field, an object
// shown, moved or turned, a fade, a resized window or the debug overlay all change the
// calls, and a field written again with the value it had (the slot rule sets every slot's
// tint each frame) changes nothing. It costs a walk of the scene without the pixels.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/fnv_hash.h"
#include "platform/services.h"

namespace escape {

class FrameSignature : public Renderer {
 public:
  void BeginFrame(int width, int height) override;
  void SetClip(const Rect* pixels) override;
  void DrawImage(const Picture& picture, const Rect& dst, float rotation, const Color& tint) override;
  void DrawText(const std::string& utf8, const Rect& box, float pixelSize, const Color& color, TextAlign align,
                float rotation) override;
  void EndFrame() override;

  std::uint64_t value() const { return hash_.value(); }

 private:
  enum class Call : std::uint8_t { Begin, Clip, NoClip, Image, Text, End };
  template <class T>
  void Mix(const T& value) {
    hash_.Mix(value);
  }

  Fnv1a hash_;
};

}  // namespace escape

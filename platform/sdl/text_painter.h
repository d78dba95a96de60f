#pragma once
// Text through SDL_ttf. One font file serves every size; each text is rendered once in
// its colour and kept, since a texture drawn with a colour tint takes the software
// renderer's slow general path, several times the cost of a plain blend. The font must
// hold Japanese as well as Latin letters: the game's texts come in both.
//
// The font is read from its file as glyphs are needed, not copied into memory (a
// Japanese font is several megabytes), and it is opened once: a text of another size
// sets the size on that one open font, since texts are rendered once and kept.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/builtins.h"
#include "platform/sdl/draw_call.h"
#include "platform/sdl/sdl_handles.h"

namespace escape::sdl {

class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, const std::string& fontFile);
  bool hasFont() const { return usable_; }

  // The call that draws the text: lines wrap at the box's width and are aligned in it;
  // the block is centred vertically. Rotation is in degrees counter-clockwise about the
  // box's centre. None for a text that shows nothing.
  std::optional<DrawCall> CallFor(const std::string& utf8, const Rect& box, float pixelSize, const Color& color,
                                  TextAlign align, float rotation);
  // Marks the end of a frame; texts not drawn for a while are let go.
  void NextFrame();
  // How many times a text was handed to SDL_ttf, for tests.
  long renders() const { return renders_; }

 private:
  struct Key {
    std::string text;
    int size;
    int wrap;
    TextAlign align;
    std::uint32_t rgb;  // 0xRRGGBB
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    TexturePtr texture;  // null for a text that could not be rendered
    int width;
    int height;
    long lastUsed;
  };
  TTF_Font* Font(int size);  // the open font, set to this size
  const Entry* Rendered(const Key& key);

  SDL_Renderer* renderer_;
  std::string fontFile_;
  bool usable_ = false;
  FontPtr font_;  // opened with the first text
  int fontSize_ = 0;
  std::map<Key, Entry> texts_;
  long frame_ = 0;
  long renders_ = 0;
};

}  // namespace escape::sdl

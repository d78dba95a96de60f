#pragma once
// Text through SDL_ttf. One font file serves every size; each line of text is rendered
// once in white and tinted when drawn, so a colour change costs nothing. The font must
// hold Japanese as well as Latin letters: the game's texts come in both.

#include <map>
#include <string>
#include <vector>

#include "platform/builtins.h"
#include "platform/sdl/sdl_handles.h"

namespace escape::sdl {

class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, const std::string& fontFile);
  bool hasFont() const { return !fontBytes_.empty(); }

  // Lines wrap at the box's width and are aligned in it; the block is centred vertically.
  // Rotation is in degrees counter-clockwise about the box's centre.
  void Draw(const std::string& utf8, const Rect& box, float pixelSize, const Color& color, TextAlign align,
            float rotation);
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
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    TexturePtr texture;  // null for a text that could not be rendered
    int width;
    int height;
    long lastUsed;
  };
  TTF_Font* Font(int size);
  const Entry* Rendered(const Key& key);

  SDL_Renderer* renderer_;
  std::string fontFile_;
  std::vector<char> fontBytes_;  // the fonts read from memory, so each size costs no file read
  struct SizedFont {
    FontPtr font;
    long lastUsed;
  };
  std::map<int, SizedFont> fonts_;  // by pixel size; a window being resized asks for many
  std::map<Key, Entry> texts_;
  long frame_ = 0;
  long renders_ = 0;
};

}  // namespace escape::sdl

#pragma once
// Pictures as textures, rendered at the size they stand on screen. An SVG is rasterised
// for each size it is drawn at, so it stays sharp at any window size; other formats load
// once and are scaled when drawn. A picture that cannot be read is reported once and then
// left out of the frame.
//
// Each file keeps the sizes it was drawn at most recently (an icon may stand in the bar
// and in a close-up at once); older sizes, and the least recently used textures beyond a
// memory budget, are dropped.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace escape::sdl {

class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, std::string artFolder);

  struct Found {
    SDL_Texture* texture = nullptr;
    int width = 0;  // of the texture
    int height = 0;
    bool exactSize = false;  // rendered at the size asked for, so it is copied unscaled
  };
  // The picture for a box of width x height pixels.
  Found Get(const std::string& file, int width, int height);
  // Marks the end of a frame, for the least-recently-used bookkeeping.
  void NextFrame() { ++frame_; }

  size_t textureCount() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }
  // Textures beyond this many bytes are dropped, least recently used first.
  size_t budget = size_t{256} << 20;
  static constexpr int kSizesPerFile = 4;

 private:
  struct Key {
    std::string file;
    int width;
    int height;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    TexturePtr texture;
    int width;
    int height;
    size_t bytes;
    long lastUsed;
  };
  SurfacePtr Rasterise(const std::string& file, int width, int height);
  const std::vector<char>* FileBytes(const std::string& file);
  void Trim(const Key& added);

  SDL_Renderer* renderer_;
  std::string artFolder_;
  std::map<Key, Entry> entries_;
  std::map<std::string, std::vector<char>> files_;
  std::set<std::string> unreadable_;
  size_t bytes_ = 0;
  long frame_ = 0;
};

}  // namespace escape::sdl

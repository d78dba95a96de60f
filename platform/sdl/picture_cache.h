#pragma once
// Pictures as textures, rendered at the size they stand on screen. An SVG is rasterised
// for each size it is drawn at, so it stays sharp at any window size; other formats load
// once and are scaled when drawn. A picture that cannot be read is reported once and then
// left out of the frame.
//
// Pictures out of sight (the room's other views) can be asked for ahead of time; they are
// drawn on a worker thread and are ready when the camera gets there.
//
// Each file keeps the sizes it was drawn at most recently (an icon may stand in the bar
// and in a close-up at once); older sizes, and the least recently used textures beyond a
// memory budget, are dropped.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/raster_worker.h"
#include "platform/sdl/sdl_handles.h"

namespace escape::sdl {

class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, std::string artFolder);

  struct Found {
    SDL_Texture* texture = nullptr;
    int width = 0;  // of the texture
    int height = 0;
    bool opaque = false;  // no pixel lets what is under it show through
  };
  // The picture for a box of width x height pixels, drawn now if it is not at hand.
  Found Get(const std::string& file, int width, int height);
  // The same picture will be wanted soon: drawn meanwhile on the worker thread.
  void Prefetch(const std::string& file, int width, int height);
  // Marks the end of a frame: takes in what the worker has drawn, and counts frames for
  // the least-recently-used bookkeeping.
  void NextFrame();

  bool Has(const std::string& file, int width, int height) const;
  size_t bytes() const { return bytes_; }
  size_t prefetchesPending() const { return worker_.pending(); }
  // Textures beyond this many bytes are dropped, least recently used first; drawing
  // ahead stops well short of it. A room's sixteen full-screen views at 1280x720 take
  // about 60 MiB, so this keeps a whole room ready without crowding a phone's memory.
  size_t budget = size_t{96} << 20;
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
    bool opaque;
  };
  Key KeyFor(const std::string& file, int width, int height) const;
  std::shared_ptr<const std::vector<char>> FileBytes(const std::string& file);
  std::map<Key, Entry>::iterator Insert(const Key& key, SurfacePtr surface);
  void AdoptFinished();
  void Trim(const Key& added);

  SDL_Renderer* renderer_;
  std::string artFolder_;
  std::map<Key, Entry> entries_;
  std::map<std::string, std::shared_ptr<const std::vector<char>>> files_;
  std::set<std::string> unreadable_;
  std::set<Key> requested_;
  size_t bytes_ = 0;
  long frame_ = 0;
  RasterWorker worker_;  // last: its thread stops before the rest goes
};

}  // namespace escape::sdl

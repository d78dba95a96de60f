#pragma once
// Pictures as textures, rendered at the size they stand on screen. An SVG is rasterised
// for each size it is drawn at, so it stays sharp at any window size; other formats load
// once and are scaled when drawn. A picture that cannot be read is reported once and then
// left out of the frame.
//
// What the cache holds is what the current view shows and what the views next to it
// show: those are asked for ahead of time (Prefetch) and drawn on a worker thread, ready
// when the camera gets there with one tap. Beyond a memory budget the least recently used
// textures go, sparing the ones the last frame drew or asked for; a scene that is left
// takes its pictures with it (DropUnused).
//
// Each file keeps the sizes it was drawn at most recently (an icon may stand in the bar
// and in a close-up at once); older sizes are dropped.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "platform/sdl/raster.h"
#include "platform/sdl/picture_store.h"
#include "platform/sdl/raster_worker.h"
#include "platform/sdl/sdl_handles.h"

namespace escape::sdl {

// settings.json's "picture_budget_mib" in bytes. The default holds a full-screen view at
// 1280 x 720 (3.5 MiB for its background) with its neighbours and what stands in them,
// and keeps the busiest room under 60 MiB beside the frame's retained copy (at 18 MiB
// Room 9's desk, its blended layers the largest, no longer stays between visits).
inline constexpr double kDefaultPictureBudgetMiB = 20;
size_t PictureBudgetBytes(const Settings& settings);

class PictureCache {
 public:
  // `storeFolder` keeps the pictures a frame had to wait for between starts
  // (PictureStore); empty keeps none.
  PictureCache(SDL_Renderer* renderer, std::string artFolder, size_t budgetBytes, std::string storeFolder = {});

  struct Found {
    SDL_Texture* texture = nullptr;
    int width = 0;  // of the texture
    int height = 0;
    bool opaque = false;  // no pixel lets what is under it show through
    // In the screen's own format (an opaque picture): copied onto the screen row by row
    // as it is, three times as fast as converting each pixel, but only copied. Drawn
    // turned, translucent or tinted it goes through a copy in kPixelFormat.
    bool plain = false;
    SeamRows seams;  // of a picture that is not opaque
    // Those rows, stacked, in kPixelFormat, for a plain picture: its own pixels hold no alpha.
    SDL_Texture* seamRows = nullptr;
  };
  // The picture for a box of width x height pixels, drawn now (or read from the store)
  // if it is not at hand.
  Found Get(const std::string& file, int width, int height);
  // The same picture will be wanted soon: kept if at hand, else drawn on the worker
  // thread after this frame, if the budget has room for it.
  void Prefetch(const std::string& file, int width, int height);
  // Marks the end of a frame: takes in what the worker has drawn, keeps to the budget,
  // and sends the worker what this frame asked for ahead.
  void NextFrame();
  // Before NextFrame, when the scene has changed: lets go of every picture this frame
  // neither drew nor asked for, and of the drawing ahead still queued.
  void DropUnused();

  // Whether pictures drawn from now on go to the store: those of a scene's first frame,
  // which a player waits for when a scene opens. Later misses (the camera outrunning the
  // drawing ahead) are drawn and not kept, so the store holds a few scenes' first views.
  void KeepWhatIsDrawn(bool keep) { keepDrawn_ = keep; }

  bool Has(const std::string& file, int width, int height) const;
  size_t bytes() const { return bytes_; }
  size_t prefetchesPending() const { return worker_.pending(); }
  size_t budget;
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
    bool plain;
    SeamRows seams;
    TexturePtr seamRows;
  };
  Key KeyFor(const std::string& file, int width, int height) const;
  std::shared_ptr<const std::vector<char>> FileBytes(const std::string& file);
  std::map<Key, Entry>::iterator Insert(const Key& key, const Raster& raster);
  // A texture made in FormatFor(opaque), in the cache.
  // `pixels` (rows of `pitch` bytes) give a plain picture's seams.
  std::map<Key, Entry>::iterator Adopt(const Key& key, TexturePtr texture, int width, int height, bool opaque,
                                       const SeamRows& seams, const void* pixels, int pitch);
  // What a picture's texture is made in: the screen's format for an opaque one, or one
  // opaque but for its seams, where that format holds kPixelFormat's bytes as they are.
  Uint32 FormatFor(bool opaque, const SeamRows& seams) const {
    return (opaque || seams.count > 0) && plainFormat_ ? plainFormat_ : kPixelFormat;
  }
  // The picture as kept by the store from an earlier start, if it is.
  std::map<Key, Entry>::iterator InsertKept(const Key& key, const std::vector<char>& svg);
  void AdoptFinished();
  void Trim(const Key& added);
  void KeepToBudget();
  static size_t BytesFor(const Key& key) { return static_cast<size_t>(key.width) * key.height * 4; }

  SDL_Renderer* renderer_;
  Uint32 plainFormat_ = 0;  // the screen's, when it is kPixelFormat without alpha
  std::string artFolder_;
  std::map<Key, Entry> entries_;
  std::map<std::string, std::shared_ptr<const std::vector<char>>> files_;
  std::set<std::string> unreadable_;
  std::set<Key> requested_;  // with the worker
  std::vector<Key> wanted_;  // asked for ahead this frame
  size_t bytes_ = 0;
  size_t requestedBytes_ = 0;
  long frame_ = 0;
  bool keepDrawn_ = true;
  PictureStore store_;
  RasterWorker worker_;  // last: its thread stops before the rest goes
};

}  // namespace escape::sdl

/*
 * Keeps pictures as textures, keyed by file and size, within a byte budget. Get serves a picture
 * at once, from memory, the store or by drawing it, while Prefetch only notes a wish that
 * NextFrame hands to the worker. The worker returns pixels; textures are made from them here, in
 * AdoptFinished. The frame counter ties it together: whatever was used in the current frame is
 * spared from eviction, so NextFrame must be called once per frame.
 */
#include "platform/sdl/picture_cache.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/sdl/raster.h"

namespace escape::sdl {

size_t PictureBudgetBytes(const Settings& settings) {
  double mib = settings.Number("picture_budget_mib", kDefaultPictureBudgetMiB);
  if (mib < 0) throw std::runtime_error("setting 'picture_budget_mib' must not be negative");
  // A setting of 1.5 gives 1,572,864 bytes. Zero is allowed: nothing is then drawn ahead, and
  // pictures last only while the current frame uses them.
  return static_cast<size_t>(mib * 1024 * 1024);
}

PictureCache::PictureCache(SDL_Renderer* renderer, std::string artFolder, size_t budgetBytes, std::string storeFolder)
    : budget(budgetBytes), renderer_(renderer), artFolder_(std::move(artFolder)), store_(std::move(storeFolder)) {
  // XRGB8888 is ARGB8888 with its alpha byte ignored: an opaque picture's bytes serve as
  // they are.
  SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr;
  if (kPixelFormat == SDL_PIXELFORMAT_ARGB8888 && window &&
      SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_XRGB8888)
    plainFormat_ = SDL_PIXELFORMAT_XRGB8888;
}

PictureCache::Key PictureCache::KeyFor(const std::string& file, int width, int height) const {
  if (!IsSvg(file)) return Key{file, 0, 0};  // one size, scaled when drawn
  // The clamped size is also the size drawn, so a request for width 0 finds the entry made at
  // width 1.
  return Key{file, std::clamp(width, 1, 8192), std::clamp(height, 1, 8192)};
}

// The bytes are shared, so a job under way keeps its copy alive after files_ is cleared. A failed
// read is not remembered here.
std::shared_ptr<const std::vector<char>> PictureCache::FileBytes(const std::string& file) {
  if (auto it = files_.find(file); it != files_.end()) return it->second;
  // Opened at the end, so that tellg gives the file's size.
  std::ifstream in(artFolder_ + "/" + file, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  auto bytes = std::make_shared<std::vector<char>>(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  in.read(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  if (!in) return nullptr;
  return files_[file] = std::move(bytes);
}

std::map<PictureCache::Key, PictureCache::Entry>::iterator PictureCache::Insert(const Key& key, const Raster& raster) {
  if (!raster) return entries_.end();
  // The pixels go straight into the texture: no surface in between.
  TexturePtr texture(SDL_CreateTexture(renderer_, FormatFor(raster.opaque, raster.seams), SDL_TEXTUREACCESS_STATIC,
                                       raster.width, raster.height));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, raster.pixels, raster.pitch) != 0) return entries_.end();
  return Adopt(key, std::move(texture), raster.width, raster.height, raster.opaque, raster.seams, raster.pixels,
               raster.pitch);
}

// Takes over a filled texture and enters it in the books. Callers make sure the key is not there
// yet: emplace would keep the old entry while bytes_ still grew.
std::map<PictureCache::Key, PictureCache::Entry>::iterator PictureCache::Adopt(const Key& key, TexturePtr texture,
                                                                            int width, int height, bool opaque,
                                                                            const SeamRows& seams, const void* pixels,
                                                                            int pitch) {
  bool plain = FormatFor(opaque, seams) != kPixelFormat;
  SDL_SetTextureBlendMode(texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  size_t bytes = static_cast<size_t>(width) * height * 4;
  TexturePtr seamRows;
  // A plain texture has no alpha, so the rows that need it are copied into a second texture,
  // stacked without gaps. Runs 10 to 12 and 40 to 43, ends excluded, make 5 rows, the second run
  // starting at row 2.
  if (plain && !opaque) {
    int rows = 0;
    for (int i = 0; i < seams.count; ++i) rows += seams.runs[i].to - seams.runs[i].from;
    seamRows.reset(SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, rows));
    if (!seamRows) return entries_.end();
    int stacked = 0;
    for (int i = 0; i < seams.count; ++i) {
      int n = seams.runs[i].to - seams.runs[i].from;
      SDL_Rect to{0, stacked, width, n};
      const void* from = static_cast<const char*>(pixels) + static_cast<size_t>(seams.runs[i].from) * pitch;
      if (SDL_UpdateTexture(seamRows.get(), &to, from, pitch) != 0) return entries_.end();
      stacked += n;
    }
    SDL_SetTextureBlendMode(seamRows.get(), SDL_BLENDMODE_BLEND);
    bytes += static_cast<size_t>(width) * rows * 4;
  }
  auto it = entries_
                .emplace(key, Entry{std::move(texture), width, height, bytes, frame_, opaque, plain, seams,
                                    std::move(seamRows)})
                .first;
  bytes_ += bytes;
  // The new entry carries the current frame, so trimming cannot remove it and the iterator stays
  // valid.
  Trim(key);
  return it;
}

std::map<PictureCache::Key, PictureCache::Entry>::iterator PictureCache::InsertKept(const Key& key,
                                                                                 const std::vector<char>& svg) {
  auto kept = store_.Open(svg, key.width, key.height);
  if (!kept) return entries_.end();
  // Read straight into the texture's own pixels: no surface in between.
  TexturePtr texture(SDL_CreateTexture(renderer_, FormatFor(kept->opaque(), kept->seams()),
                                       SDL_TEXTUREACCESS_STREAMING, kept->width(), kept->height()));
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return entries_.end();
  if (!kept->ReadInto(pixels, pitch)) {
    SDL_UnlockTexture(texture.get());
    return entries_.end();
  }
  // The pixels as read, their seams' alpha among them, until unlocked.
  auto it = Adopt(key, std::move(texture), kept->width(), kept->height(), kept->opaque(), kept->seams(), pixels, pitch);
  // Unlocking uploads the pixels, so it waits until Adopt has copied the seam rows from them. If
  // Adopt failed, the texture is already destroyed.
  if (it != entries_.end()) SDL_UnlockTexture(it->second.texture.get());
  return it;
}

// The returned pointers belong to the cache. Marking the entry as used protects them for this
// frame; a later frame must ask again.
PictureCache::Found PictureCache::Get(const std::string& file, int width, int height) {
  if (unreadable_.count(file)) return {};
  Key key = KeyFor(file, width, height);
  auto it = entries_.find(key);
  // The worker may have finished since the last NextFrame. If it has not, the picture is drawn
  // here and the late result is discarded.
  if (it == entries_.end() && requested_.count(key)) {
    AdoptFinished();
    it = entries_.find(key);
  }
  if (it == entries_.end()) {
    auto bytes = FileBytes(file);
    bool svg = IsSvg(file);
    it = bytes && svg ? InsertKept(key, *bytes) : entries_.end();
    if (bytes && it == entries_.end()) {
      Raster raster = Rasterise(*bytes, svg, key.width, key.height);
      it = Insert(key, raster);
      // Saved only after Insert has uploaded the pixels, because the raster is moved away.
      // Pictures that came from the store never reach this line.
      if (svg && keepDrawn_ && it != entries_.end())
        store_.Save(*bytes, key.width, key.height, std::make_shared<const Raster>(std::move(raster)));
    }
    if (it == entries_.end()) {
      std::cerr << "escape: picture " << file
                << " could not be drawn: " << (bytes ? SDL_GetError() : "the file cannot be read") << "\n";
      // Remembered by file, whatever the size, so a broken picture is reported once and not tried
      // again each frame.
      unreadable_.insert(file);
      return {};
    }
  }
  it->second.lastUsed = frame_;
  const Entry& e = it->second;
  return {e.texture.get(), e.width, e.height, e.opaque, e.plain, e.seams, e.seamRows.get()};
}

void PictureCache::Prefetch(const std::string& file, int width, int height) {
  if (unreadable_.count(file)) return;
  Key key = KeyFor(file, width, height);
  if (auto it = entries_.find(key); it != entries_.end()) {
    // Counts as use, so a picture wanted soon is not evicted in this frame.
    it->second.lastUsed = frame_;
    return;
  }
  if (!requested_.count(key)) wanted_.push_back(std::move(key));
}

void PictureCache::AdoptFinished() {
  for (RasterWorker::Done& done : worker_.TakeFinished()) {
    Key key{done.job.file, done.job.width, done.job.height};
    // One dropped with its scene meanwhile is not wanted any more.
    if (!requested_.erase(key)) continue;
    // The reservation ends here, as Insert counts the real bytes. The minimum keeps the unsigned
    // total from wrapping below zero.
    requestedBytes_ -= std::min(requestedBytes_, BytesFor(key));
    // One drawn on the main thread meanwhile stays; a failure is reported when it is drawn.
    if (done.raster && !entries_.count(key)) Insert(key, done.raster);
  }
}

void PictureCache::NextFrame() {
  // Finished work comes first, so its reservations are released before room is judged. The counter
  // moves last, so this frame's pictures are still spared while trimming.
  AdoptFinished();
  KeepToBudget();
  for (Key& key : wanted_) {
    if (entries_.count(key) || requested_.count(key)) continue;
    // Work in progress counts as if already held: with a budget of 100 MiB, 80 held and 12
    // requested, a picture of 10 stops the loop. Later wishes are not tried, so earlier ones keep
    // their priority.
    if (bytes_ + requestedBytes_ + BytesFor(key) > budget) break;
    auto bytes = FileBytes(key.file);
    if (!bytes) continue;
    requestedBytes_ += BytesFor(key);
    // Must precede the insert below, which moves the key away.
    worker_.Request(RasterWorker::Job{key.file, key.width, key.height, std::move(bytes)});
    requested_.insert(std::move(key));
  }
  wanted_.clear();
  ++frame_;
}

// Keeps only entries used since the last NextFrame; called right after it, this would empty the
// cache. Clearing requested_ also makes AdoptFinished ignore a job that was already running.
void PictureCache::DropUnused() {
  worker_.DropQueued();
  requested_.clear();
  requestedBytes_ = 0;
  wanted_.clear();
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lastUsed < frame_) {
      bytes_ -= it->second.bytes;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  files_.clear();
}

bool PictureCache::Has(const std::string& file, int width, int height) const {
  return entries_.count(KeyFor(file, width, height)) > 0;
}

void PictureCache::Trim(const Key& added) {
  // Sizes of this file beyond the most recent few: a window being resized leaves a trail.
  std::vector<std::map<Key, Entry>::iterator> sizes;
  // Relies on keys being ordered by file first, so that all sizes of one file lie together.
  for (auto it = entries_.lower_bound(Key{added.file, 0, 0}); it != entries_.end() && it->first.file == added.file;
       ++it)
    if (it->first != added) sizes.push_back(it);
  std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) { return a->second.lastUsed > b->second.lastUsed; });
  // The added size takes one of the places: were the limit 3, the two most recent others would
  // stay and removal would begin at index 2.
  for (size_t i = kSizesPerFile - 1; i < sizes.size(); ++i) {
    // Sizes this frame has drawn stay until it is over: it may draw them again (RetainedFrame).
    if (sizes[i]->second.lastUsed >= frame_) continue;
    bytes_ -= sizes[i]->second.bytes;
    entries_.erase(sizes[i]);
  }
  KeepToBudget();
}

void PictureCache::KeepToBudget() {
  // Oldest first, sparing what this frame has drawn or asked for (the new one too).
  while (bytes_ > budget) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.lastUsed < frame_ && (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
        oldest = it;
    // Everything left is in use this frame, so the cache stays over budget for now rather than
    // destroy a texture that may still be drawn.
    if (oldest == entries_.end()) break;
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

}  // namespace escape::sdl

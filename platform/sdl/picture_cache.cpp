#include "platform/sdl/picture_cache.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "platform/sdl/raster.h"

namespace escape::sdl {

namespace {

bool Opaque(SDL_Surface* s) {
  if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return SDL_HasColorKey(s) == SDL_FALSE;
  if (s->format->BytesPerPixel != 4) return false;  // not worth a look: pictures come as 32 bits
  const Uint32 alpha = s->format->Amask;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & alpha) != alpha) return false;
  }
  return true;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string artFolder)
    : renderer_(renderer), artFolder_(std::move(artFolder)) {}

PictureCache::Key PictureCache::KeyFor(const std::string& file, int width, int height) const {
  if (!IsSvg(file)) return Key{file, 0, 0};  // one size, scaled when drawn
  return Key{file, std::clamp(width, 1, 8192), std::clamp(height, 1, 8192)};
}

std::shared_ptr<const std::vector<char>> PictureCache::FileBytes(const std::string& file) {
  if (auto it = files_.find(file); it != files_.end()) return it->second;
  std::ifstream in(artFolder_ + "/" + file, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  auto bytes = std::make_shared<std::vector<char>>(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  in.read(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  if (!in) return nullptr;
  return files_[file] = std::move(bytes);
}

std::map<PictureCache::Key, PictureCache::Entry>::iterator PictureCache::Insert(const Key& key, SurfacePtr surface) {
  TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
  if (!texture) return entries_.end();
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  size_t bytes = static_cast<size_t>(surface->w) * surface->h * 4;
  auto it =
      entries_.emplace(key, Entry{std::move(texture), surface->w, surface->h, bytes, frame_, Opaque(surface.get())})
          .first;
  bytes_ += bytes;
  Trim(key);
  return it;
}

PictureCache::Found PictureCache::Get(const std::string& file, int width, int height) {
  if (unreadable_.count(file)) return {};
  Key key = KeyFor(file, width, height);
  auto it = entries_.find(key);
  if (it == entries_.end() && requested_.count(key)) {
    AdoptFinished();
    it = entries_.find(key);
  }
  if (it == entries_.end()) {
    auto bytes = FileBytes(file);
    it = bytes ? Insert(key, Rasterise(*bytes, IsSvg(file), key.width, key.height)) : entries_.end();
    if (it == entries_.end()) {
      std::cerr << "escape: picture " << file
                << " could not be drawn: " << (bytes ? SDL_GetError() : "the file cannot be read") << "\n";
      unreadable_.insert(file);
      return {};
    }
  }
  it->second.lastUsed = frame_;
  return {it->second.texture.get(), it->second.width, it->second.height, it->second.opaque};
}

void PictureCache::Prefetch(const std::string& file, int width, int height) {
  Key key = KeyFor(file, width, height);
  if (unreadable_.count(file) || entries_.count(key) || requested_.count(key)) return;
  if (bytes_ + static_cast<size_t>(key.width) * key.height * 4 > budget / 4 * 3) return;
  auto bytes = FileBytes(file);
  if (!bytes) return;
  requested_.insert(key);
  worker_.Request(RasterWorker::Job{file, key.width, key.height, std::move(bytes)});
}

void PictureCache::AdoptFinished() {
  for (RasterWorker::Done& done : worker_.TakeFinished()) {
    Key key{done.job.file, done.job.width, done.job.height};
    requested_.erase(key);
    // One drawn on the main thread meanwhile stays; a failure is reported when it is drawn.
    if (done.surface && !entries_.count(key)) Insert(key, std::move(done.surface));
  }
}

void PictureCache::NextFrame() {
  AdoptFinished();
  ++frame_;
}

bool PictureCache::Has(const std::string& file, int width, int height) const {
  return entries_.count(KeyFor(file, width, height)) > 0;
}

void PictureCache::Trim(const Key& added) {
  // Sizes of this file beyond the most recent few: a window being resized leaves a trail.
  std::vector<std::map<Key, Entry>::iterator> sizes;
  for (auto it = entries_.lower_bound(Key{added.file, 0, 0}); it != entries_.end() && it->first.file == added.file;
       ++it)
    if (it->first != added) sizes.push_back(it);
  std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) { return a->second.lastUsed > b->second.lastUsed; });
  for (size_t i = kSizesPerFile - 1; i < sizes.size(); ++i) {
    bytes_ -= sizes[i]->second.bytes;
    entries_.erase(sizes[i]);
  }
  // Then the whole cache, oldest first, sparing what this frame has drawn (the new one too).
  while (bytes_ > budget) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.lastUsed < frame_ && (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
        oldest = it;
    if (oldest == entries_.end()) break;
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

}  // namespace escape::sdl

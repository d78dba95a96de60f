#include "platform/sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>

namespace escape::sdl {

namespace {

bool IsSvg(const std::string& file) {
  return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

// A surface of exactly width x height from one that differs, stretched with filtering.
SurfacePtr Stretch(SurfacePtr from, int width, int height) {
  SurfacePtr source(SDL_ConvertSurfaceFormat(from.get(), SDL_PIXELFORMAT_RGBA32, 0));
  SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!source || !to) return nullptr;
  if (SDL_SoftStretchLinear(source.get(), nullptr, to.get(), nullptr) != 0) {
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(source.get(), nullptr, to.get(), nullptr) != 0) return nullptr;
  }
  return to;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string artFolder)
    : renderer_(renderer), artFolder_(std::move(artFolder)) {}

const std::vector<char>* PictureCache::FileBytes(const std::string& file) {
  if (auto it = files_.find(file); it != files_.end()) return &it->second;
  std::ifstream in(artFolder_ + "/" + file, std::ios::binary);
  if (!in) return nullptr;
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return &(files_[file] = std::move(bytes));
}

SurfacePtr PictureCache::Rasterise(const std::string& file, int width, int height) {
  const std::vector<char>* bytes = FileBytes(file);
  if (!bytes) return nullptr;
  auto open = [&] { return SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())); };
  if (!IsSvg(file)) return SurfacePtr(IMG_Load_RW(open(), 1));

  SDL_RWops* rw = open();
  SurfacePtr s(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  if (!s || (s->w == width && s->h == height)) return s;
  // SDL_image keeps the drawing's proportions inside the box; the scene gives the box,
  // so draw it large enough to cover the box and stretch it to fit.
  float cover = std::max(static_cast<float>(width) / s->w, static_cast<float>(height) / s->h);
  rw = open();
  SurfacePtr large(IMG_LoadSizedSVG_RW(rw, static_cast<int>(std::ceil(s->w * cover)), 0));
  SDL_RWclose(rw);
  return Stretch(large ? std::move(large) : std::move(s), width, height);
}

PictureCache::Found PictureCache::Get(const std::string& file, int width, int height) {
  if (unreadable_.count(file)) return {};
  width = std::clamp(width, 1, 8192);
  height = std::clamp(height, 1, 8192);
  bool svg = IsSvg(file);
  Key key{file, svg ? width : 0, svg ? height : 0};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    SurfacePtr surface = Rasterise(file, width, height);
    TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
    if (!texture) {
      std::cerr << "escape: picture " << file << " could not be drawn: " << SDL_GetError() << "\n";
      unreadable_.insert(file);
      return {};
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    size_t bytes = static_cast<size_t>(surface->w) * surface->h * 4;
    it = entries_.emplace(key, Entry{std::move(texture), surface->w, surface->h, bytes, frame_}).first;
    bytes_ += bytes;
    Trim(key);
  }
  it->second.lastUsed = frame_;
  return {it->second.texture.get(), it->second.width, it->second.height, svg};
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

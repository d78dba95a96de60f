#pragma once
// Pictures rasterised before, kept on disk: a full-screen SVG takes tens of milliseconds
// to rasterise and well under one to read back, so the first frame of a scene seen before
// at the same size waits for a file read, not for the rasteriser. Only pictures a frame
// had to wait for are kept (the first view of a scene); those drawn ahead are not.
//
// A stored picture is named by the SVG's bytes, the box it was drawn for and the
// rasteriser (SDL_image's version and this format's), so changed art or a new rasteriser
// is drawn afresh and never mistaken for the old. Files are written whole (a temporary
// file renamed), on a thread of their own after the frame; beyond a budget on disk the
// least recently used go. A file that does not read back exactly as written is ignored
// and removed.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/raster.h"

namespace escape::sdl {

class PictureStore {
 public:
  // An empty folder keeps nothing. The folder is made when the first picture is kept.
  explicit PictureStore(std::string folder, std::uintmax_t budgetBytes = kDefaultBudgetBytes);
  ~PictureStore();  // writes what is still queued
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // A kept picture, open: its size, and its pixels to be read straight into where they
  // are wanted (a texture's), rows of `pitch` bytes. One that cannot be read whole is
  // removed, so it is drawn and kept afresh.
  class Kept {
   public:
    Kept(int fd, std::string file, int width, int height, bool opaque, SeamRows seams);
    ~Kept();
    Kept(Kept&& other) noexcept;
    Kept& operator=(Kept&&) = delete;
    int width() const { return width_; }
    int height() const { return height_; }
    bool opaque() const { return opaque_; }
    const SeamRows& seams() const { return seams_; }
    bool ReadInto(void* pixels, int pitch);

   private:
    int fd_;
    std::string file_;
    int width_, height_;
    bool opaque_;
    SeamRows seams_;
  };
  // The picture `svg` drawn for a width x height box, if kept.
  std::optional<Kept> Open(const std::vector<char>& svg, int width, int height) const;
  // Keeps it, on the store's thread; `raster` is held until written. While more than
  // kMostQueuedBytes wait to be written, more are not kept.
  void Save(const std::vector<char>& svg, int width, int height, std::shared_ptr<const Raster> raster);
  // Waits until everything queued is written, for tests.
  void Flush();

  bool enabled() const { return !folder_.empty(); }
  const std::string& folder() const { return folder_; }
  static constexpr std::uintmax_t kDefaultBudgetBytes = 64ull << 20;
  static constexpr size_t kMostQueuedBytes = 8u << 20;
  // What a kept file holds before the pixels.
  static constexpr size_t kHeaderBytes = 60;

 private:
  struct Pending {
    std::string file;
    std::shared_ptr<const Raster> raster;
  };
  std::string FileFor(const std::vector<char>& svg, int width, int height) const;
  void Write(const Pending& p);
  void KeepToBudget();
  void Run(std::stop_token stop);

  std::string folder_;
  std::uintmax_t budget_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Pending> queue_;
  size_t queuedBytes_ = 0;
  bool writing_ = false;
  std::condition_variable_any idle_;
  std::jthread thread_;  // last: it starts once everything it uses exists
};

}  // namespace escape::sdl

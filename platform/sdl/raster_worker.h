#pragma once
// Draws pictures ahead of need on a thread of its own: the other views of a room, which
// the player reaches with one tap, so that the tap does not wait for a full-screen SVG.
// Only pixels are made here; textures are made on the main thread, as SDL requires.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/raster.h"

namespace escape::sdl {

class RasterWorker {
 public:
  struct Job {
    std::string file;
    int width;
    int height;
    std::shared_ptr<const std::vector<char>> bytes;
  };
  struct Done {
    Job job;
    Raster raster;  // empty when the picture could not be read
  };

  RasterWorker();
  ~RasterWorker();  // drops what is still queued; waits for the picture in hand
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  void Request(Job job);
  // Forgets the jobs not yet begun; the one in hand still finishes.
  void DropQueued();
  std::vector<Done> TakeFinished();
  // Jobs queued or in hand, for tests.
  size_t pending() const;

 private:
  void Run(std::stop_token stop);

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> queue_;
  std::vector<Done> finished_;
  size_t inHand_ = 0;
  std::jthread thread_;  // last: it starts once everything it uses exists
};

}  // namespace escape::sdl

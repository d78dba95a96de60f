#include "platform/sdl/raster_worker.h"

#include <SDL.h>

#include <utility>


namespace escape::sdl {

RasterWorker::RasterWorker() : thread_([this](std::stop_token stop) { Run(stop); }) {}

RasterWorker::~RasterWorker() {
  thread_.request_stop();
  wake_.notify_all();
  thread_.join();
}

void RasterWorker::Request(Job job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void RasterWorker::DropQueued() {
  std::lock_guard lock(mutex_);
  queue_.clear();
}

std::vector<RasterWorker::Done> RasterWorker::TakeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

size_t RasterWorker::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + inHand_;
}

void RasterWorker::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    if (!wake_.wait(lock, stop, [&] { return !queue_.empty(); })) break;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    ++inHand_;
    lock.unlock();
    // Drawn ahead, so no one waits for it: one thread, leaving the others to the game.
    Raster raster = Rasterise(*job.bytes, IsSvg(job.file), job.width, job.height, 1);
    lock.lock();
    --inHand_;
    finished_.push_back(Done{std::move(job), std::move(raster)});
  }
  // SDL keeps the error text of a thread it did not start until told to let it go.
  SDL_TLSCleanup();
}

}  // namespace escape::sdl

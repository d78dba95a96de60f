#include "platform/sdl/warm_memory.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace escape::sdl {

namespace {

constexpr size_t kPage = 4096;
// Readied a piece at a time, so the pool's first buffers are ready soonest, and the
// thread notices an ended pool promptly.
constexpr size_t kPiece = 256u << 10;
// Never further ahead of what is carved: pages readied and never used count in the
// game's memory until the first frame is shown.
constexpr size_t kAhead = 4u << 20;

size_t PagesFor(size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }

struct Block {
  char* at;
  size_t bytes;  // whole pages
};

struct Pool {
  std::mutex mutex;
  char* next = nullptr;  // the part not yet carved
  char* end = nullptr;
  std::vector<Block> carved;
  std::vector<Block> released;  // freed while the pool is open, unmapped when it ends
  std::atomic<size_t> carvedCount{0};  // lets frees of everything else skip the lock
  std::atomic<bool> ended{true};
  std::condition_variable carving;  // a block was carved, or the pool ended
  std::thread warmer;
  SDL_malloc_func malloc = nullptr;  // what SDL had
  SDL_calloc_func calloc = nullptr;
  SDL_realloc_func realloc = nullptr;
  SDL_free_func free = nullptr;
};

// Never destroyed: SDL may free a buffer during the process's own exit.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

void* Carve(size_t bytes) {
  Pool& p = ThePool();
  if (bytes < kWarmSmallest || p.ended.load(std::memory_order_relaxed)) return nullptr;
  std::lock_guard lock(p.mutex);
  size_t whole = PagesFor(bytes);
  if (p.ended || whole > static_cast<size_t>(p.end - p.next)) return nullptr;
  char* at = p.next;
  p.next += whole;
  p.carved.push_back(Block{at, whole});
  p.carvedCount = p.carved.size();
  p.carving.notify_all();
  return at;
}

// The carved block at `at`, if it is one; given back with `release`.
bool FindCarved(void* at, size_t* bytes, bool release) {
  Pool& p = ThePool();
  if (p.carvedCount.load(std::memory_order_acquire) == 0) return false;
  std::lock_guard lock(p.mutex);
  auto it = std::find_if(p.carved.begin(), p.carved.end(), [&](const Block& b) { return b.at == at; });
  if (it == p.carved.end()) return false;
  *bytes = it->bytes;
  if (release) {
    // While the warming thread runs it may still touch these pages: they stay mapped
    // until it has stopped.
    if (p.ended)
      ::munmap(it->at, it->bytes);
    else
      p.released.push_back(*it);
    p.carved.erase(it);
    p.carvedCount = p.carved.size();
  }
  return true;
}

// Makes the pool's pages ready ahead of where it is carved. A page is readied by an
// atomic add of nothing to its first byte: a write, so the system provides the page, that
// leaves whatever is there as it is, even where SDL has begun writing the block.
// (MADV_POPULATE_WRITE would do the same, but holds the lock on the process's memory map
// while it works, and SDL's start, mapping libraries and buffers, waits on it.)
void Warm(char* from, char* to) {
  Pool& p = ThePool();
  for (char* at = from; at < to;) {
    char* until;
    {
      std::unique_lock lock(p.mutex);
      p.carving.wait(lock, [&] { return p.ended || p.end != to || at < p.next + kAhead; });
      if (p.ended || p.end != to) return;
      at = std::max(at, p.next);  // what is carved already is being written anyway
      until = std::min({at + kPiece, to, p.next + kAhead});
    }
    for (; at < until; at += kPage) std::atomic_ref<char>(*at).fetch_add(0, std::memory_order_relaxed);
  }
}

void* PoolMalloc(size_t bytes) {
  if (void* at = Carve(bytes)) return at;
  return ThePool().malloc(bytes);
}

void* PoolCalloc(size_t count, size_t size) {
  size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes)) return nullptr;
  // Pages never carved before are fresh from the system, so already zero.
  if (void* at = Carve(bytes)) return at;
  return ThePool().calloc(count, size);
}

void PoolFree(void* at) {
  size_t bytes = 0;
  if (at && !FindCarved(at, &bytes, /*release=*/true)) ThePool().free(at);
}

void* PoolRealloc(void* at, size_t bytes) {
  size_t had = 0;
  if (!at || !FindCarved(at, &had, /*release=*/false)) return ThePool().realloc(at, bytes);
  void* moved = PoolMalloc(bytes);
  if (!moved) return nullptr;
  std::memcpy(moved, at, std::min(had, bytes));
  PoolFree(at);
  return moved;
}

void Install() {
  static std::once_flag once;
  std::call_once(once, [] {
    Pool& p = ThePool();
    SDL_GetMemoryFunctions(&p.malloc, &p.calloc, &p.realloc, &p.free);
    SDL_SetMemoryFunctions(PoolMalloc, PoolCalloc, PoolRealloc, PoolFree);
  });
}

}  // namespace

void WarmMemoryForFirstFrame(size_t bytes) {
  Install();
  EndWarmMemory();
  size_t whole = PagesFor(bytes);
  if (whole == 0) return;
  void* mapped = ::mmap(nullptr, whole, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return;
  Pool& p = ThePool();
  char* from = static_cast<char*>(mapped);
  {
    std::lock_guard lock(p.mutex);
    p.next = from;
    p.end = from + whole;
    p.carved.reserve(p.carved.size() + 16);
    p.released.reserve(16);
    p.ended = false;
  }
  try {
    p.warmer = std::thread(Warm, from, from + whole);
  } catch (const std::system_error&) {
    // No thread: the pool still serves, its pages made as they are written.
  }
}

void EndWarmMemory() {
  Pool& p = ThePool();
  {
    std::lock_guard lock(p.mutex);
    if (p.ended) return;
    p.ended = true;
  }
  p.carving.notify_all();
  if (p.warmer.joinable()) p.warmer.join();
  std::lock_guard lock(p.mutex);
  if (p.next < p.end) ::munmap(p.next, static_cast<size_t>(p.end - p.next));
  for (const Block& b : p.released) ::munmap(b.at, b.bytes);
  p.released.clear();
  p.next = p.end = nullptr;
}

}  // namespace escape::sdl

// SDL's allocations while memory is readied for the first frame: large ones are carved
// from the pool and keep what is written in them through a reallocation, while the
// pool is being readied as much as after; small ones, and any asked for once the pool is
// ended or spent, come from the ordinary heap; and everything frees.

#include <SDL.h>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/warm_memory.h"

namespace escape::test {
namespace {

constexpr size_t kLarge = 1u << 20;

bool Holds(const unsigned char* p, size_t n, unsigned char value) {
  for (size_t i = 0; i < n; ++i)
    if (p[i] != value) return false;
  return true;
}

TEST(DesktopWarmMemory, LargeBuffersComeReadyAndKeepWhatIsWrittenInThem) {
  sdl::WarmMemoryForFirstFrame(4 * kLarge);
  // Written at once, while the pool's pages are still being readied around it.
  auto* a = static_cast<unsigned char*>(SDL_malloc(kLarge));
  ASSERT_NE(a, nullptr);
  std::memset(a, 0xa5, kLarge);
  auto* zeroed = static_cast<unsigned char*>(SDL_calloc(kLarge / 4, 4));
  ASSERT_NE(zeroed, nullptr);
  EXPECT_TRUE(Holds(zeroed, kLarge, 0));
  // Apart, page-aligned and within the pool: both large, both carved.
  EXPECT_GE(zeroed, a + kLarge);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 4096, 0u);

  // Small ones come from the heap, not the pool.
  void* small = SDL_malloc(64);
  ASSERT_NE(small, nullptr);
  EXPECT_TRUE(small < a || small >= zeroed + kLarge);
  SDL_free(small);

  // Grown: moved, with what it held.
  a = static_cast<unsigned char*>(SDL_realloc(a, 2 * kLarge));
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(Holds(a, kLarge, 0xa5));
  std::memset(a + kLarge, 0x5a, kLarge);

  // More than is left: from the heap, all the same.
  auto* past = static_cast<unsigned char*>(SDL_malloc(4 * kLarge));
  ASSERT_NE(past, nullptr);
  std::memset(past, 1, 4 * kLarge);

  sdl::EndWarmMemory();
  // Carved blocks outlive the pool; after it, large ones come from the heap.
  EXPECT_TRUE(Holds(a, kLarge, 0xa5));
  EXPECT_TRUE(Holds(a + kLarge, kLarge, 0x5a));
  EXPECT_TRUE(Holds(zeroed, kLarge, 0));
  auto* late = static_cast<unsigned char*>(SDL_realloc(nullptr, kLarge));
  ASSERT_NE(late, nullptr);
  std::memset(late, 2, kLarge);
  late = static_cast<unsigned char*>(SDL_realloc(late, 3 * kLarge));
  ASSERT_NE(late, nullptr);
  EXPECT_TRUE(Holds(late, kLarge, 2));
  for (void* p : std::vector<void*>{a, zeroed, past, late}) SDL_free(p);
  sdl::EndWarmMemory();  // twice is once
}

TEST(DesktopWarmMemory, AGameStartedAgainReadiesAnotherPool) {
  for (int round = 0; round < 3; ++round) {
    sdl::WarmMemoryForFirstFrame(2 * kLarge);
    auto* p = static_cast<unsigned char*>(SDL_malloc(kLarge));
    ASSERT_NE(p, nullptr);
    std::memset(p, round, kLarge);
    // A block freed while the pool is open stays its own until the pool ends.
    auto* q = static_cast<unsigned char*>(SDL_malloc(kLarge / 2));
    ASSERT_NE(q, nullptr);
    SDL_free(q);
    sdl::EndWarmMemory();
    EXPECT_TRUE(Holds(p, kLarge, static_cast<unsigned char>(round)));
    SDL_free(p);
  }
}

}  // namespace
}  // namespace escape::test

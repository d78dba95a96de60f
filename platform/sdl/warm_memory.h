#pragma once
// Memory for the first frame's large buffers, made ready beside SDL's start.
//
// The first frame wants buffers of megabytes at once: the window's pixels, the copy of
// what frames share (RetainedFrame), each full-screen picture. The first time a page of
// a new buffer is written the system has to find and clear it, and on a busy machine
// that costs about 2 ms for a full-screen picture, twice what reading its pixels from
// disk does. So while SDL starts its video driver (tens of milliseconds with a window, a
// few without), a thread has the pages of a pool made ready, a few megabytes ahead of
// where it is carved, and SDL's large allocations are carved from it until the first
// frame is shown. What is not carved by
// then goes back to the system, and a carved buffer goes back when SDL frees it, as a
// buffer of its own would.

#include <cstddef>

namespace escape::sdl {

// Begins readying `bytes` for the first frame. The first call routes SDL's allocations
// through the pool's rules for the rest of the process: anything small, or asked for
// once the pool is spent or ended, goes on to the allocator SDL had.
void WarmMemoryForFirstFrame(size_t bytes);
// The first frame is shown (or will never be): what is left of the pool is given back.
void EndWarmMemory();

// Allocations below this come from the ordinary heap.
inline constexpr size_t kWarmSmallest = 256u << 10;

}  // namespace escape::sdl

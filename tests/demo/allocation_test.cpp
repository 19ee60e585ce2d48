// Heap allocations during the demo's frames. This program replaces the C
// allocator's entry points with counting ones that hand on to glibc's own, so
// every allocation in the process is seen: ours, the C++ library's and SDL's.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#include "demo/fps_counter.h"
#include "demo/tunnel.h"
#include "framework/framework.h"

// Sanitizer builds bring allocators of their own, which must not be replaced.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define COUNTING_ALLOCATOR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define COUNTING_ALLOCATOR 0
#endif
#endif
#if !defined(COUNTING_ALLOCATOR) && defined(__GLIBC__)
#define COUNTING_ALLOCATOR 1
#elif !defined(COUNTING_ALLOCATOR)
#define COUNTING_ALLOCATOR 0
#endif

namespace {

std::atomic<long> allocations{0};

}  // namespace

#if COUNTING_ALLOCATOR
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  *block = __libc_memalign(alignment, size);
  return *block != nullptr ? 0 : ENOMEM;
}

void free(void* block) { __libc_free(block); }
}
#endif

namespace {

long allocationCount() { return allocations.load(std::memory_order_relaxed); }

// The counter's clock: 25 ms per reading, so that the text is formatted
// anew every few dozen frames.
double counterTicks = 0.0;
double scriptedTicks() { return counterTicks += 25.0; }

// One pass of the demo's frame loop.
void runFrame() {
  SDL_Event event;
  if (SDL_PollEvent(&event)) static_cast<void>(frameActionFor(event));
  advanceOffsets(timeStep());
  composeFrame();
  blitBuffer(frameBuffer);
  fpsDrawingStep(scriptedTicks);
  presentScreen();
  fpsCountingStep();
}

void* volatile keptBlock = nullptr;  // Volatile, so that no allocation below is optimised away

class Allocations : public testing::Test {
 protected:
  void SetUp() override {
    if (!COUNTING_ALLOCATOR) GTEST_SKIP() << "the allocator cannot be replaced in this build";
  }
};

TEST_F(Allocations, AreCountedWhereverTheyHappen) {
  long before = allocationCount();
  keptBlock = std::malloc(64);
  std::free(keptBlock);
  EXPECT_EQ(allocationCount() - before, 1);

  before = allocationCount();
  keptBlock = new int(5);
  delete static_cast<int*>(keptBlock);
  EXPECT_EQ(allocationCount() - before, 1);

  // Inside SDL, a shared library.
  before = allocationCount();
  SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  EXPECT_GT(allocationCount() - before, 0);
  SDL_FreeSurface(surface);
}

TEST_F(Allocations, NoneInTheDemosFramesAfterStartUp) {
  buildTables();
  startTicks = SDL_GetTicks();
  runFrame();
  const long before = allocationCount();
  for (int frame = 0; frame < 500; ++frame) runFrame();
  EXPECT_EQ(allocationCount() - before, 0);
  EXPECT_STRNE(fpsText, "");  // The counter text was formatted during the frames
}

}  // namespace

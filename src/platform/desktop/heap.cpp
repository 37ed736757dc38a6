#include "platform/desktop/heap.h"

#include <cstdlib>
#include <memory>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

void PrepareHeap() {
  // Only addresses: a page costs nothing until it is touched.
  constexpr int RESERVE = 128 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 2 * RESERVE);
  const std::unique_ptr<void, decltype(&std::free)> reserve(
      std::aligned_alloc(getpagesize(), RESERVE), std::free);
  if (reserve) madvise(reserve.get(), RESERVE, MADV_HUGEPAGE);
}

}  // namespace platform

#include "probes.h"

#include <cstdlib>
#include <ctime>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

// The array and the non-throwing forms all come through these.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace kelvadra {

Microseconds ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

std::size_t AllocationCount() { return allocations; }

}  // namespace kelvadra

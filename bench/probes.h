#pragma once

#include <chrono>
#include <cstddef>

namespace kelvadra {

using Microseconds = std::chrono::duration<double, std::micro>;

// The processor time of the calling thread. A worst case on the wall clock would measure whatever
// else the machine was doing.
Microseconds ThreadTime();

// How often the calling thread has used operator new.
std::size_t AllocationCount();

}  // namespace kelvadra

#pragma once

#include <atomic>
#include <future>
#include <vector>

namespace kelvadra {

// Calls `work` with every element, on several threads, and passes on what it throws.
template <class T>
void ForEachInParallel(std::vector<T>& elements, int threads, auto work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(threads);
  for (std::future<void>& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < elements.size(); i = next++) work(elements[i]);
    });
  }
  for (std::future<void>& worker : workers) worker.get();
}

}  // namespace kelvadra

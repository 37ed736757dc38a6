#pragma once

#include <chrono>
#include <thread>

// Waits for what another thread or process brings about. The patience is generous because it is
// used up only when a test is about to fail.
template <class Condition>
[[nodiscard]] bool Eventually(Condition holds) {
  using namespace std::chrono_literals;
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

#pragma once

#include <chrono>
#include <fstream>
#include <string>
#include <string_view>

#include <fmt/core.h>

// Each run of the game is a process of its own, which tells what it measured on its output.
namespace kelvadra {

inline void Report(std::string_view figure, double value) { fmt::print("{} {}\n", figure, value); }

// By a clock that all processes share.
inline double NowInMilliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

// The most memory that this process has held so far.
inline double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

}  // namespace kelvadra

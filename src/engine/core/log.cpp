/*
 * Sends log lines to one replaceable sink, at first the standard error writer. One mutex covers
 * both the call and the swap, so no thread replaces a sink while another is inside it.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <fmt/core.h>

namespace engine {
namespace {

void WriteToStandardError(LogLevel level, std::string_view message) {
  constexpr std::array NAMES{"info", "warning", "error"};
  std::fputs(fmt::format("[{}] {}\n", NAMES[static_cast<int>(level)], message).c_str(), stderr);
}

// Recursive, because a sink that logs takes it again on its own thread.
std::recursive_mutex sinkMutex;
LogSink currentSink = WriteToStandardError;

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  const std::scoped_lock lock(sinkMutex);
  currentSink(level, message);
}

LogSink SetLogSink(LogSink sink) {
  const std::scoped_lock lock(sinkMutex);
  return std::exchange(currentSink, std::move(sink));
}

void Panic(std::string_view message) {
  WriteToStandardError(LogLevel::Error, message);
  std::abort();
}

}  // namespace engine

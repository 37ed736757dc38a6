#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

// Collects what is written to the engine's console for as long as it lives.
class CapturedLog {
 public:
  CapturedLog()
      : mPrevious(engine::SetLogSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
  CapturedLog(const CapturedLog&) = delete;
  ~CapturedLog() { engine::SetLogSink(std::move(mPrevious)); }

  std::vector<std::string> lines;

 private:
  engine::LogSink mPrevious;
};

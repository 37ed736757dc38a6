#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Writes one line to the engine's console, which is the standard error stream unless replaced.
// Any thread may call it.
void WriteLog(LogLevel level, std::string_view message);

// Returns the sink that was in place.
LogSink SetLogSink(LogSink sink);

// For a broken invariant, after which going on would only corrupt something.
[[noreturn]] void Panic(std::string_view message);

}  // namespace engine

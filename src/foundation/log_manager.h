#pragma once

#include <iterator>
#include <string>
#include <type_traits>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "foundation/namespaces.h"

namespace Orvantel {

namespace OrvantelLog {

// Off unless the program is started with --log.
extern bool enabled;

// Joins the values without a separator. A null adds nothing, and an enumeration its number.
template <class... Values>
std::string StringBuild(const Values&... values) {
  std::string text;
  const auto append = [&]<class T>(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      text += std::to_string(static_cast<int>(value));
    } else if constexpr (std::is_pointer_v<T>) {
      if (value) text += value;
    } else if constexpr (!std::is_null_pointer_v<T>) {
      fmt::format_to(std::back_inserter(text), "{}", value);
    }
  };
  (append(values), ...);
  return text;
}

void Log(const auto&... values) {
  if (enabled) WriteLog(LogLevel::Info, StringBuild(values...));
}
void LogWarning(const auto&... values) {
  if (enabled) WriteLog(LogLevel::Warning, StringBuild(values...));
}
void LogError(const auto&... values) {
  if (enabled) WriteLog(LogLevel::Error, StringBuild(values...));
}

}  // namespace OrvantelLog

// Every developer message of the game goes through here.
namespace LogManager {

using OrvantelLog::Log;
using OrvantelLog::LogError;
using OrvantelLog::LogWarning;

// No back end takes these two: analytics events go through GameLogManager.
inline void LogCommonEvent(std::string_view /*name*/, std::string_view /*paramKey*/,
                           int /*paramValue*/) {}
inline void LogAllPlatformEvent(std::string_view /*name*/, std::string_view /*paramKey*/,
                                int /*paramValue*/) {}

// Starts the social and the event analytics adapter. Defined in app/, which knows them.
void Init3rdLogSDK();

}  // namespace LogManager
}  // namespace Orvantel

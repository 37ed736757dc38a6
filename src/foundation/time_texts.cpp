#include <algorithm>
#include <cstdio>
#include <ctime>

#include "foundation/extensions.h"
#include "foundation/log_manager.h"
#include "foundation/time_tool.h"

namespace Orvantel::TimeTool {
namespace {

namespace chrono = std::chrono;

// What a clock would show after the span: whole days are dropped.
chrono::hh_mm_ss<chrono::milliseconds> ClockOf(chrono::milliseconds span) {
  return chrono::hh_mm_ss(span % chrono::days(1));
}

}  // namespace

std::string GetTimerFromEventEnd(std::int64_t endStamp) {
  const auto left = static_cast<float>(std::max<std::int64_t>(endStamp - GetAgreedTimeStamp(), 0));
  const std::int64_t milliseconds = static_cast<std::int64_t>(left) * 1000;
  return milliseconds >= MS_PER_DAY ? FormatDH(milliseconds) : FormatMS2HMS(milliseconds);
}

std::string GetTimerFromTodayEnd() {
  const DateTime now = UnixTimeStampToDateTime(GetClockTimeStamp());
  return FormatMS2HMS((chrono::floor<chrono::days>(now) + chrono::days(1) - now) / 1ms);
}

std::string FormatMS2HMS(std::int64_t milliseconds) {
  const auto clock = ClockOf(chrono::milliseconds(milliseconds));
  return fmt::format("{:02}:{}", clock.hours().count(), FormatMS2MS(milliseconds));
}

std::string FormatMS2MS(std::int64_t milliseconds) {
  const auto clock = ClockOf(chrono::milliseconds(milliseconds));
  return fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
}

std::string FormatDH(std::int64_t milliseconds) {
  return FormatDH(chrono::milliseconds(milliseconds));
}

std::string FormatDH(chrono::milliseconds span) {
  return fmt::format("{}d {:02}h", span / chrono::days(1), ClockOf(span).hours().count());
}

std::string Format2HM(chrono::milliseconds span) {
  const auto clock = ClockOf(span);
  return fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count());
}

std::optional<std::int64_t> ConvertDateStringToTimeStamp(std::string_view text) {
  std::string dashed(text);
  std::ranges::replace(dashed, '/', '-');
  for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
    std::tm time{};
    const char* rest = strptime(dashed.c_str(), format, &time);
    const auto date = chrono::year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday;
    if (!rest || *rest != '\0' || !date.ok()) continue;
    return DateTimeToStamp(chrono::local_days(date) + time.tm_hour * 1h + time.tm_min * 1min +
                           time.tm_sec * 1s);
  }
  return std::nullopt;
}

std::optional<Date> ParseString(std::string_view text) {
  constexpr std::size_t DIGITS = 8;
  if (text.size() < DIGITS || text.find_first_not_of("0123456789") < DIGITS) {
    LogManager::LogError("Date ParseString String Error!");
    return std::nullopt;
  }
  return Date{ToInt(text.substr(0, 4)), ToInt(text.substr(4, 2)), ToInt(text.substr(6, 2))};
}

bool IsDate(std::string_view text) {
  const std::string whole(text);
  int year = 0, month = 0, day = 0;
  char end = 0;
  return std::sscanf(whole.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) == 3 &&
         year >= 1970 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
         Date{year, month, day}.ToString() == text;
}

}  // namespace Orvantel::TimeTool

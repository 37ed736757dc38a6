#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/date.h"

// Dates and times in the device's time zone. A stamp is in Unix seconds. What the device acts on
// by itself, today's date and the local day, goes by its clock.
namespace Orvantel::TimeTool {

using DateTime = std::chrono::local_seconds;

inline constexpr std::int64_t MS_PER_DAY = 86'400'000;
inline constexpr std::int64_t SEC_PER_DAY = 86'400;

// The game's era begins on 1 January 2025, UTC, before this version was made: no clock is believed
// before it, and the game's time never lies before it.
inline constexpr std::int64_t ERA_START = 1'735'689'600;

// The game's time, which every stamp is taken from. A launch sets it from the clock and the stamps
// (UserProxy); from then on it goes by the time since the device started, whatever the clock does.
// Until then it is the clock.
std::int64_t GetCurTimeStamp();
std::int64_t GetClockTimeStamp();
void SetGameTime(std::int64_t stamp);

// The latest moment that has surely come, for what ends or unlocks by time: the earlier of the
// game's time and the clock. Either may be ahead, the game's time when it was last set from a clock
// that was ahead, and the other is then the one to go by.
std::int64_t GetAgreedTimeStamp();

// The whole hours of the zone's offset from UTC, cut toward zero: a figure to report. Local days
// and dates take the full offset.
int GetTimeZoneInteger();

// Whether `back` lies after the midnight that ends the local day of `pre`.
bool SpanADay(std::int64_t pre, std::int64_t back);

bool IsSameDay(std::int64_t stamp);

// From the first stamp to the second by the local clock, rounded up.
int ComputeDiffDaysFromTimeStamp(std::int64_t ts1, std::int64_t ts2);
int ComputeDiffHoursFromTimeStamp(std::int64_t ts1, std::int64_t ts2);
std::int64_t ComputeDiffSecsFromTimeStamp(std::int64_t ts1, std::int64_t ts2);

// The first takes the zone's offset at the stamp, and the second the one that it had in 1970.
DateTime UnixTimeStampToDateTime(std::int64_t stamp);
DateTime StampToDateTime(std::int64_t stamp);

// The stamp at which the local clock shows this time.
std::int64_t DateTimeToStamp(DateTime local);

Date GetDate();
inline int GetYear() { return GetDate().Year; }
inline int GetMonth() { return GetDate().Month; }
inline int GetDay() { return GetDate().Day; }
int GetDays(int year, int month);

// 0 is Sunday.
int GetWeekDay(int year, int month, int day);

// "1d 01h" from a full day on, and "01:02:05" below it.
std::string GetTimerFromEventEnd(std::int64_t endStamp);
std::string GetTimerFromTodayEnd();

std::string FormatMS2HMS(std::int64_t milliseconds);
std::string FormatMS2MS(std::int64_t milliseconds);
std::string FormatDH(std::int64_t milliseconds);
std::string FormatDH(std::chrono::milliseconds span);
std::string Format2HM(std::chrono::milliseconds span);

// Reads a local "2024-07-15" or "2024/7/15", which "18:30" or "18:30:05" may follow.
std::optional<std::int64_t> ConvertDateStringToTimeStamp(std::string_view text);

// Reads "20240715".
std::optional<Date> ParseString(std::string_view text);

// Whether the text is a date as Date::ToString writes it, such as "2025-3-7".
bool IsDate(std::string_view text);

}  // namespace Orvantel::TimeTool

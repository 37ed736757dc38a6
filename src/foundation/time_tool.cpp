#include "foundation/time_tool.h"

#include "engine/host/application.h"

namespace Orvantel::TimeTool {
namespace {

namespace chrono = std::chrono;

// Where the game's time stood at a moment of the device's time since its start.
struct GameTime {
  std::int64_t stamp = 0;
  chrono::microseconds sinceBoot{};
};

// In the wall clock's steps, so that the two agree to the microsecond.
chrono::microseconds SinceBoot() { return chrono::round<chrono::microseconds>(App().SinceBoot()); }

std::optional<GameTime> gameTime;

chrono::seconds OffsetAt(std::int64_t stamp) {
  // A damaged stamp must not overflow the wall clock's microseconds.
  constexpr std::int64_t LIMIT = 250'000'000'000;
  return App().UtcOffset(WallTime(chrono::seconds(std::clamp(stamp, -LIMIT, LIMIT))));
}

chrono::seconds LocalSpan(std::int64_t from, std::int64_t to) {
  return UnixTimeStampToDateTime(to) - UnixTimeStampToDateTime(from);
}

Date DateAt(std::int64_t stamp) {
  const chrono::year_month_day date(chrono::floor<chrono::days>(UnixTimeStampToDateTime(stamp)));
  return {int{date.year()}, static_cast<int>(unsigned{date.month()}),
          static_cast<int>(unsigned{date.day()})};
}

}  // namespace

std::int64_t GetCurTimeStamp() {
  if (!gameTime) return GetClockTimeStamp();
  return gameTime->stamp +
         chrono::floor<chrono::seconds>(SinceBoot() - gameTime->sinceBoot).count();
}

std::int64_t GetClockTimeStamp() {
  return chrono::floor<chrono::seconds>(App().WallClock()).time_since_epoch().count();
}

// Its seconds turn with the clock's, so that the two agree to the second while nobody sets it.
void SetGameTime(std::int64_t stamp) {
  const engine::WallTime clock = App().WallClock();
  gameTime = GameTime{stamp, SinceBoot() - (clock - chrono::floor<chrono::seconds>(clock))};
}

std::int64_t GetAgreedTimeStamp() { return std::min(GetCurTimeStamp(), GetClockTimeStamp()); }

int GetTimeZoneInteger() { return static_cast<int>(OffsetAt(GetClockTimeStamp()) / 1h); }

// By the zone's full offset, minutes included, at each of the two moments: in a half-hour zone
// the day ends at its own midnight, and so does one on either side of a change of the clocks.
bool SpanADay(std::int64_t pre, std::int64_t back) {
  const DateTime nextMidnight =
      chrono::floor<chrono::days>(UnixTimeStampToDateTime(pre)) + chrono::days(1);
  return UnixTimeStampToDateTime(back) > nextMidnight;
}

bool IsSameDay(std::int64_t stamp) { return DateAt(stamp) == GetDate(); }

int ComputeDiffDaysFromTimeStamp(std::int64_t ts1, std::int64_t ts2) {
  return static_cast<int>(chrono::ceil<chrono::days>(LocalSpan(ts1, ts2)).count());
}

int ComputeDiffHoursFromTimeStamp(std::int64_t ts1, std::int64_t ts2) {
  return static_cast<int>(chrono::ceil<chrono::hours>(LocalSpan(ts1, ts2)).count());
}

std::int64_t ComputeDiffSecsFromTimeStamp(std::int64_t ts1, std::int64_t ts2) {
  return LocalSpan(ts1, ts2).count();
}

DateTime UnixTimeStampToDateTime(std::int64_t stamp) {
  return DateTime(chrono::seconds(stamp) + OffsetAt(stamp));
}

DateTime StampToDateTime(std::int64_t stamp) {
  return UnixTimeStampToDateTime(0) + chrono::seconds(stamp);
}

std::int64_t DateTimeToStamp(DateTime local) {
  // The offset depends on the answer, so a first guess finds the side of a clock change.
  const std::int64_t shown = local.time_since_epoch().count();
  return shown - OffsetAt(shown - OffsetAt(shown).count()).count();
}

Date GetDate() { return DateAt(GetClockTimeStamp()); }

int GetDays(int year, int month) {
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int GetWeekDay(int year, int month, int day) {
  const chrono::sys_days date = chrono::year(year) / month / day;
  return static_cast<int>(chrono::weekday(date).c_encoding());
}

}  // namespace Orvantel::TimeTool

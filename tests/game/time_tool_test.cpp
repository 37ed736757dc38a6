/*
 * Checks the time helpers for exact results on a test engine whose UTC offset each test can set
 * through the host. Stamps are seconds in UTC, and the offset comes in where a date, a day
 * boundary or a parsed text is local. The calendar tests need no engine, as they work on plain
 * numbers.
 */
#include "foundation/time_tool.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace kelvadra {
namespace {

using namespace TimeTool;

// 12 March 2025, 00:00 UTC. The test engine's clock starts at noon of that day.
constexpr std::int64_t MIDNIGHT = 1'741'737'600;
constexpr std::int64_t HOUR = 3600;

class TimeTools : public testing::Test, public TestEngine {};

// -210 minutes are -3.5 hours and give -3, where rounding down would give -4.
TEST_F(TimeTools, CutTheZoneTowardZero) {
  for (const auto& [offset, hours] : {std::pair{-300min, -5}, {570min, 9}, {-210min, -3}}) {
    host.SetUtcOffset(offset);
    EXPECT_EQ(GetTimeZoneInteger(), hours);
  }
}

// At UTC+2 the first stamp is 23:00. One hour later is midnight itself, which does not yet count
// as another day; one second more does.
TEST_F(TimeTools, ADayIsSpannedOnlyAfterLocalMidnight) {
  host.SetUtcOffset(2h);
  const std::int64_t elevenAtNight = MIDNIGHT + 21 * HOUR;
  EXPECT_FALSE(SpanADay(elevenAtNight, elevenAtNight + HOUR));
  EXPECT_TRUE(SpanADay(elevenAtNight, elevenAtNight + HOUR + 1));
}

// Noon UTC is 01:00 on the 13th at UTC+13, so the local day began at 11:00 UTC and has 23 hours
// left. The current stamp takes no offset.
TEST_F(TimeTools, TheDateIsTheLocalOne) {
  host.SetUtcOffset(13h);
  EXPECT_EQ(GetCurTimeStamp(), MIDNIGHT + 12 * HOUR);
  EXPECT_EQ(GetDate().ToString(), "2025-3-13");
  EXPECT_TRUE(IsSameDay(MIDNIGHT + 11 * HOUR));
  EXPECT_FALSE(IsSameDay(MIDNIGHT + 11 * HOUR - 1));
  EXPECT_EQ(GetTimerFromTodayEnd(), "23:00:00");
}

TEST_F(TimeTools, CountDownToTheEndOfAnEvent) {
  // From 86'400 seconds on, minutes and seconds are dropped; an end that has passed is held at
  // zero.
  const std::pair<int, std::string> cases[] = {{90'000, "1d 01h"},
                                               {86'400, "1d 00h"},
                                               {86'399, "23:59:59"},
                                               {3'725, "01:02:05"},
                                               {-5, "00:00:00"}};
  for (const auto& [left, text] : cases) {
    EXPECT_EQ(GetTimerFromEventEnd(GetCurTimeStamp() + left), text);
  }
}

TEST_F(TimeTools, RoundDifferencesUp) {
  for (const auto& [seconds, days] : {std::pair{0, 0}, {1, 1}, {86'400, 1}, {86'401, 2}, {-9, 0}}) {
    EXPECT_EQ(ComputeDiffDaysFromTimeStamp(MIDNIGHT, MIDNIGHT + seconds), days);
  }
  EXPECT_EQ(ComputeDiffHoursFromTimeStamp(MIDNIGHT, MIDNIGHT + HOUR + 1), 2);
}

// Text is read as local time, so 02:01:05 at UTC+2 is 65 seconds after midnight UTC.
TEST_F(TimeTools, ReadDatesAndRefuseWhatIsNone) {
  host.SetUtcOffset(2h);
  EXPECT_EQ(ConvertDateStringToTimeStamp("2025-03-12"), MIDNIGHT - 2 * HOUR);
  EXPECT_EQ(ConvertDateStringToTimeStamp("2025/3/12 02:01:05"), MIDNIGHT + 65);
  EXPECT_EQ(ParseString("20240715"), (Date{2024, 7, 15}));
  for (const char* text : {"", "2024071", "2025-02-30", "2025-03-12 soon"}) {
    EXPECT_EQ(ConvertDateStringToTimeStamp(text), std::nullopt) << text;
    EXPECT_EQ(ParseString(text), std::nullopt) << text;
  }
}

TEST(Calendar, KnowsMonthsWeekdaysAndOrder) {
  EXPECT_EQ(GetDays(2024, 2), 29);
  EXPECT_EQ(GetWeekDay(2025, 3, 16), 0);
  EXPECT_GT((Date{2025, 1, 1}), (Date{2024, 12, 31}));
  EXPECT_EQ((Date{2025, 3, 7}).GetHashCode(), ((2025 * 397 ^ 3) * 397) ^ 7);
}

}  // namespace
}  // namespace kelvadra

#include "level_maker/level_plan.h"

#include <algorithm>
#include <cmath>

#include "tables/layout_file.h"

namespace kelvadra {
namespace {

constexpr int OPENING_LEVELS = 5;
constexpr double OPENING_WIN_PERCENT = 99;
constexpr double LEAST_WIN_PERCENT = 28;

// The trend falls from the first figure to the second, and the levels grow longer as it does.
constexpr double FIRST_WIN_PERCENT = 94, LAST_WIN_PERCENT = 42;
constexpr double FIRST_SETS = 5, LAST_SETS = 20;

// How a level departs from the trend.
struct Beat {
  double winPercent, length;
};

// Six levels build up to a hard one, and the next six start with a breather.
constexpr std::array<Beat, 6> BEATS{
    {{+16, 0.85}, {+6, 0.95}, {-2, 1.05}, {+4, 1}, {-4, 1.05}, {-20, 1.2}}};

// The kinds of gem that a level has fewer than the most so far; nothing makes it a score level. The
// two rhythms differ in length, so that every kind of level is hard now and then.
constexpr std::array<std::optional<int>, 5> FEWER_KINDS{std::nullopt, 0, 2, std::nullopt, 1};
constexpr int MOST_KINDS = 5;

int GemKinds(int number, double progress) {
  const std::optional<int> fewer = FEWER_KINDS[(number - 1) % FEWER_KINDS.size()];
  const int soFar = 1 + static_cast<int>((MOST_KINDS + 1) * std::pow(progress, 0.7));
  return fewer ? std::clamp(soFar - *fewer, 1, MOST_KINDS) : 0;
}

}  // namespace

LevelPlan PlanLevel(const Tab_Eventconfig& event, int number) {
  const double progress = (number - 1.0) / (event.LevelCounts - 1);
  const Beat& beat = BEATS[(number - 1) % BEATS.size()];
  const double trend = std::lerp(FIRST_WIN_PERCENT, LAST_WIN_PERCENT, progress);
  return {.id = LevelIdOf(event, number),
          .eventId = event.Id,
          .number = number,
          .progress = progress,
          .isHard = &beat == &BEATS.back(),
          .gemKinds = GemKinds(number, progress),
          .sets = std::lerp(FIRST_SETS, LAST_SETS, std::pow(progress, 0.8)) * beat.length,
          .winPercent =
              number <= OPENING_LEVELS
                  ? OPENING_WIN_PERCENT
                  : std::clamp(trend + beat.winPercent, LEAST_WIN_PERCENT, OPENING_WIN_PERCENT)};
}

}  // namespace kelvadra

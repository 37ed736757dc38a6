#include "engine/storage/save_store.h"
#include "foundation/time_tool.h"
#include "frame/user_record_fields.h"
#include "scenario/adventure_steps.h"
#include "scenario/timeline.h"

// Every clock error of a grid, every way of being wrong and every moment of entering the event:
// the event ends no earlier than the right clock says and no later than its length and the time
// that the clock was wrong allow, the stamps stay in their ranges and nothing is told lost.
namespace kelvadra {
namespace {

using namespace Adventure;
using std::chrono::days, std::chrono::hours, std::chrono::minutes, std::chrono::seconds;

constexpr days YEAR{365};
constexpr seconds EVENT_LENGTH{604'800};  // Of the first event.

enum class Way { OneLaunch, DailyForTwoDays, JumpWhileRunning };
enum class Moment { Before, While, After };

struct Wrong {
  seconds error;
  const char* errorName;
  Way way;
  Moment entered;
  bool restarts;  // Whether the device starts anew before each launch.
};

std::string NameOf(const Wrong& wrong) {
  static constexpr const char* WAYS[] = {"OneLaunch", "DailyForTwoDays", "JumpWhileRunning"};
  static constexpr const char* MOMENTS[] = {"Before", "While", "After"};
  return fmt::format("{}_{}_Entered{}{}", wrong.errorName, WAYS[static_cast<int>(wrong.way)],
                     MOMENTS[static_cast<int>(wrong.entered)], wrong.restarts ? "_Restarts" : "");
}

void PrintTo(const Wrong& wrong, std::ostream* out) { *out << NameOf(wrong); }

// What a launch finds, and what its player does first.
struct Seen {
  bool isOver = false;
  bool hasLostData = false;
  std::vector<std::int64_t> stamps;
};

void from_json(const nlohmann::json& json, Seen& seen) {
  json.at("over").get_to(seen.isOver);
  json.at("lost").get_to(seen.hasLostData);
  json.at("stamps").get_to(seen.stamps);
}

nlohmann::json Look(Player& player) {
  return {{"over", player.IsOpen(WindowName::ADVANTURE_END_VIEW) || User().CurEventId() != 1},
          {"lost", Saves().HasLostData()},
          {"stamps",
           {User().RegTimeStamp(), User().LastLoginTimeStamp(), User().EventStartTime(),
            User().LastBreakTimeStamp()}}};
}

nlohmann::json EnterAndLook(Player& player, bool enters) {
  if (enters) {
    OpenMap(player);
    player.Tap("close");
  }
  return Look(player);
}

class WrongClockSweep : public testing::TestWithParam<Wrong> {
 protected:
  // Launches, entering the event when told; what it finds is held to the rule at once.
  void Launch(std::optional<seconds> error, bool enters = false) {
    if (GetParam().restarts) device.Restart();
    if (enters) enteredAt = device.Right();
    const auto clock = error ? std::optional(device.Right() + *error) : std::nullopt;
    Hold(device.Launch([enters](Player& player) { return EnterAndLook(player, enters); }, clock));
  }

  void Hold(const Seen& seen) {
    const WallTime rightEnd = enteredAt.value_or(WallTime::max() - YEAR) + EVENT_LENGTH;
    if (seen.isOver) {
      EXPECT_GE(device.Right(), rightEnd) << "over before its time";
    }
    EXPECT_FALSE(seen.hasLostData);
    const std::int64_t writtenLowest[] = {TimeTool::ERA_START, TimeTool::ERA_START, -1, 0};
    for (std::size_t stamp = 0; stamp < seen.stamps.size(); ++stamp) {
      EXPECT_GE(seen.stamps[stamp], writtenLowest[stamp]) << "stamp " << stamp;
      EXPECT_LE(seen.stamps[stamp], LATEST_STAMP) << "stamp " << stamp;
    }
    EXPECT_GE(seen.stamps[1], lastLogin) << "a launch stamped behind the one before";
    lastLogin = seen.stamps[1];
  }

  Timeline device{[] {
    Given::AdventureLevel(1, 1);
    User().SetEventStartTime(-1);
  }};
  std::optional<WallTime> enteredAt;
  std::int64_t lastLogin = 0;
};

TEST_P(WrongClockSweep, NeverEndsTheEventEarlyNorLateBeyondTheWrongTime) {
  const Wrong& wrong = GetParam();
  Launch({}, wrong.entered == Moment::Before);
  device.Wait(days(1));
  const WallTime wrongFrom = device.Right();
  if (wrong.way == Way::JumpWhileRunning) {
    if (wrong.entered == Moment::While) enteredAt = device.Right();
    Hold(device.Launch([&](Player& player) {
      player.MoveWallClock(wrong.error);
      player.LetTimePass(hours(1));
      return EnterAndLook(player, wrong.entered == Moment::While);
    }));
  } else {
    Launch(wrong.error, wrong.entered == Moment::While);
    if (wrong.way == Way::DailyForTwoDays) {
      device.Wait(days(1));
      Launch(wrong.error);
    }
  }
  device.Wait(hours(1));
  const WallTime wrongUntil = device.Right();
  Launch({}, wrong.entered == Moment::After);

  ASSERT_TRUE(enteredAt);
  device.Wait(std::chrono::ceil<seconds>(*enteredAt + EVENT_LENGTH - minutes(1) - device.Right()));
  Launch({});
  device.Wait(std::chrono::ceil<seconds>(*enteredAt + EVENT_LENGTH + (wrongUntil - wrongFrom) +
                                         minutes(1) - device.Right()));
  EXPECT_TRUE(device.Launch(Look).template get<Seen>().isOver) << "longer than the wrong time";
}

std::vector<Wrong> Grid() {
  const std::pair<seconds, const char*> errors[] = {
      {-57 * YEAR, "57YearsBehind"},  {-YEAR, "AYearBehind"},       {-days(4), "FourDaysBehind"},
      {-hours(10), "TenHoursBehind"}, {hours(10), "TenHoursAhead"}, {days(8), "EightDaysAhead"},
      {YEAR, "AYearAhead"},           {10 * YEAR, "TenYearsAhead"}};
  std::vector<Wrong> grid;
  for (const auto& [error, name] : errors) {
    for (const Way way : {Way::OneLaunch, Way::DailyForTwoDays, Way::JumpWhileRunning}) {
      for (const Moment moment : {Moment::Before, Moment::While, Moment::After}) {
        grid.push_back({error, name, way, moment, false});
        // After a restart only a clock behind the stamps can be told from time gone by.
        if (way != Way::JumpWhileRunning && error <= -days(4)) {
          grid.push_back({error, name, way, moment, true});
        }
      }
    }
  }
  return grid;
}

INSTANTIATE_TEST_SUITE_P(Sweep, WrongClockSweep, testing::ValuesIn(Grid()),
                         [](const auto& wrong) { return NameOf(wrong.param); });

}  // namespace
}  // namespace kelvadra

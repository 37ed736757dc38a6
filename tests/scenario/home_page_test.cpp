#include "engine/storage/save_store.h"
#include "foundation/time_tool.h"
#include "scenario/classic_aids.h"
#include "services/rate_controller.h"
#include "ui/ui_manager.h"

namespace kelvadra {
namespace {

using namespace WindowName;

bool IsAdventureOpen(Player& player) {
  EXPECT_NE(player.Sees("mapLock"), player.Sees("advanture"));
  return player.Sees("advanture");
}

TEST(HomePage, TheAdventureIsLockedUntilABestScoreOfAThousand) {
  Player player([] { Given::BestScore(999); });
  EXPECT_FALSE(IsAdventureOpen(player));
  EXPECT_TRUE(player.Reads("Score 1000 to unlock"));
  player.Tap("eventMapImage");
  EXPECT_THAT(SettledWindows(player), ElementsAre(HOME_PAGE_UI));

  player.StartClassic();
  GameManager::Instance().SetScore(989);
  ClearARow(player);
  LeaveForHome(player);
  EXPECT_TRUE(IsAdventureOpen(player));
  EXPECT_TRUE(player.Reads("Start now!") && player.Sees("redPoint"));
  player.Tap("eventMapImage");
  EXPECT_THAT(SettledWindows(player), ElementsAre(ADVANTURE_MAIN_VIEW));
}

TEST(HomePage, TheAdventureOpensAfterMidnightAndItsClockStartsAtTheFirstVisit) {
  using std::chrono::hours;
  Device device(Given::ReturningPlayer);
  EXPECT_FALSE(device.Run(IsAdventureOpen));
  device.wallClock += hours(11);
  EXPECT_FALSE(device.Run(IsAdventureOpen));
  device.wallClock += hours(2);
  device.Run([](Player& player) {
    EXPECT_FALSE(player.Sees("eventTimerNumText"));
    player.Tap("advanture");
  });
  device.Run([](Player& player) {
    EXPECT_TRUE(player.Reads("Ends in"));
    EXPECT_FALSE(player.Sees("redPoint"));
    const std::string timeLeft = player.Text("eventTimerNumText");
    player.LetTimePass(hours(5));
    player.Wait(1.1s);
    EXPECT_NE(player.Text("eventTimerNumText"), timeLeft);
  });
}

struct Zone {
  std::chrono::seconds offset;
  const char* name;
};

void PrintTo(const Zone& zone, std::ostream* out) { *out << zone.name; }

// A launch goes on after a failure in another, so each zone has a test of its own.
class LocalMidnight : public testing::TestWithParam<Zone> {};

// Registered at noon UTC, and back a minute before and a moment after the next local midnight.
TEST_P(LocalMidnight, OpensTheAdventureOnTheSecondDay) {
  using namespace std::chrono;
  const seconds offset = GetParam().offset;
  Device device(Given::ReturningPlayer);
  device.utcOffset = offset;
  EXPECT_FALSE(device.Run(IsAdventureOpen));
  const WallTime midnight = floor<days>(platform::HeadlessHost::START + offset) + days(1) - offset;
  device.wallClock = midnight - 1min;
  EXPECT_FALSE(device.Run(IsAdventureOpen));
  device.wallClock = midnight + 10s;
  EXPECT_TRUE(device.Run(IsAdventureOpen));
}

INSTANTIATE_TEST_SUITE_P(HomePage, LocalMidnight,
                         testing::Values(Zone{5h + 30min, "AsiaKolkata"},
                                         Zone{-(3h + 30min), "AmericaStJohns"},
                                         Zone{5h + 45min, "AsiaKathmandu"},
                                         Zone{-5h, "AmericaNewYork"}),
                         [](const auto& zone) { return std::string(zone.param.name); });

constexpr std::chrono::days FOUR_YEARS{1461};

// The game's time was set from a clock four years ahead, at the first launch. Once the clock is
// put right, what was begun then lies ahead of it: it is never cut short, and lasts until the clock
// has passed it.
TEST(HomePage, AnEventEnteredUnderAClockSetAheadIsNeverCutShortOnceTheClockIsRight) {
  using std::chrono::days, std::chrono::minutes;
  const auto timeLeft = [](Player& player) {
    EXPECT_FALSE(player.IsOpen(WindowName::ADVANTURE_END_VIEW));
    return player.Text("eventTimerNumText");
  };
  Device device([] { Given::AdventureLevel(1, 3); });
  device.Restart();
  device.wallClock += FOUR_YEARS;
  device.Run([](Player&) {});
  device.wallClock = platform::HeadlessHost::START;
  EXPECT_EQ(device.Run(timeLeft), "7d 00h");
  device.Pass(days(7) + minutes(1));
  EXPECT_EQ(device.Run(timeLeft), "7d 00h");
  device.wallClock = platform::HeadlessHost::START + FOUR_YEARS + days(7) + minutes(1);
  device.Run([](Player& player) {
    EXPECT_TRUE(player.IsOpen(WindowName::ADVANTURE_END_VIEW));
    EXPECT_EQ(User().CurEventId(), 2);
  });
}

TEST(HomePage, AFirstLaunchUnderAClockSetAheadUnlocksTheAdventureOnceTheClockHasPassedItsDay) {
  Device device(Given::ReturningPlayer);
  device.Restart();
  device.wallClock += FOUR_YEARS;
  EXPECT_FALSE(device.Run(IsAdventureOpen));
  device.wallClock = platform::HeadlessHost::START;
  device.Pass(std::chrono::days(1));
  EXPECT_FALSE(device.Run(IsAdventureOpen));
  device.wallClock += FOUR_YEARS;
  EXPECT_TRUE(device.Run(IsAdventureOpen));
}

// Every stamp that the game keeps, apart from the time of the latest launch, which each one writes.
using Stamps = std::array<std::int64_t, 5>;

Stamps StoredStamps() {
  std::int64_t rated = 0;
  Saves().Load(Rate::RateController::LAST_OPEN_RATE_TIME, rated);
  return {User().RegTimeStamp(), User().EventStartTime(), User().LastBreakTimeStamp(),
          User().LastOpenDayLoginTime(), rated};
}

// Where a clock that is wrong for one launch stands, from where the right one would.
struct WrongClock {
  std::function<WallTime(WallTime)> from;
  const char* name;
};

void PrintTo(const WrongClock& clock, std::ostream* out) { *out << clock.name; }

class AClockSetBack : public testing::TestWithParam<WrongClock> {};

// A day after the event was entered the device starts with its clock wrong for a launch, in which
// the player beats the best score; a day later it is right again. The new best was stamped when
// the game knew only that the time was no earlier, and it moves to the launch that knows.
TEST_P(AClockSetBack, ForOneLaunchCostsTheEventNoTimeAndMovesOnlyWhatItWrote) {
  using std::chrono::days, std::chrono::hours;
  Device device([] {
    Given::AdventureLevel(1, 3);
    User().SetMaxScore(5);
    User().SetLastBreakTimeStamp(TimeTool::GetCurTimeStamp() - 3 * TimeTool::SEC_PER_DAY);
    User().SetLastOpenDayLoginTime(TimeTool::GetCurTimeStamp() - 7200);
    Saves().Save(Rate::RateController::LAST_OPEN_RATE_TIME, TimeTool::GetCurTimeStamp() - 60);
  });
  const auto before = device.Run([](Player&) { return StoredStamps(); });
  device.wallClock = GetParam().from(platform::HeadlessHost::START + days(1));
  const auto [timeLeft, newBest] = device.Run([](Player& player) {
    const std::string shown = player.Text("eventTimerNumText");
    player.StartClassic();
    LoseWith(player, 60);
    player.WaitFor(GAME_BREAK_RECORD_VIEW);
    return std::pair(shown, User().LastBreakTimeStamp());
  });
  EXPECT_EQ(timeLeft, "7d 00h") << "the time that was left at the launch before";
  EXPECT_GE(newBest, before[0]) << "no stamp of this launch is older than those before it";

  device.wallClock = platform::HeadlessHost::START + days(2) - hours(1);
  device.Run([&](Player& player) {
    EXPECT_FALSE(player.IsOpen(ADVANTURE_END_VIEW));
    EXPECT_EQ(player.Text("eventTimerNumText"), "5d 01h");
    const std::int64_t now = User().LastLoginTimeStamp();
    EXPECT_EQ(StoredStamps(), (Stamps{before[0], before[1], now, before[3], before[4]}));
  });
}

INSTANTIATE_TEST_SUITE_P(
    HomePage, AClockSetBack,
    testing::Values(
        WrongClock{[](WallTime right) { return right - std::chrono::days(365); }, "AYearBack"},
        WrongClock{[](WallTime right) { return right - std::chrono::days(4); }, "FourDaysBack"},
        WrongClock{[](WallTime) { return WallTime(std::chrono::minutes(3)); }, "At1970"}),
    [](const auto& clock) { return std::string(clock.param.name); });

TEST(HomePage, TheBackKeyClosesADialogFirstAndOnlyThenAsksToQuit) {
  Player player(Given::ReturningPlayer);
  player.Tap("setting");
  player.Wait(1s);
  player.Back();
  EXPECT_THAT(SettledWindows(player), ElementsAre(HOME_PAGE_UI));

  for (const char* refusal : {"no", "close"}) {
    player.Back();
    player.Wait(1s);
    player.Back();
    EXPECT_THAT(SettledWindows(player), ElementsAre(HOME_PAGE_UI, EXIT_GAME_VIEW));
    EXPECT_FALSE(player.CanTap("newPlayGame"));
    player.Tap(refusal);
    EXPECT_THAT(SettledWindows(player), ElementsAre(HOME_PAGE_UI));
  }
  player.Back();
  EXPECT_EQ(player.loop.ExitCode(), std::nullopt);
  player.Tap("yes");
  EXPECT_EQ(player.loop.ExitCode(), 0);
}

// Windows see the key in the order in which they were made. A dialog older than the home page has
// closed by the home page's turn, and must not leave it thinking that it was alone.
TEST(HomePage, TheBackKeyThatClosesAnOlderDialogDoesNotAskToQuit) {
  Player player(Given::ReturningPlayer);
  player.Tap("setting");
  player.Wait(1s);
  player.Back();
  UIManager& windows = *UIManager::Instance();
  windows.GetUI(HOME_PAGE_UI)->CloseAndDestroy();
  player.Wait(1s);
  windows.OpenUIWindow(HOME_PAGE_UI, NO_ANIM);

  player.Tap("setting");
  player.Wait(1s);
  player.Back();
  EXPECT_THAT(SettledWindows(player), ElementsAre(HOME_PAGE_UI));
}

}  // namespace
}  // namespace kelvadra

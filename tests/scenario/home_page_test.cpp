#include "scenario/classic_aids.h"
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
    player.MoveWallClock(hours(5));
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

TEST(HomePage, AnEventEnteredUnderAClockSetAheadRunsItsOwnLengthFromToday) {
  Device device([] { Given::AdventureLevel(1, 3); });
  device.wallClock += FOUR_YEARS;
  device.Run([](Player&) {});
  device.wallClock = platform::HeadlessHost::START;
  EXPECT_EQ(device.Run([](Player& player) { return player.Text("eventTimerNumText"); }), "7d 00h");
  device.wallClock += std::chrono::days(7) + std::chrono::minutes(1);
  device.Run([](Player& player) {
    EXPECT_TRUE(player.IsOpen(WindowName::ADVANTURE_END_VIEW));
    EXPECT_EQ(User().CurEventId(), 2);
  });
}

TEST(HomePage, AFirstLaunchUnderAClockSetAheadUnlocksTheAdventureOnTheDayAfterToday) {
  Device device(Given::ReturningPlayer);
  device.wallClock += FOUR_YEARS;
  EXPECT_FALSE(device.Run(IsAdventureOpen));
  device.wallClock = platform::HeadlessHost::START;
  EXPECT_FALSE(device.Run(IsAdventureOpen));
  device.wallClock += std::chrono::days(1);
  EXPECT_TRUE(device.Run(IsAdventureOpen));
}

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

/*
 * Plays adventure levels with simulated players and holds the share of wins against limits, event
 * by event. The shares come from pooled games, so a limit means as much as the number of tries
 * behind it allows. One test apart from these checks that a game notices its own win.
 */
#include <gmock/gmock.h>

#include "bot/adventure_game.h"
#include "bot/cooked_table.h"
#include "tables/layout_file.h"

// A sample of what `kelvadra-bot adventure` measures in full; docs/tuning.md has the aims.
namespace kelvadra {
namespace {

// Over the levels from `first` to `last`.
double WinPercent(const Tab_Eventconfig& event, int first, int last, Adventurer player, int tries) {
  Tally tally;
  for (int number = first; number <= last; ++number) {
    const Tab_Eventlevel& level = *CookedTable().GetEventlevelByID(LevelIdOf(event, number));
    // Each level gets the same number of tries and so weighs the same in the pooled result.
    tally += TryLevel(CookedTable(), level, CookedLayout(level.TemplateID), player, tries);
  }
  return tally.WinPercent();
}

TEST(AdventureGame, IsWonByTheMoveThatMeetsTheTarget) {
  Table table = CookedTable();
  Tab_Eventlevel level = *table.GetEventlevel().begin();
  level.TargetType = static_cast<int>(EventTargetType::Score);
  // One point is enough, so the target is met while the first tray is being played.
  level.TargetCount = {1};
  table.EventlevelById.Set(level);

  AdventureGame game(table, level, {}, {}, 1);
  game.Deal();
  EXPECT_FALSE(game.IsWon());
  // False means that play does not go on, which is so after a win too.
  EXPECT_FALSE(game.PlayTray());
  EXPECT_TRUE(game.IsWon());
}

TEST(AdventureLevels, ACasualPlayerGetsThroughTheFirstFiveOfEachEvent) {
  for (const Tab_Eventconfig& event : CookedTable().GetEventconfig()) {
    for (int number = 1; number <= 5; ++number) {
      // With 20 tries a game is worth 5 percent, so a level may be lost 4 times.
      EXPECT_GE(WinPercent(event, number, number, {}, 20), 80) << LevelIdOf(event, number);
    }
  }
}

TEST(AdventureLevels, ACarefulPlayerCanWinTheLastOfEachEvent) {
  for (const Tab_Eventconfig& event : CookedTable().GetEventconfig()) {
    const int last = event.LevelCounts;
    // One win in 6 is 16.7 percent, so a single win is enough and none fails.
    EXPECT_GE(WinPercent(event, last, last, {Skill::Careful}, 6), 15) << LevelIdOf(event, last);
  }
}

TEST(AdventureLevels, AnEventGrowsHarderAndTheDifficultyTypesKeepTheirOrder) {
  for (const Tab_Eventconfig& event : CookedTable().GetEventconfig()) {
    SCOPED_TRACE(event.Id);
    const int last = event.LevelCounts;
    const auto lateWins = [&](int controlType) {
      // The last 18 levels with 5 tries each make 90 games for each control type, and the event
      // must have at least 18 levels.
      return WinPercent(event, last - 17, last, {Skill::Casual, controlType}, 5);
    };
    const double usual = lateWins(101);
    EXPECT_GT(WinPercent(event, 1, 12, {}, 5), usual + 15);
    EXPECT_GT(lateWins(102), usual);
    EXPECT_LT(lateWins(103), usual);
  }
}

}  // namespace
}  // namespace kelvadra

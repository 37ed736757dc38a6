/*
 * Plays the tutorial with real drags, once step by step with wrong moves in between, and once
 * across several launches of one device. The first test holds the game to its hints, board and
 * windows; the second relies on the Device keeping its saved data from one Run() to the next.
 */
#include "scenario/classic_aids.h"

namespace kelvadra {
namespace {

TEST(Tutorial, TeachesARowAColumnAndABoxAndTakesNoOtherMove) {
  const struct {
    const char* hint;
    Cell gap;
  } steps[] = {{"Fill a row to clear it", {3, 4}},
               {"Columns clear too", {4, 5}},
               {"And so do 3×3 boxes!", {3, 4}}};
  Player player;
  for (const auto& [hint, gap] : steps) {
    player.WaitUntil([&] { return player.Reads(hint); }, hint);
    player.Back();
    EXPECT_THAT(SettledWindows(player), ElementsAre(WindowName::CORE_GAME_VIEW));
    for (const char* name : {"pause", "scoreText", "maxScoreText", "SampleBanner"}) {
      EXPECT_FALSE(player.Sees(name)) << name;
    }
    const BoardPicture before = player.Board();
    // This cell is not the gap of any step, so the piece must leave the board as it was.
    player.Drag(1, {0, 8});
    EXPECT_EQ(player.Board(), before);
    player.Wait(0.2s);
    player.Drag(1, gap);
  }

  // One clearing sound for each step, so the refused drags cleared nothing.
  EXPECT_EQ(player.TimesHeard(Res::SOUND_CLEAR_0), 3);
  ASSERT_TRUE(player.WaitForTurn());
  EXPECT_EQ(player.Board(), PictureOf({}));
  EXPECT_EQ(player.Score(), 0);
  EXPECT_FALSE(player.Reads("Drag the piece into the gap") || player.Reads(steps[2].hint));
  EXPECT_TRUE(player.CanTap("pause"));
  EXPECT_TRUE(player.Sees("SampleBanner"));
}

TEST(Tutorial, StartsOverWhenLeftHalfWayAndNeverOnceFinished) {
  Device device;
  device.Run([](Player& player) {
    player.Drag(1, {3, 4});
    player.Wait(2s);
  });
  device.Run([](Player& player) {
    player.Tap("newPlayGame");
    EXPECT_TRUE(player.Reads("Fill a row to clear it"));
    player.FinishTutorial();
  });
  device.Run([](Player& player) {
    player.StartClassic();
    EXPECT_FALSE(player.Sees("guideIntoText"));
    // Each step is listed once, although the first was played in two launches.
    EXPECT_THAT(OutboxNames("Guide"),
                ElementsAre("Guide01_Step1", "Guide02_Step2", "Guide03_Step3"));
  });
}

}  // namespace
}  // namespace kelvadra

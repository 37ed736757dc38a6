/*
 * Loses classic games on purpose and checks what follows: a revive offer from 500 points on, one
 * result window, then an empty new game. The fixture plays against a best score of 900, and
 * LoseWith brings about the loss at a given score. Tests of the offer read its seconds from
 * timerText, and may interrupt them with a video that is watched or closed early.
 * ExpectOneResultAndANewGame then closes the round; it expects a game over count of one, so it
 * fits only once in a test.
 */
#include "scenario/classic_aids.h"

namespace kelvadra {
namespace {

using namespace WindowName;

class GameEnd : public testing::Test {
 protected:
  GameEnd() { player.StartClassic(); }

  void ReachTheOffer() {
    // 500 is the lowest score that brings the offer. It is below the best of 900, so the round
    // ends in GAME_OVER_VIEW and not in the record window.
    LoseWith(player, 500);
    player.WaitFor(GAME_FAILED_REVIVE_VIEW);
  }

  void WaitForCount(std::string_view count) {
    player.WaitUntil([&] { return player.Text("timerText") == count; }, count);
  }

  // Lets the offer run out, and returns each number that it showed.
  std::string CountDown() {
    // An empty last makes the number on show at the call the first one returned: called at 3, this
    // gives "3210". A number that stays for many frames is added once, because it equals the
    // reading before it.
    std::string shown, last;
    player.WaitUntil(
        [&] {
          if (!player.IsOpen(GAME_FAILED_REVIVE_VIEW)) return true;
          const std::string now = player.Text("timerText");
          if (now != std::exchange(last, now)) shown += now;
          return false;
        },
        "the offer to run out");
    return shown;
  }

  void ExpectOneResultAndANewGame() {
    player.WaitFor(GAME_OVER_VIEW);
    // Ten seconds outlast a whole offer of about 6.5, so a second result or a late offer would
    // show up among the open windows.
    player.Wait(10s);
    EXPECT_THAT(player.OpenWindows(), ElementsAre(CORE_GAME_VIEW, GAME_OVER_VIEW));
    EXPECT_EQ(User().GameOverCount(), 1);
    player.Tap("continueBtn");
    ASSERT_TRUE(player.WaitForTurn());
    EXPECT_EQ(player.Board(), PictureOf({}));
    EXPECT_EQ(player.Score(), 0);
    player.PlayMoves(2);
  }

  Player player{[] { Given::BestScore(900); }};
};

TEST_F(GameEnd, BelowFiveHundredTheResultComesWithoutAnOffer) {
  LoseWith(player, 499);
  EXPECT_TRUE(player.Reads("No space left"));
  // At 3.4 seconds the result is still to come. The back key then falls close to its opening and
  // must not close it.
  player.Wait(3.4s);
  EXPECT_THAT(player.OpenWindows(), ElementsAre(CORE_GAME_VIEW));
  player.Wait(0.2s);
  player.Back();
  EXPECT_THAT(SettledWindows(player), ElementsAre(CORE_GAME_VIEW, GAME_OVER_VIEW));
  EXPECT_EQ(player.Text("scoreText"), "499");
  EXPECT_EQ(player.Text("bestScoreText"), "900");
  EXPECT_EQ(User().NotBreakRoundCount(), 1);
  ExpectOneResultAndANewGame();
}

TEST_F(GameEnd, ANewBestIsCelebratedAndEquallingItIsNot) {
  LoseWith(player, 901);
  player.WaitFor(GAME_BREAK_RECORD_VIEW);
  player.Back();
  EXPECT_THAT(SettledWindows(player), ElementsAre(CORE_GAME_VIEW, GAME_BREAK_RECORD_VIEW));
  EXPECT_EQ(player.Text("maxScoreText"), "901");
  EXPECT_EQ(player.TimesHeard(Res::SOUND_UI_NEW_SCORE), 1);
  player.Tap("continueBtn");
  player.WaitForTurn();
  EXPECT_EQ(player.Text("maxScoreText"), "901");

  // The first game beat 900 by one. This one only equals the new best of 901, so the plain result
  // opens and the record sound stays at one.
  LoseWith(player, 901);
  player.WaitFor(GAME_OVER_VIEW);
  EXPECT_EQ(player.TimesHeard(Res::SOUND_NEW_RECORD), 1);
}

TEST_F(GameEnd, AnOfferLeftAloneCountsDownAndHidesTheBannerMeanwhile) {
  ReachTheOffer();
  const Seconds opened = player.host.Now();
  player.Back();
  EXPECT_FALSE(player.Sees("SampleBanner"));
  EXPECT_EQ(CountDown(), "543210");
  EXPECT_NEAR((player.host.Now() - opened).count(), 6.5, 0.1);
  EXPECT_EQ(player.TimesHeard(Res::SOUND_TIME), 5);
  EXPECT_TRUE(player.Sees("SampleBanner"));
  ExpectOneResultAndANewGame();
}

TEST_F(GameEnd, AVideoRevivesOnceInEachGame) {
  for (int game = 0; game < 2; ++game) {
    ReachTheOffer();
    const BoardPicture board = player.Board();
    player.Tap("rvRevive");
    player.WatchVideo();
    player.Wait(10s);
    EXPECT_THAT(player.OpenWindows(), ElementsAre(CORE_GAME_VIEW));
    EXPECT_EQ(player.Board(), board);
    EXPECT_EQ(player.Score(), 500);
    player.PlayMoves(1);

    // 600 is enough for an offer, but this game has had its revive, so the result must be open
    // within four seconds. The second pass gets an offer again.
    LoseWith(player, 600);
    player.Wait(4s);
    ASSERT_TRUE(player.IsOpen(GAME_OVER_VIEW));
    if (game == 1) player.Tap("closeBtn");
    player.Tap("continueBtn");
    player.WaitForTurn();
  }
  // A revive count carried over from the first game would read 1, 2 here.
  EXPECT_THAT(LoggedValues<int>("WinGame", "revive_times"), ElementsAre(1, 1));
}

TEST_F(GameEnd, AVideoClosedEarlyLetsTheCountGoOnFromWhereItStood) {
  ReachTheOffer();
  WaitForCount("3");
  player.Tap("rvRevive");
  // From 3 the count needs three ticks to reach 0, so one that ran on behind a video of four
  // seconds would have lost its numbers.
  player.Wait(4s);
  player.Tap("adClose");
  EXPECT_EQ(CountDown(), "3210");
  ExpectOneResultAndANewGame();
}

TEST_F(GameEnd, AVideoClosedAtOnceLeavesTheFirstTickWhereItWas) {
  ReachTheOffer();
  player.Tap("rvRevive");
  player.Tap("adClose");
  const Seconds closed = player.host.Now();
  WaitForCount("4");
  // Less than 0.8 seconds shows that the time spent before the video still counts towards the
  // first tick.
  EXPECT_LT(player.host.Now() - closed, 0.8s);
  EXPECT_EQ(CountDown(), "43210");
  ExpectOneResultAndANewGame();
}

// Frames so slow that the count resumed after the video ticks before the first tick comes: the
// first tick counts on from there rather than set the count back to 4.
TEST_F(GameEnd, TheFirstTickAfterAVideoClosedAtOnceNeverTurnsTheCountBack) {
  ReachTheOffer();
  player.Tap("rvRevive");
  player.Tap("adClose");
  player.frameLength = 0.1s;
  EXPECT_EQ(CountDown(), "543210");
  player.frameLength = Player::FRAME;
  ExpectOneResultAndANewGame();
}

TEST_F(GameEnd, AVideoClosedInTheLastSecondRunsOutOnceAndNeverBelowZero) {
  ReachTheOffer();
  WaitForCount("0");
  player.Wait(1.5s);
  player.Tap("rvRevive");
  player.Tap("adClose");
  const Seconds resumed = player.host.Now();
  EXPECT_EQ(CountDown(), "0");
  // Nothing of the count before the video runs on: the bar fills anew after a tick.
  EXPECT_GE(player.host.Now() - resumed, 2s);
  ExpectOneResultAndANewGame();
}

TEST_F(GameEnd, AVideoWatchedInTheLastSecondStillRevives) {
  ReachTheOffer();
  WaitForCount("0");
  player.Wait(1.5s);
  player.Tap("rvRevive");
  player.WatchVideo();
  player.Wait(10s);
  EXPECT_THAT(player.OpenWindows(), ElementsAre(CORE_GAME_VIEW));
  player.PlayMoves(1);
}

TEST_F(GameEnd, AReviveThatFindsNoRoomEndsTheGameAfterAll) {
  ReachTheOffer();
  // Filled while the offer is open, the board has no place even for a single cell when the video
  // ends.
  player.Arrange(BoardPicture(9, "222222222"), {Block()});
  player.Tap("rvRevive");
  player.WatchVideo();
  ExpectOneResultAndANewGame();
}

TEST_F(GameEnd, ThePausePopupCannotEscapeALostGame) {
  LoseWith(player, 100);
  for (const char* button : {"home", "again"}) {
    player.Tap("pause");
    player.Tap(button);
  }
  ExpectOneResultAndANewGame();
}

}  // namespace
}  // namespace kelvadra

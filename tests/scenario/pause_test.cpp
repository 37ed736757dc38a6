/*
 * Opens the pause popup in a running classic game and checks its three outcomes: back to the same
 * game, home with the game kept, or a restart that forgets it. The fixture clears two rows first,
 * so a score, a combo and a used tray are there to be lost.
 */
#include "scenario/classic_aids.h"

namespace kelvadra {
namespace {

using namespace WindowName;

class PausePopup : public testing::Test {
 protected:
  PausePopup() {
    player.StartClassic();
    ClearARow(player);
    ClearARow(player);
  }

  // An empty name stands for the back key.
  void Choose(std::string_view button) {
    player.Wait(1s);
    button.empty() ? player.Back() : player.Tap(button);
  }

  Player player{[] { Given::BestScore(900); }};
};

TEST_F(PausePopup, EveryWayBackLeavesTheGameAsItWas) {
  // Each way starts on the pause popup. In the last, "again" asks for confirmation and the back
  // key refuses it, which must lead straight to the board and not to the popup.
  const std::vector<std::string_view> ways[] = {
      {"continuePlay"}, {"close"}, {""}, {"again", "cancel"}, {"again", "close"}, {"again", ""}};
  const auto before = SettledGame(player);
  for (const auto& way : ways) {
    SCOPED_TRACE(testing::PrintToString(way));
    player.Tap("pause");
    for (const std::string_view button : way) Choose(button);
    EXPECT_THAT(SettledWindows(player), ElementsAre(CORE_GAME_VIEW));
    EXPECT_EQ(SettledGame(player), before);
  }
  player.PlayMoves(1);
}

TEST_F(PausePopup, HomeKeepsTheGameWithTheComboPointsThatWereStillWaiting) {
  // 32 is written out because points may still be on their way: 1 + 10 for the first clear, 1 + 20
  // for the second.
  const auto left = std::tuple(player.Board(), player.Tray(), 32, std::string("combo 1"));
  for (int visit = 0; visit < 2; ++visit) {
    LeaveForHome(player);
    EXPECT_THAT(SettledWindows(player), ElementsAre(HOME_PAGE_UI));
    EXPECT_FALSE(player.Sees("SampleBanner"));
    player.Tap("newPlayGame");
    // Leaving now would store a tray that is still empty.
    player.WaitUntil([&] { return player.CanTap("pause"); }, "the resume to end");
    EXPECT_EQ(player.Tray(), std::get<1>(left));
    EXPECT_EQ(SettledGame(player), left);
  }
  ClearARow(player);
  // The third clear pays 10 three times over, so the streak has survived both resumes.
  EXPECT_EQ(std::get<2>(SettledGame(player)), 32 + 1 + 30);
}

TEST_F(PausePopup, ARestartCountsAsARoundButNotAsAGameOverAndForgetsTheBoard) {
  LeaveForHome(player);
  player.StartClassic();
  for (const char* button : {"pause", "again", "yes"}) player.Tap(button);
  ASSERT_TRUE(player.WaitForTurn());
  EXPECT_THAT(LoggedValues<int>("RetryGame", "score"), ElementsAre(32));
  // Classic was entered twice and restarted once, yet this is 2: coming back to a kept game starts
  // no new one.
  EXPECT_EQ(User().GameCount(), 2);
  EXPECT_EQ(User().NotBreakRoundCount(), 1);
  EXPECT_EQ(User().GameOverCount(), 0);

  LeaveForHome(player);
  player.StartClassic();
  EXPECT_EQ(player.Board(), PictureOf({}));
  EXPECT_EQ(player.Score(), 0);
  EXPECT_EQ(player.Text("comboStateText"), "combo");
}

}  // namespace
}  // namespace kelvadra

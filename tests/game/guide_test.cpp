/*
 * Plays the tutorial in a full game by dragging shapes into its prescribed gaps. The tests check
 * what follows it, a classic game or a level, and how the pointing hand behaves after a miss. The
 * guide's state lives in the user data, and each step needs time to settle before the next drag.
 */
#include "game/board_game.h"

namespace kelvadra {
namespace {

// A fatal assertion leaves just this function, so the caller goes on. The guide must still be open
// before each gap, which shows that it does not end before the last drag.
void PlayTutorial(BoardGame& game) {
  for (const Vec2i gap : Player::TUTORIAL_GAPS) {
    ASSERT_FALSE(User().GuideEnd());
    game.Advance(1.5s);
    game.Drag(1, gap);
  }
}

TEST(Guide, ThreeMovesWithoutPointsLeadIntoAClassicGame) {
  BoardGame game(BoardGame::FirstLaunch);
  EXPECT_FALSE(game.View().pause->IsRunning());
  PlayTutorial(game);

  EXPECT_TRUE(User().GuideEnd());
  EXPECT_EQ(game.Rules().GetGameState(), GameState::Running);
  EXPECT_EQ(game.Rules().Score(), 0);
  EXPECT_TRUE(game.Rules().CheckEmptyBoard());
  EXPECT_THAT(game.Rules().PutShapes(), testing::Each(testing::IsTrue()));
  EXPECT_TRUE(game.View().pause->IsRunning());
  EXPECT_FALSE(game.View().guideHandNode->IsActive());
}

TEST(Guide, AfterAMissTheHandPointsAtTheGapAgainAlsoOnATallScreen) {
  BoardGame game(BoardGame::FirstLaunch, {.screenSize = {1080, 2400}});
  const Node& hand = *game.View().guideHandNode;
  for (const Vec2i gap : {Vec2i{3, 4}, Vec2i{4, 5}}) {
    game.Advance(1.5s);
    game.PickUp(1);
    // The shape is held over a cell away from the gap, so the release is a miss. The hand hides
    // during the drag and is back within 5.5 s.
    game.HoldOver({0, 8});
    EXPECT_FALSE(hand.IsActive());
    game.Release();
    game.Advance(5.5s);
    EXPECT_TRUE(hand.IsActive());
    // The hand's goal is cell [4][4] in both rounds, though the shapes go to different gaps.
    // Comparing screen positions keeps the check valid on the taller screen.
    EXPECT_LT(Length(game.OnScreen(game.View().guideHandNode) -
                     game.OnScreen(game.Rules().GetGridMatrix()[4][4])),
              10);
    game.Drag(1, gap);
  }
}

TEST(Guide, ALevelThatBeganWithTheTutorialStartsProperly) {
  // The first entry is marked as done while the guide is still open, so the tutorial runs inside
  // the level. Afterwards the board holds the level's own cells, unlike the empty board of a
  // classic game.
  BoardGame game([] { User().SetFirstEnterGame(false); });
  game.StartLevel(1);
  PlayTutorial(game);
  game.Advance(3s);

  EXPECT_EQ(game.Rules().GetGameState(), GameState::Running);
  EXPECT_FALSE(game.Rules().CheckEmptyBoard());
  EXPECT_EQ(game.Rules().TargetInfoList(), EventActivityManager::Instance().GetTargets());
  EXPECT_FALSE(game.View().maxScoreText->IsRunning());
}

}  // namespace
}  // namespace kelvadra

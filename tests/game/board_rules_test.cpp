/*
 * Plays the board by pressing, dragging and letting frames pass, then checks cells, score, tray,
 * touch lock and effects. The fixture is itself a running classic game: a test arranges a board
 * and tray, drops a piece by its slot and cell, and advances the clock when a result arrives late.
 * Part of a combo's score is paid after a delay, so many checks depend on whether time has passed.
 * The last test builds a game for each screen size instead of using the fixture.
 */
#include "engine/reactive/timer.h"
#include "engine/render/draw_list.h"
#include "game/board_game.h"
#include "ui/ui_helper.h"

namespace kelvadra {
namespace {

// A row that one cell at (0, 0) completes, and a cell that keeps the board from emptying.
const BoardPicture OPEN_ROW{".22222222", "", "", "", "3"};

class BoardRules : public testing::Test, protected BoardGame {
 protected:
  // StartClassic waits out the opening flashes, so a test can drag at once without meeting the
  // touch lock.
  BoardRules() { StartClassic(); }

  // Scores 11 when no combo is running: 1 for the cell placed and 10 for the row. The second block
  // stays in the tray, so no new set is dealt.
  void ClearRow() {
    Arrange(OPEN_ROW, {Block(), Block()});
    Drag(0, {0, 0});
  }
  // Scores 1 and clears nothing, because (8, 8) is far from the open row.
  void Miss() {
    Arrange(OPEN_ROW, {Block(), Block()});
    Drag(0, {8, 8});
  }
  static float BarWidth() { return View().comboStateBar->GetNode().sizeDelta.x; }
};

TEST_F(BoardRules, EveryPieceLandsOnTheCellsOfItsShape) {
  for (const CatalogueShape& shape : shapeList) {
    SCOPED_TRACE(shape.Type());
    Arrange({}, {Block(), EventShapeData{{shape.Type(), GridType::Red}, {}}});
    BoardCells expected{};
    // The offsets count y against the rows, so a piece grows upwards from the cell it is dropped
    // on. With the drop at (1, 7), an offset of (2, 1) lands on column 3, row 6.
    for (const Vec2i offset : shape.Offsets()) expected[1 + offset.x][7 - offset.y] = GridType::Red;
    Drag(1, {1, 7});
    ASSERT_EQ(Rules().Cells(), expected);
  }
}

TEST_F(BoardRules, APieceThatDoesNotFitGoesBackToItsSlot) {
  const BoardPicture board{"..3", "..#"};
  Arrange(board, {Block(), Block(), Block(3, 1)});
  const Node& piece = Rules().PutShapes()[2]->GetNode();
  // Three reasons to refuse a piece three cells wide: from (0, 0) it meets the tile at (2, 0),
  // from (1, 1) the blocked cell at (2, 1), and from (7, 5) it runs past the right edge at column
  // 8.
  for (const Vec2i cell : {Vec2i{0, 0}, Vec2i{1, 1}, Vec2i{7, 5}}) {
    Drag(2, cell);
    Advance(0.1s);
    EXPECT_EQ(Rules().Cells(), CellsOf(board));
    EXPECT_EQ(piece.position, ConstDefine::SHAPE_POSITIONS[2]);
    EXPECT_EQ(piece.scale.x, Shape::TRAY_SCALE);
  }
}

TEST_F(BoardRules, AReleaseGoesByTheShadowThatTheLastFrameShowed) {
  Arrange({"2", "", "", "", "3"}, {Block(), Block()});
  PickUp(0);
  HoldOver({0, 0});
  // The cell under the piece empties between the frame that showed no shadow and the release.
  const Subscription freeing =
      Timer::NextFrame().Subscribe([] { Rules().GetGridMatrix()[0][0]->ResetData(); });
  Release();
  Advance(0.1s);
  // The cell was free at the moment of release, but the last frame had shown no shadow, so the
  // piece must not land. Only the tile in row 4 is left.
  EXPECT_EQ(Rules().Cells(), CellsOf({"", "", "", "", "3"}));
  EXPECT_EQ(Rules().PutShapes()[0]->GetNode().position, ConstDefine::SHAPE_POSITIONS[0]);
}

TEST_F(BoardRules, ACancelledPressPlacesNothing) {
  Arrange(OPEN_ROW, {Block()});
  PickUp(0);
  HoldOver({0, 0});
  const BlockGrid& neighbour = *Rules().GetGridMatrix()[1][0];
  // The held cell would complete row 0, so its neighbour glows. The glow proves that there was a
  // preview for the pause to take away.
  EXPECT_TRUE(neighbour.gridGlow->IsActive());
  Pause();
  Resume();
  Advance(0.1s);
  EXPECT_EQ(Rules().Cells(), CellsOf(OPEN_ROW));
  EXPECT_FALSE(neighbour.gridGlow->IsActive());
  EXPECT_EQ(Rules().PutShapes()[0]->GetNode().position, ConstDefine::SHAPE_POSITIONS[0]);
}

// The piece's own gem gives way to its colour, a gem on the board keeps its tile, and a column
// with a blocked cell is never full.
TEST_F(BoardRules, ALineAboutToBeCompletedLightsUpInThePieceColour) {
  EventShapeData piece = Block();
  piece.dimaondInfo = DiamondInfo{0, GridType::GreenGem};
  // The piece would fill the last gap of row 0, which ends in a red gem. It would also fill the
  // last gap of column 0, but that column ends in a blocked cell.
  Arrange({".2222222d", "2", "2", "2", "2", "2", "2", "2", "#"}, {piece});
  PickUp(0);
  HoldOver({0, 0});
  const auto cell = [](int x, int y) -> const BlockGrid& { return *Rules().GetGridMatrix()[x][y]; };
  for (const auto& [x, shown] :
       {std::pair{0, GridType::Orange}, {1, GridType::Orange}, {8, GridType::RedGem}}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(cell(x, 0).gridGlow->IsActive());
    EXPECT_TRUE(cell(x, 0).gridImage->GetNode().IsActive());
    EXPECT_EQ(cell(x, 0).gridImage->sprite, UIHelper::GetGridSprite(shown));
  }
  // The picture shows the piece's colour, while the cell still remembers the gem that the piece
  // carries.
  EXPECT_EQ(cell(0, 0).shadowType, GridType::GreenGem);
  EXPECT_FALSE(cell(0, 1).gridGlow->IsActive());
  Release();
}

TEST_F(BoardRules, ASingleCellIsPickedUpAnywhereInItsSlot) {
  Arrange({}, {Block(), Block(), Block()});
  // The point is given in the tray's own coordinates and not taken from the piece, so the catch
  // must go by the slot.
  Press(OnScreen(View().putShapeParent, {170, -140}));
  EXPECT_EQ(Rules().CatchShape(), Rules().PutShapes()[1]);
}

TEST_F(BoardRules, EachFullLineThroughThePieceIsClearedAndCountedOnce) {
  const struct {
    const char* name;
    BoardPicture before;
    EventShapeData piece;
    Vec2i at;
    // A tile is left over in each case, so the bonus for an emptied board stays out of the points.
    BoardPicture after;
    // The first number counts the cells placed, the second pays for lines: 10 for one, 20 for two
    // and 60 for three. A box of three by three counts as a line. Where a row and a column cross,
    // the shared cell is cleared once though both lines pay.
    int points;
  } cases[] = {
      {"one row, three cells", {"...222222", "3"}, Block(3, 1), {0, 0}, {"", "3"}, 3 + 10},
      {"two rows and a box",
       {".22222222", ".22222222", "2223"},
       Block(1, 2),
       {0, 1},
       {"", "", "...3"},
       2 + 60},
      {"a row across a column",
       {".22222222", "2", "2", "2", "2", "2", "2", "2", "23"},
       Block(),
       {0, 0},
       {"", "", "", "", "", "", "", "", ".3"},
       1 + 20},
      {"a blocked cell", {".2222222#"}, Block(), {0, 0}, {"12222222#"}, 1},
      {"a full row elsewhere",
       {"222222222"},
       Block(),
       {0, 5},
       {"222222222", "", "", "", "", "1"},
       1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Rules().SetScore(0);
    // The cases share one game, and a combo carried over from the case before would raise the
    // points.
    Rules().ResetCombo();
    Arrange(test.before, {test.piece, Block()});
    Drag(0, test.at);
    EXPECT_EQ(Rules().Cells(), CellsOf(test.after));
    EXPECT_EQ(Rules().Score(), test.points);
  }
}

TEST_F(BoardRules, AComboSurvivesTwoMissesAndPaysASecondLate) {
  ClearRow();
  Miss();
  Miss();
  ClearRow();
  // The second clear pays just its cell at first: 11 + 1 + 1 + 1 = 14. Its line points, doubled to
  // 20 by the combo, arrive later and make 34.
  EXPECT_EQ(Rules().Score(), 11 + 1 + 1 + 1);
  Advance(1.5s);
  EXPECT_EQ(View().scoreText->Text(), "34");
  EXPECT_EQ(View().comboStateText->Text(), "combo 1");
  EXPECT_EQ(BarWidth(), 397);

  Miss();
  Miss();
  Advance(0.5s);
  // Two misses leave 0.33 of the full bar: 397 * 0.33 = 131.01. The third miss empties it and ends
  // the combo.
  EXPECT_EQ(BarWidth(), 131.01f);
  EXPECT_TRUE(View().comboState1GlowBg->IsRunning());
  Miss();
  EXPECT_EQ(BarWidth(), 0);
  ClearRow();
  // The combo is gone, so this clear pays the plain 11 at once, on top of 3 for the three misses.
  EXPECT_EQ(Rules().Score(), 34 + 3 + 11);
}

TEST_F(BoardRules, WaitingComboPointsGoIntoASnapshotOnceAndNeverIntoTheNextGame) {
  ClearRow();
  ClearRow();
  SaveManager::Instance().SaveGame(false);
  // The live score is 11 + 1 = 12 with 20 still waiting, but the snapshot must hold all 32. If
  // taking it also paid the live game, the score would end at 52.
  EXPECT_EQ(SaveManager::Instance().GetNormalBoardData()->score, 32);
  Advance(2s);
  EXPECT_EQ(Rules().Score(), 32);

  // This clear leaves points waiting when the new game starts. They would be due within its first
  // seconds, so the score is checked after three.
  ClearRow();
  EventManager::Send(GameEvents::GameAgain{GameType::Normal});
  Advance(3s);
  EXPECT_EQ(Rules().Score(), 0);
  EXPECT_EQ(View().scoreText->Text(), "0");
}

TEST_F(BoardRules, AnEmptiedBoardPaysTheBonusAndStaysLockedThroughBothFlashes) {
  Arrange({".22222222"}, {Block(), Block()});
  Drag(0, {0, 0});
  // 1 for the cell, 10 for the row and 300 for the emptied board.
  EXPECT_EQ(Rules().Score(), 311);
  // The lock is checked in each frame, so that even one unlocked frame between the two flashes
  // fails the test.
  for (Seconds waited = 0s; waited < 2.5s; waited += FRAME) {
    ASSERT_TRUE(IsTouchLocked()) << waited.count();
    Frames();
  }
  Advance(0.3s);
  EXPECT_FALSE(IsTouchLocked());
}

TEST_F(BoardRules, ASetIsDealtOnlyOnceTheTrayIsEmpty) {
  Arrange({}, {Block(), Block(3, 1), Block(1, 3)});
  Drag(1, {0, 0});
  // With the middle piece gone the tray still holds the single cell and the column of three, and
  // its slot has not been refilled.
  EXPECT_EQ(Rules().GetRemainingBlockGrids(), "1,6");
  Drag(0, {8, 8});
  Drag(2, {4, 6});
  EXPECT_THAT(Rules().PutShapes(), testing::Each(testing::IsTrue()));
}

TEST_F(BoardRules, TheGameEndsWhenNothingFitsAndARevivePlaysOn) {
  // Each row, column and box has three gaps, and no two gaps touch along a line. Single cells fit,
  // three in a row do not, and the two drops below complete no line.
  const BoardPicture crowded{".22.22.22", "2.22.22.2", "22.22.22.", ".22.22.22", "2.22.22.2",
                             "22.22.22.", ".22.22.22", "2.22.22.2", "22.22.22."};
  Arrange(crowded, {Block(), Block(3, 1), Block()});
  Drag(0, {0, 0});
  // The other single cell still fits, so one piece without room does not end the game.
  EXPECT_EQ(Rules().GetGameState(), GameState::Running);
  Drag(2, {3, 3});
  EXPECT_EQ(Rules().GetGameState(), GameState::End);
  Press(OnScreen(Rules().PutShapes()[1]));
  EXPECT_FALSE(Rules().CatchShape());
  Release();

  const BoardCells before = Rules().Cells();
  Rules().GameRevive();
  EXPECT_EQ(Rules().GetGameState(), GameState::Running);
  // A revive goes back to Running without touching the board.
  EXPECT_EQ(Rules().Cells(), before);
}

TEST_F(BoardRules, ALevelWhoseFirstSetFindsNoRoomEndsAtOnce) {
  EnterLevel(1);
  // StartLevel would wait until the target banner had passed. The event is sent directly so that
  // the board can be filled while the banner is still open.
  EventManager::Send(GameEvents::AdvantureGameStart{});
  Arrange(BoardPicture(9, "222222222"), {});
  ASSERT_TRUE(IsOpen(WindowName::ADVANTURE_TARGET_BANNER_VIEW));
  EXPECT_FALSE(WaitForTurn());
  WaitFor(WindowName::GAME_FAILED_REVIVE_VIEW);
}

TEST_F(BoardRules, OnlyTheFirstRecordOfAGameFliesTheRibbon) {
  // The first clear reaches 11 and beats 5. The miss makes 12, which is a record again and is
  // stored, but must not show the ribbon a second time.
  User().SetMaxScore(5);
  ClearRow();
  EXPECT_TRUE(View().breakRecordTrail->IsActive());
  Advance(2s);
  Miss();
  EXPECT_FALSE(View().breakRecordTrail->IsActive());
  EXPECT_EQ(User().MaxScore(), 12);
}

TEST_F(BoardRules, AStillBoardLetsTheLoopRestAndSoDoesAHiddenOne) {
  ClearRow();
  ClearRow();
  Advance(4s);
  // A rest time other than zero means the loop may sleep. An effect left running would keep it at
  // zero.
  EXPECT_NE(loop.RestTime(), Seconds{});
  EXPECT_LE(host.LastDrawList().batches.size(), 16u);

  // Two misses after a combo start the glow, as the combo test shows. Leaving the board while it
  // runs checks that a hidden effect does not keep the loop awake.
  Miss();
  Miss();
  GoHome();
  Advance(3s);
  EXPECT_NE(loop.RestTime(), Seconds{});
}

// A piece that is picked up moves from the tray onto the board and keeps its place on the screen.
class BoardAndTray : public testing::TestWithParam<Vec2i> {};

TEST_P(BoardAndTray, ShareTheirXOriginAndScaleOnEveryScreen) {
  BoardGame game(BoardGame::SkipTutorial, {.screenSize = GetParam()});
  game.StartClassic();
  const Affine board = game.View().BoardTransform->ToWorld();
  const Affine tray = game.View().putShapeParent->ToWorld();
  // The y origins are not compared, since the tray and the board may lie at different heights.
  // Equal axes mean equal scale, so a lifted piece does not change size.
  EXPECT_NEAR(board.origin.x, tray.origin.x, 1e-4f);
  EXPECT_NEAR(Length(board.x - tray.x) + Length(board.y - tray.y), 0, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardAndTray,
                         testing::Values(Vec2i{1080, 1920}, Vec2i{1080, 1440}, Vec2i{1080, 2400},
                                         Vec2i{405, 720}));

}  // namespace
}  // namespace kelvadra

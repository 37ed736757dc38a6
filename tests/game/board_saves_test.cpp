/*
 * Checks what a saved board game keeps, when it is written and which records are refused. Tests
 * build a record from a picture of the board, and `Having` stores it just before a BoardGame
 * starts, so that the game finds it as if left by an earlier run. The game then resumes, plays on
 * and writes back on a pause, a quit or an explicit save, and `Stored` reads the result. Classic
 * games and levels have separate keys in one save file, so each must survive play in the other
 * mode. The tests of damaged records call CanResume directly and need no game.
 */
#include "engine/storage/save_store.h"
#include "game/board_game.h"
#include "puzzle/board_record_fields.h"

namespace kelvadra {
namespace {

constexpr std::string_view CLASSIC = SaveManager::SAVE_BOARD_GAME_KEY;
constexpr std::string_view ADVENTURE = SaveManager::SAVE_EVENT_BOARD_GAME_KEY;
const SaveSettings SAVE_FILE{"GameSaveSetting", {}};

GridDatas GridDatasOf(const BoardPicture& rows) {
  const BoardCells cells = CellsOf(rows);
  GridDatas datas;
  // Every entry carries its own coordinates besides its place in the array, and both have to be
  // filled in: an x of 9 is among the damages refused below.
  for (const Vec2i cell : ~GridMatrix()) {
    datas[cell.x][cell.y] = GridData{cell.x, cell.y, cells[cell.x][cell.y]};
  }
  return datas;
}

// A level under way with one tray slot already used. Three gems left make a game to play on, and
// none left make one that is already won. The gem sits at index 2, the last cell of the three-cell
// piece.
EventBoardData SavedLevel(int gemsLeft) {
  const EventShapeData gemPiece{Block(3, 1), DiamondInfo{2, GridType::RedGem}};
  return {.eventId = 1,
          .eventLevel = 2,
          .score = 40,
          .targets = {{GridType::RedGem, gemsLeft}},
          .willPutShapes = {std::nullopt, gemPiece},
          .gridDatas = GridDatasOf({"d#3"}),
          .generateShapeCount = 4};
}

// For a player who has left this record behind.
Action Having(std::string_view key, const auto& record) {
  // The record is captured by value because the action runs later, inside the BoardGame
  // constructor. It replaces the default preparation there, so it has to skip the tutorial itself.
  return [=] {
    BoardGame::SkipTutorial();
    Saves().Save(key, record, SAVE_FILE);
  };
}

template <class Record>
Record Stored(std::string_view key) {
  Record record;
  // A failed load marks the test as failed but does not stop it, and the caller then gets a
  // default record.
  EXPECT_TRUE(Saves().Load(key, record, SAVE_FILE));
  return record;
}

TEST(BoardSaves, AClassicGameResumesUnderLockAndIsWrittenBackAsItWas) {
  const NormalBoardData saved{.score = 120,
                              .combo = 3,
                              .notClearLinePutCount = 1,
                              .lastClearLine = true,
                              .willPutShapes = {std::nullopt, std::nullopt, Block(2, 2)},
                              .gridDatas = GridDatasOf({"12", ".7"})};
  BoardGame game(Having(CLASSIC, saved));
  EventManager::Send(GameEvents::NormalGameStart{});
  // The tray stays empty until the opening is over, so its filling marks the player's turn. The
  // limit of 200 frames keeps a game that deals nothing from hanging the test.
  for (int frame = 0; frame < 200 && game.Rules().IsTrayEmpty(); ++frame) {
    ASSERT_TRUE(game.IsTouchLocked());
    game.Frames();
  }
  EXPECT_EQ(game.Rules().Cells(), CellsOf({"12", ".7"}));
  EXPECT_EQ(game.View().scoreText->Text(), "120");
  // The text shows one less than the saved combo of 3.
  EXPECT_EQ(game.View().comboStateText->Text(), "combo 2");

  // The record that was loaded is cleared first, so that the one read back after the pause must
  // have been written from the live game.
  SaveManager::Instance().ClearLocalByMode(GameType::Normal, true);
  game.Pause();
  EXPECT_EQ(ToJson(Stored<NormalBoardData>(CLASSIC)), ToJson(saved));
  EXPECT_FALSE(Saves().KeyExists(ADVENTURE, SAVE_FILE));
}

TEST(BoardSaves, ALevelResumesWithItsGemsAndItsRecordIsACopy) {
  BoardGame game(Having(ADVENTURE, SavedLevel(3)));
  game.StartLevel(2);
  SaveManager::Instance().ClearLocalByMode(GameType::Adventure, true);
  SaveManager::Instance().SaveGame(false);
  // Changes the live target after the save. The record must still count three gems, which it would
  // not if it shared the game's data.
  game.Rules().UpdateTargetNum(GridType::RedGem);
  EXPECT_EQ(ToJson(*SaveManager::Instance().GetEventBoardData()), ToJson(SavedLevel(3)));

  game.Drag(1, {0, 1});
  // The piece lands as two plain tiles, with its gem on the third cell.
  EXPECT_EQ(game.Rules().Cells(), CellsOf({"d#3", "11d"}));
}

TEST(BoardSaves, AGameLeftForTheOtherModeIsWrittenToo) {
  BoardGame game;
  game.StartClassic();
  game.Arrange({"45"}, {Block()});
  game.GoHome();
  game.StartLevel(1);
  game.Quit();
  // The classic record must hold the board that GoHome saved, although a level was running when
  // the game quit.
  EXPECT_EQ(Stored<NormalBoardData>(CLASSIC).gridDatas, GridDatasOf({"45"}));
  EXPECT_TRUE(Stored<EventBoardData>(ADVENTURE).CanResume());
}

TEST(BoardSaves, AnEmptiedBoardIsSavedButAFreshOneIsNot) {
  BoardGame game;
  game.StartClassic();
  SaveManager::Instance().SaveGame(true);
  // A board on which nothing has been placed leaves no record, even when a save is asked for.
  EXPECT_FALSE(Saves().KeyExists(CLASSIC, SAVE_FILE));

  game.Arrange({".22222222"}, {Block(), Block()});
  game.Drag(0, {0, 0});
  game.Advance(3s);
  game.GoHome();
  game.StartClassic();
  // This board has no tiles either, but it has a score of 1 + 10 + 300 and a piece left in the
  // tray. Those would be lost if an empty board were taken for a fresh one.
  EXPECT_EQ(game.Rules().Score(), 311);
  EXPECT_EQ(game.Rules().GetRemainingBlockGrids(), "1");
}

TEST(BoardSaves, TheTutorialIsNeverSaved) {
  BoardGame game(BoardGame::FirstLaunch);
  SaveManager::Instance().SaveGame(true);
  EXPECT_FALSE(Saves().KeyExists(CLASSIC, SAVE_FILE));
}

TEST(BoardSaves, TheRecordOfAnotherLevelIsDropped) {
  BoardGame game(Having(ADVENTURE, SavedLevel(3)));
  game.EnterLevel(3);
  EXPECT_FALSE(SaveManager::Instance().IsGridsValid(GameType::Adventure));
  // Going back to level 2, which the record was made for, does not bring it back: entering level 3
  // has dropped it and not just hidden it.
  game.EnterLevel(2);
  EXPECT_FALSE(SaveManager::Instance().IsGridsValid(GameType::Adventure));
}

TEST(BoardSaves, ALevelSavedWithItsTargetsMetIsWonOnResuming) {
  BoardGame game(Having(ADVENTURE, SavedLevel(0)));
  game.StartLevel(2);
  // No piece was placed after resuming, so the win has to be noticed while the level is being
  // restored.
  EXPECT_EQ(game.Rules().GetGameState(), GameState::End);
  EXPECT_EQ(game.View().noSpaceLeftText->Text(), "Level complete!");
}

// No line is full, and no three cells in a line are empty.
BoardPicture Checkered() {
  BoardPicture rows;
  for (int y = 0; y < 9; ++y) rows.push_back(y % 2 ? ".1.1.1.1." : "1.1.1.1.1");
  return rows;
}

TEST(BoardSaves, AResumedGameWithNoMoveEnds) {
  // The one saved piece needs three free cells in a column, but free and filled cells alternate in
  // each column.
  BoardGame game(Having(CLASSIC, NormalBoardData{.willPutShapes = {Block(1, 3)},
                                                 .gridDatas = GridDatasOf(Checkered())}));
  game.StartClassic();
  EXPECT_EQ(game.Rules().GetGameState(), GameState::End);
  EXPECT_TRUE(game.View().noSpaceLeft->IsRunning());
}

TEST(BoardSaves, ARecordWithAnythingOutOfRangeIsNoSave) {
  const auto canResume = [](const Json& json) {
    EventBoardData record;
    // A record can be refused at either step, while it is read from JSON or when its values are
    // checked.
    return ReadJson(json, record) && record.CanResume();
  };
  const Json sound = ToJson(SavedLevel(3));
  // The undamaged record must pass, or the refusals below would prove nothing.
  ASSERT_TRUE(canResume(sound));

  // Each entry spoils one place in a fresh copy. The second score fits an int but exceeds the
  // limit. Emptying slot 1 leaves no piece at all, since slot 0 is already empty. A gem index of 3
  // is past the last cell of a piece of three, whose cells are 0 to 2.
  const std::pair<const char*, Json> damages[] = {
      {"/score", -1},
      {"/score", 2'000'000'000},
      {"/generateShapeCount", -1},
      {"/willPutShapes", Json::array({sound["willPutShapes"][1]})},
      {"/willPutShapes/1", nullptr},
      {"/willPutShapes/1/shapeType", 0},
      {"/willPutShapes/1/shapeType", 69},
      {"/willPutShapes/1/shapeColor", 8},
      {"/willPutShapes/1/dimaondInfo/diamondIndex", 3},
      {"/willPutShapes/1/dimaondInfo/diamondIndex", -1},
      {"/willPutShapes/1/dimaondInfo/diamondType", 7},
      {"/gridDatas", Json::array()},
      {"/gridDatas/8", Json::array()},
      {"/gridDatas/4/4/type", 14},
      {"/gridDatas/4/4/type", -2},
      {"/gridDatas/4/4/x", 9},
      {"/targets", Json::array()},
      {"/targets/0/type", 3},
      {"/targets/0/num", -1},
  };
  for (const auto& [place, value] : damages) {
    Json damaged = sound;
    damaged[Json::json_pointer(place)] = value;
    EXPECT_FALSE(canResume(damaged)) << place << " = " << value;
  }

  // Classic boards allow fewer kinds of tile than levels: "7" is accepted here and "8" is not.
  NormalBoardData classic{.willPutShapes = {Block()}, .gridDatas = GridDatasOf({"7"})};
  EXPECT_TRUE(classic.CanResume());
  classic.gridDatas = GridDatasOf({"8"});
  EXPECT_FALSE(classic.CanResume());
}

// A move clears every line that it fills, and only a level has blocked cells.
TEST(BoardSaves, ABoardThatNoGameLeavesIsNoSave) {
  const BoardPicture column(9, "3");
  // In order: a blocked cell, a full row, a full column, and a full box in columns 3 to 5.
  const BoardPicture classics[] = {
      {"....#"}, {"123456712"}, column, {"...111", "...222", "...333"}};
  for (const BoardPicture& rows : classics) {
    const NormalBoardData classic{.willPutShapes = {Block()}, .gridDatas = GridDatasOf(rows)};
    EXPECT_FALSE(classic.CanResume()) << rows.size() << ": " << rows[0];
    EXPECT_FALSE(classic.IsSound()) << rows.size() << ": " << rows[0];
  }
  // A blocked cell keeps a line from counting as full. The first row has no gap yet is accepted
  // because of its "#", the second has a tile there and is refused, and a column of blocked cells
  // alone is accepted.
  for (const auto& [rows, canResume] : {std::pair<BoardPicture, bool>{{"d#3111111"}, true},
                                        {{"d13111111"}, false},
                                        {{"#", "#", "#", "#", "#", "#", "#", "#", "#"}, true}}) {
    EventBoardData level = SavedLevel(3);
    level.gridDatas = GridDatasOf(rows);
    EXPECT_EQ(level.CanResume(), canResume) << rows[0];
  }
}

TEST(BoardSaves, AClassicBoardWithBlockedCellsStartsAfresh) {
  BoardPicture cross(9, "....#....");
  cross[4] = "#########";
  BoardGame game(Having(
      CLASSIC,
      NormalBoardData{.score = 30, .willPutShapes = {Block()}, .gridDatas = GridDatasOf(cross)}));
  game.StartClassic();
  EXPECT_EQ(game.Rules().Cells(), CellsOf({}));
  // The saved 30 points go along with the refused board, so nothing of the record is half used.
  EXPECT_EQ(game.Rules().Score(), 0);
}

// One in each band of boxes, so that no box is full.
BoardPicture ThreeRowsToFill() {
  BoardPicture rows(9);
  for (int y = 0; y < 9; y += 3) rows[y] = ".11111111";
  return rows;
}

// A saved game at the limits goes on, and what it saves can be read again.
TEST(BoardSaves, AGameSavedAtTheLimitsStaysWithinThem) {
  BoardGame game(Having(CLASSIC, NormalBoardData{.score = MAX_SCORE,
                                                 .combo = MAX_COUNT,
                                                 .lastClearLine = true,
                                                 .willPutShapes = {Block(), Block(), Block()},
                                                 .gridDatas = GridDatasOf(ThreeRowsToFill())}));
  game.StartClassic();
  for (int move = 0; move < 3; ++move) {
    // The drops go to (0, 0), (0, 3) and (0, 6), and each completes one row. The last one empties
    // the board as well, so its bonus also meets a score already at the limit.
    game.Drag(move, {0, 3 * move});
    // The wait lets late combo points arrive and the lock open before the next drag.
    game.Advance(3s);
  }
  EXPECT_EQ(game.Rules().Score(), MAX_SCORE);
  game.Pause();
  const NormalBoardData saved = Stored<NormalBoardData>(CLASSIC);
  // A score or combo one step past its limit would make the game's own record unreadable on the
  // next start.
  EXPECT_TRUE(saved.CanResume());
  EXPECT_EQ(saved.score, MAX_SCORE);
  EXPECT_EQ(saved.combo, MAX_COUNT);
}

}  // namespace
}  // namespace kelvadra

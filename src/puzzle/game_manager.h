#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/const_define.h"
#include "foundation/singleton.h"
#include "puzzle/board/block_grid.h"
#include "puzzle/board/score_computer.h"
#include "puzzle/board/shape.h"
#include "puzzle/generator/deal_types.h"

namespace Game::Scripts::Game::Core {
class BlockGenerator;
}

namespace OrvantelGame {

// The counters of one game.
struct SingleUseData {
  int reviveTimes = 0;
  bool breackRecord = false;
  int genShapeCount = 0;  // Sets dealt, in the adventure mode only.

  void Reset() { *this = {}; }
};

// The filled cells of a row, a column or a box. It has a fixed size because the preview scans lines
// at every frame.
struct LineCells {
  static_assert(ConstDefine::X_NUM == ConstDefine::Y_NUM &&
                    ConstDefine::BOX_SIDE * ConstDefine::BOX_SIDE == ConstDefine::X_NUM,
                "a full line is as long as every other line");
  std::array<BlockGrid*, ConstDefine::X_NUM> cells{};
  std::size_t count = 0;

  bool IsFull() const { return count == cells.size(); }
};

using BlockGrids = ConstDefine::ByColumn<Handle<BlockGrid>>;                // Indexed [x][y].
using TraySlots = std::array<Handle<Shape>, ConstDefine::PUT_SHAPE_COUNT>;  // Null for a used slot.

// The game being played: its board, pieces, score and targets, its rules and its life.
class GameManager final : public Singleton<GameManager> {
 public:
  int guideStep = 0;
  Handle<Node> lastPlayingTouchVFX;

  ~GameManager() override;

  GameState GetGameState() const { return mGameState; }
  void SetGameState(GameState state) { mGameState = state; }
  GameType GetGameType() const { return mGameType; }
  void SetGameType(GameType type) { mGameType = type; }
  bool IsAdventure() const { return mGameType == GameType::Adventure; }
  int Score() const { return mScore; }
  void SetScore(int score) { mScore = score; }

  // The seconds spent in running games since the launch.
  float GameTime() const { return mGameTime; }
  void SetGameTime(float seconds) { mGameTime = seconds; }

  SingleUseData& GetSingleUseData() { return mSingleUseData; }
  const BlockGrids& GetGridMatrix() const { return mGridMatrix; }
  const std::vector<Handle<BlockGrid>>& WillPutGrids() const { return mWillPutGrids; }
  TraySlots& PutShapes() { return mPutShapes; }
  const Handle<Shape>& CatchShape() const { return mCatchShape; }
  void SetCatchShape(Handle<Shape> shape) { mCatchShape = std::move(shape); }
  std::vector<TargetInfo>& TargetInfoList() { return mTargetInfoList; }
  Node& PutShapesRectTransform() const { return *mPutShapesRectTransform; }
  Node& BoardRectTransform() const { return *mBoardRectTransform; }

  // The life of a game, in game_flow.cpp. Games are started through GameEvents.
  void Init() override;
  void Reset();
  void FillHasLoadedGame();
  void GameRevive();

  // The board screen's objects and the tray, in game_manager.cpp.
  void InitGrids(std::span<const Handle<BlockGrid>> grids);
  void InitParentTransform(NodeRef board, NodeRef putShapes, NodeRef good, NodeRef combo);
  void InitVFXPutTrans(std::vector<Handle<Node>> columns, std::vector<Handle<Node>> rows,
                       std::vector<Handle<Node>> boxes);
  BoardCells Cells() const;
  bool IsTrayEmpty() const;
  void Clear3PutShapes();
  std::vector<ShapeContent> GenerateNormal3Shapes();
  std::vector<ShapeContent> GenerateEvent3Shapes();
  std::vector<ShapeContent> GenerateRevive3Shapes();
  static std::vector<GridType> Generate3ShapeColors();

  // The shape types still in the tray, such as "12,3".
  std::string GetRemainingBlockGrids() const;

  // The adventure's targets, in game_targets.cpp.
  void InitTargets(std::vector<TargetInfo> targets);
  void InitAdventureMatrixGrid();
  void UpdateTargetNum(GridType gem);
  int GetTargetNum(GridType gem) const;
  bool AreTargetsMet() const;
  void CheckDiamondTargetComplete();
  int CalEventTargetPercent() const;

  // Ends a won level, once: the overlay now, and the level-complete window a second later.
  void CompleteLevelIfWon();

  // The preview and the board's tests, in board_rules.cpp.
  void CheckShapeAttachBoard();
  void ShowGridShadowByLeftBottom(Vec2i leftBottom);
  void CheckAndHilightWillClearLines(Vec2i leftBottom);
  void HideAllGridShadow();
  void ClearWillPutGrids() { mWillPutGrids.clear(); }
  GridType GetGridType(const BlockGrid& grid, const Shape& shape) const;
  std::optional<LineCells> FullXLine(int y, bool includeShadow) const;
  std::optional<LineCells> FullYLine(int x, bool includeShadow) const;
  std::pair<std::optional<LineCells>, int> FullSquare(int x, int y, bool includeShadow) const;
  bool CheckEmptyBoard() const;
  bool ShapeCanPutOnEmptyGrid(std::span<const Vec2i> offsets) const;
  std::vector<Handle<BlockGrid>> GetEmptyGrid() const;

  // Ends the game when no offered piece fits.
  bool CheckShapesCanPutOnBoard();

  // What follows a drop, in move_resolution.cpp.
  void CheckClearLineAfterPutShape(const Shape& shape);

  // A combo's points wait for its badge. This adds those that are still waiting.
  void CreditPendingPoints();
  int PendingPoints() const { return mPendingPoints; }

  bool IsLastClearLine() const { return mScoreComputer.IsLastClearLines(); }
  int GetNotClearLinePutCount() const { return mScoreComputer.NotClearLinePutCount(); }
  int GetCombo() const { return GetNotClearLinePutCount() > 0 ? 0 : GetDirectCombo(); }
  int GetDirectCombo() const { return mScoreComputer.CurCombo(); }
  int GetOriginalCombo() const { return mScoreComputer.GetOriginalCombo(); }
  void ResetCombo() { mScoreComputer.SetCurCombo(0); }

 private:
  friend Singleton;

  // What the feedback of a move needs to know, some of it a second later.
  struct Move {
    int clearLines = 0;
    int clearScore = 0;
    Vec2 pos{};
    GridType color = GridType::None;
    bool isEmptyBoard = false;
  };

  static constexpr Vec2i NO_CELL{-1, -1};

  GameManager();

  void ClearGame();
  void StartGame(GameType gameType, std::string_view placement, Action afterStep);
  void GameAgain(GameType gameType);
  void StartNormalGame(bool regame);
  void StartAdvantureGame(bool regame);
  void FillMatrixData(const GridDatas& gridDatas);

  BlockGrid* EmptyCellAt(Vec2i leftBottom, Vec2i offset) const;
  LineCells ScanCells(Vec2i first, Vec2i size, bool includeShadow) const;

  int ClearFullLines(const Shape& shape);
  void ScoreMove(const Shape& shape, int clearLines);
  void PlayCombo(const Move& move, int comboCount, int points);
  int TakePendingPoints();

  // The effects, in move_effects.cpp.
  void PlayClearLineParticle(std::span<const ClearInfo> rows, std::span<const ClearInfo> columns,
                             std::span<const ClearInfo> boxes) const;
  void PlayClearLabels(const Move& move) const;
  void PlayScoreAnim(int clearLines, Vec2 pos, int score, bool isEmptyBoard) const;
  void PlayGreetWord(int clearLines, Vec2 pos, GridType color, bool isEmptyBoard) const;
  void PlayEmptyBoardAnim(int emptyBoardScore) const;

  SingleUseData mSingleUseData;
  ScoreComputer mScoreComputer;
  std::unique_ptr<BlockGenerator> mGenerator;
  BlockGrids mGridMatrix;
  std::vector<Handle<BlockGrid>> mWillPutGrids;
  Vec2i mLastPutShapeLeftBottomPos = NO_CELL;
  TraySlots mPutShapes;
  GameState mGameState = GameState::None;
  int mScore = 0;
  float mGameTime = 0;
  GameType mGameType = GameType::None;
  Handle<Node> mPutShapesRectTransform, mBoardRectTransform, mGoodRectTransform,
      mComboRectTransform;
  Handle<Shape> mCatchShape;
  std::vector<Handle<Node>> mVfxXPutTrans, mVfxYPutTrans, mVfxSquarePutTrans;
  std::vector<TargetInfo> mTargetInfoList;
  int mTargetTotalCount = 1;

  // The number changes whenever the waiting points are taken, which voids the badges' claims.
  int mPendingPoints = 0;
  int mPendingBatch = 0;
};

}  // namespace OrvantelGame

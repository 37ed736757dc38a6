/*
 * Links the game to its board screen and feeds the piece generator. The screen hands over its
 * cells and nodes through the Init methods. Each deal gives the generator a fresh copy of the cell
 * types, not the live cells, and returns the new pieces to the caller without putting them in the
 * tray.
 */
#include "puzzle/game_manager.h"

#include <ranges>

#include <fmt/format.h>

#include "config/table_manager.h"
#include "foundation/random_picks.h"
#include "frame/game_facade.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/generator/block_generator.h"

namespace OrvantelGame {

GameManager::GameManager()
    : mScoreComputer([] { Notify(NotiName::UPDATE_COMBO_STATE); }),
      mGenerator(std::make_unique<BlockGenerator>()) {
  mWillPutGrids.reserve(LineCells().cells.size());
}

// Defined here because the header merely declares BlockGenerator, and the unique_ptr needs the
// full type to delete it.
GameManager::~GameManager() = default;

void GameManager::InitGrids(std::span<const Handle<BlockGrid>> grids) {
  // Each cell is filed under its own coordinates, so the order of the span doesn't matter, and
  // at() rejects a coordinate outside the board.
  for (const Handle<BlockGrid>& grid : grids) mGridMatrix.at(grid->x).at(grid->y) = grid;
}

void GameManager::InitParentTransform(NodeRef board, NodeRef putShapes, NodeRef good,
                                      NodeRef combo) {
  mBoardRectTransform = *board;
  mPutShapesRectTransform = *putShapes;
  mGoodRectTransform = *good;
  mComboRectTransform = *combo;
}

void GameManager::InitVFXPutTrans(std::vector<Handle<Node>> columns, std::vector<Handle<Node>> rows,
                                  std::vector<Handle<Node>> boxes) {
  // X holds the columns here, whereas FullXLine scans a row.
  mVfxXPutTrans = std::move(columns);
  mVfxYPutTrans = std::move(rows);
  mVfxSquarePutTrans = std::move(boxes);
}

// Until the board screen has been created there are no cells, and the board reads as empty.
BoardCells GameManager::Cells() const {
  BoardCells cells{};
  for (const Handle<BlockGrid>& grid : mGridMatrix | std::views::join) {
    if (grid) cells[grid->x][grid->y] = grid->type;
  }
  return cells;
}

bool GameManager::IsTrayEmpty() const { return mPutShapes == TraySlots{}; }

void GameManager::Clear3PutShapes() {
  // The slots are emptied before the first Recycle, so code that runs during recycling sees an
  // empty tray.
  for (const Handle<Shape>& shape : std::exchange(mPutShapes, {})) {
    if (shape) shape->Recycle();
  }
}

std::vector<ShapeContent> GameManager::GenerateNormal3Shapes() {
  const NormalDealState player{.score = mScore,
                               .maxScore = User().MaxScore(),
                               .lastMaxScore = User().LastMaxScore(),
                               .controlType = User().DynamicControlTypeNormal()};
  return mGenerator->GenNewBlocksInNormalGame(Cells(), player, *TableManager::Current());
}

std::vector<ShapeContent> GameManager::GenerateEvent3Shapes() {
  const AdventureDealState player{
      .eventLevelID = EventActivityManager::Instance().CombineEventLevelId(),
      .targetPercent = CalEventTargetPercent(),
      .controlType = User().DynamicControlTypeEvent(),
      .targets = mTargetInfoList};
  return mGenerator->GenNewBlocksInAdventureGame(Cells(), player, *TableManager::Current());
}

std::vector<ShapeContent> GameManager::GenerateRevive3Shapes() {
  return mGenerator->GenNewBlocksInRevive(Cells());
}

std::vector<GridType> GameManager::Generate3ShapeColors() {
  std::vector left(ConstDefine::GEN_SHAPE_COLORS.begin(), ConstDefine::GEN_SHAPE_COLORS.end());
  std::vector<GridType> colors;
  for (int slot = 0; slot < ConstDefine::PUT_SHAPE_COUNT; ++slot) {
    // Removing each drawn colour keeps the three different: after B is drawn from A, B, C, D, the
    // next draw is from A, C, D. The list therefore needs at least as many distinct colours as
    // there are slots.
    std::erase(left, colors.emplace_back(GetRandom(left)));
  }
  return colors;
}

std::string GameManager::GetRemainingBlockGrids() const {
  std::vector<int> types;
  // Slot positions are lost: 12, used, 3 gives "12,3". An empty tray gives an empty string.
  for (const Handle<Shape>& shape : mPutShapes) {
    if (shape) types.push_back(shape->shapeType);
  }
  return fmt::format("{}", fmt::join(types, ","));
}

}  // namespace OrvantelGame

/*
 * Turns the dragged piece's position into board cells, previews a drop there, and answers
 * questions about full lines and free room. CheckShapeAttachBoard starts the preview: it finds the
 * piece's corner cell and wipes the old shadows before new ones are laid. A preview is all or
 * nothing, since one blocked cell empties the collected list. Line scans read the live cells,
 * counting either filled ones alone or shadowed ones too, so shadows must be shown before the
 * preview looks for lines to recolour. The preview and the game-over test both rely on
 * EmptyCellAt, which keeps them in agreement.
 */
#include <algorithm>
#include <ranges>

#include "puzzle/game_manager.h"

namespace OrvantelGame {
namespace {

using ConstDefine::BOX_SIDE;
using ConstDefine::X_NUM;
using ConstDefine::Y_NUM;

// A piece is taken to lie a little higher than it is drawn.
constexpr float NUDGE_UP = 7;

bool IsOnBoard(Vec2i cell) {
  return cell.x >= 0 && cell.x < X_NUM && cell.y >= 0 && cell.y < Y_NUM;
}

// The first interval that holds the value, whichever way round its ends are given, or -1.
int IntervalOf(float value, std::span<const Vec2> bounds) {
  // Both ends count as inside, so a value on an edge shared by two intervals goes to the one
  // listed first. The -1 for no match later fails IsOnBoard, which is how a piece beside the board
  // gets no preview.
  const auto found = std::ranges::find_if(bounds, [value](Vec2 ends) {
    return std::min(ends.x, ends.y) <= value && value <= std::max(ends.x, ends.y);
  });
  return found == bounds.end() ? -1 : static_cast<int>(found - bounds.begin());
}

}  // namespace

void GameManager::CheckShapeAttachBoard() {
  if (!mCatchShape) return;
  const Vec2 pitch{ConstDefine::X_WID, ConstDefine::Y_HGT};
  // The node's position is taken as the piece's middle, so the centre of its corner cell lies half
  // of (size - 1) pitches away: one pitch for a width of 3, half a pitch for 2, none for 1.
  const Vec2 corner = mCatchShape->GetNode().position -
                      pitch * Vec2(mCatchShape->shapeVector - 1) / 2.f + Vec2{0, NUDGE_UP};
  const Vec2i leftBottom{IntervalOf(corner.x, ConstDefine::GRID_X_BOUNDS),
                         IntervalOf(corner.y, ConstDefine::GRID_Y_BOUNDS)};
  HideAllGridShadow();
  ClearWillPutGrids();
  if (!IsOnBoard(leftBottom)) return;
  // Set before the shadows are shown, because GetGridType reads it to find the gem's cell. A piece
  // off the board leaves the previous value in place.
  mLastPutShapeLeftBottomPos = leftBottom;
  ShowGridShadowByLeftBottom(leftBottom);
}

void GameManager::ShowGridShadowByLeftBottom(Vec2i leftBottom) {
  for (const Vec2i offset : mCatchShape->validGridVectors) {
    BlockGrid* grid = EmptyCellAt(leftBottom, offset);
    if (!grid) return ClearWillPutGrids();
    mWillPutGrids.emplace_back(grid);
  }
  for (const Handle<BlockGrid>& grid : mWillPutGrids) {
    grid->ShowShadow(GetGridType(*grid, *mCatchShape));
  }
  CheckAndHilightWillClearLines(leftBottom);
}

void GameManager::CheckAndHilightWillClearLines(Vec2i leftBottom) {
  for (const Vec2i offset : mCatchShape->validGridVectors) {
    const auto [x, y] = std::pair(leftBottom.x + offset.x, leftBottom.y - offset.y);
    for (const auto& line :
         {FullXLine(y, true), FullYLine(x, true), FullSquare(x, y, true).first}) {
      if (!line || !line->IsFull()) continue;
      for (BlockGrid* grid : line->cells) grid->OnlyChangeGridColor(mCatchShape->ShapeColor());
    }
  }
}

void GameManager::HideAllGridShadow() {
  for (const Handle<BlockGrid>& grid : mGridMatrix | std::views::join) grid->HideShadow();
}

GridType GameManager::GetGridType(const BlockGrid& grid, const Shape& shape) const {
  const std::optional<DiamondInfo>& gem = shape.diamondInfo;
  const Vec2i leftBottom = mLastPutShapeLeftBottomPos;
  if (!gem || gem->diamondIndex < 0 || leftBottom == NO_CELL) return shape.ShapeColor();
  // Reverses the mapping in EmptyCellAt, where y is subtracted: with the corner at (2, 5), offset
  // (1, 1) is cell (3, 4), and that cell leads back to (1, 1).
  const Vec2i offset{grid.x - leftBottom.x, leftBottom.y - grid.y};
  return offset == shape.validGridVectors[gem->diamondIndex] ? gem->diamondType
                                                             : shape.ShapeColor();
}

std::optional<LineCells> GameManager::FullXLine(int y, bool includeShadow) const {
  if (!IsOnBoard({0, y})) return std::nullopt;
  return ScanCells({0, y}, {X_NUM, 1}, includeShadow);
}

std::optional<LineCells> GameManager::FullYLine(int x, bool includeShadow) const {
  if (!IsOnBoard({x, 0})) return std::nullopt;
  return ScanCells({x, 0}, {1, Y_NUM}, includeShadow);
}

std::pair<std::optional<LineCells>, int> GameManager::FullSquare(int x, int y,
                                                                 bool includeShadow) const {
  if (!IsOnBoard({x, y})) return {std::nullopt, -1};
  // Integer division finds the box: with a box side of 3, cell (7, 4) gives (2, 1) and then the
  // corner (6, 3).
  const Vec2i corner = Vec2i{x, y} / BOX_SIDE * BOX_SIDE;
  return {ScanCells(corner, {BOX_SIDE, BOX_SIDE}, includeShadow), ConstDefine::BoxOf(x, y)};
}

LineCells GameManager::ScanCells(Vec2i first, Vec2i size, bool includeShadow) const {
  LineCells line;
  for (int y = first.y; y < first.y + size.y; ++y) {
    for (int x = first.x; x < first.x + size.x; ++x) {
      BlockGrid& grid = *mGridMatrix[x][y];
      if (grid.IsOccupied() || (includeShadow && grid.shadowType != GridType::Empty)) {
        // Hits are packed from the front. The array can't overflow, because rows, columns and
        // boxes have the same number of cells.
        line.cells[line.count++] = &grid;
      }
    }
  }
  return line;
}

bool GameManager::CheckEmptyBoard() const { return Cells() == BoardCells{}; }

bool GameManager::CheckShapesCanPutOnBoard() {
  // Used slots are skipped, so a tray with nothing left fits nowhere and ends the game too.
  const bool fits = std::ranges::any_of(mPutShapes, [this](const Handle<Shape>& shape) {
    return shape && ShapeCanPutOnEmptyGrid(shape->validGridVectors);
  });
  if (!fits) mGameState = GameState::End;
  return fits;
}

bool GameManager::ShapeCanPutOnEmptyGrid(std::span<const Vec2i> offsets) const {
  return std::ranges::any_of(mGridMatrix | std::views::join, [&](const Handle<BlockGrid>& grid) {
    return std::ranges::all_of(offsets, [&](Vec2i offset) {
      return EmptyCellAt({grid->x, grid->y}, offset) != nullptr;
    });
  });
}

std::vector<Handle<BlockGrid>> GameManager::GetEmptyGrid() const {
  std::vector<Handle<BlockGrid>> empty;
  std::ranges::copy_if(mGridMatrix | std::views::join, std::back_inserter(empty),
                       [](const Handle<BlockGrid>& grid) { return grid->IsEmpty(); });
  return empty;
}

BlockGrid* GameManager::EmptyCellAt(Vec2i leftBottom, Vec2i offset) const {
  const Vec2i cell{leftBottom.x + offset.x, leftBottom.y - offset.y};
  BlockGrid* grid = IsOnBoard(cell) ? mGridMatrix[cell.x][cell.y].Get() : nullptr;
  return grid && grid->IsEmpty() ? grid : nullptr;
}

}  // namespace OrvantelGame

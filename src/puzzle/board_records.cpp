/*
 * Copies the live board and tray into records and decides whether a record can be trusted to
 * continue a game. A record is sound in two states: a game that can resume, or the blank that
 * Clear leaves. HoldsGame and HoldsNothing test these for both kinds of board, and each kind adds
 * its own range of cell types and its own extra fields.
 */
#include "puzzle/board_records.h"

#include <algorithm>
#include <ranges>

#include "puzzle/adventure/targets.h"
#include "puzzle/board_record_fields.h"
#include "puzzle/generator/shape_catalogue.h"

namespace OrvantelGame {
namespace {

bool IsSound(const ShapeData& shape) {
  return IsShapeType(shape.shapeType) && IsColor(shape.shapeColor);
}

bool IsSound(const EventShapeData& shape) {
  const std::optional<DiamondInfo>& gem = shape.dimaondInfo;
  // The conversion picks the overload above, as passing the shape itself would call this one
  // without end. It also comes first because the cell count below is looked up by the shape type.
  if (!IsSound(ShapeData(shape))) return false;
  // A piece of four cells takes gem indices 0 to 3.
  return !gem || (IsGem(gem->diamondType) && gem->diamondIndex >= 0 &&
                  gem->diamondIndex < ShapeOfType(shape.shapeType).cellCount);
}

// Every cell must be there, in its place: an array of another size reads as missing cells. Only an
// adventure level has blocked cells.
bool AreCellsSound(const GridDatas& cells, GridType lowest, GridType highest) {
  for (int x = 0; x < ConstDefine::X_NUM; ++x) {
    for (int y = 0; y < ConstDefine::Y_NUM; ++y) {
      const std::optional<GridData>& cell = cells[x][y];
      if (!cell || cell->x != x || cell->y != y) return false;
      // The comparison relies on the order of the GridType values.
      if (cell->type < lowest || cell->type > highest) return false;
    }
  }
  return true;
}

// A move clears every line that it fills, so no board between moves has a full one.
bool HasFullLine(const GridDatas& cells) {
  // Tests a rectangle of cells, given its lowest corner and its size. It reads the cells without
  // looking for missing ones, so AreCellsSound must have passed first.
  const auto isFull = [&](Vec2i first, Vec2i size) {
    for (int x = first.x; x < first.x + size.x; ++x) {
      for (int y = first.y; y < first.y + size.y; ++y) {
        if (cells[x][y]->type == GridType::Empty || cells[x][y]->type == GridType::None) {
          return false;
        }
      }
    }
    return true;
  };
  for (int i = 0; i < ConstDefine::X_NUM; ++i) {
    // One index serves a row, a column and a box. For i = 5 the box starts at x = 3 * 2 = 6 and y
    // = 3 * 1 = 3.
    if (isFull({0, i}, {9, 1}) || isFull({i, 0}, {1, 9}) ||
        isFull({3 * (i % 3), 3 * (i / 3)}, {3, 3})) {
      return true;
    }
  }
  return false;
}

// A board that has just been emptied is told from a fresh one by its score.
bool HoldsGame(const auto& record, GridType lowestCell, GridType highestCell) {
  const auto isOffered = [](const auto& slot) { return slot.has_value(); };
  const auto isSlotSound = [](const auto& slot) { return !slot || IsSound(*slot); };
  const auto isTaken = [](const auto& cell) { return cell->type != GridType::Empty; };
  // The order of these tests matters, because the last two read every cell and need AreCellsSound
  // to have found them all. A blocked cell counts as taken, so an adventure level that has one can
  // resume with a score of 0.
  return IsInRange(record) && std::ranges::any_of(record.willPutShapes, isOffered) &&
         std::ranges::all_of(record.willPutShapes, isSlotSound) &&
         AreCellsSound(record.gridDatas, lowestCell, highestCell) &&
         !HasFullLine(record.gridDatas) &&
         (record.score > 0 || std::ranges::any_of(record.gridDatas | std::views::join, isTaken));
}

// What Clear leaves: no cell, no piece and no score.
bool HoldsNothing(const auto& record) {
  const auto isPresent = [](const auto& entry) { return entry.has_value(); };
  // A present cell of type Empty is not the same as no cell. A full board of Empty cells with no
  // score is therefore neither a game nor a blank.
  return record.score == 0 && std::ranges::none_of(record.willPutShapes, isPresent) &&
         std::ranges::none_of(record.gridDatas | std::views::join, isPresent);
}

GridDatas CopyOf(const BlockGrids& grids) {
  GridDatas cells;
  for (const Handle<BlockGrid>& grid : grids | std::views::join) {
    // Each cell is stored by its own coordinates, not by its place in the loop, so the grids must
    // already have valid ones.
    cells[grid->x][grid->y] = GridData{grid->x, grid->y, grid->type};
  }
  return cells;
}

template <class Datas>
Datas CopyOf(const TraySlots& shapes) {
  Datas slots;
  for (const Handle<Shape>& shape : shapes) {
    // An empty slot stays without a value, which the checks accept as long as another slot holds a
    // piece.
    if (!shape) continue;
    // For a normal board the slot keeps only the type and colour, and the gem is cut off in the
    // assignment.
    slots[shape->index] =
        EventShapeData{{shape->shapeType, shape->ShapeColor()}, shape->diamondInfo};
  }
  return slots;
}

}  // namespace

void NormalBoardData::CopyWillPutShapes(const TraySlots& shapes) {
  willPutShapes = CopyOf<ShapeDatas>(shapes);
}

void NormalBoardData::CopyGridMatrix(const BlockGrids& grids) { gridDatas = CopyOf(grids); }

// The miss count and the last-clear flag outlive the game, and everything else returns to its
// default.
void NormalBoardData::Clear() {
  *this = {.notClearLinePutCount = notClearLinePutCount, .lastClearLine = lastClearLine};
}

bool NormalBoardData::CanResume() const {
  return HoldsGame(*this, GridType::Empty, GridType::Green);
}

bool NormalBoardData::IsSound() const {
  // The miss count may be other than 0 in a blank record because Clear keeps it, so it only has to
  // be in range.
  return CanResume() || (combo == 0 && IsInRange(*this) && HoldsNothing(*this));
}

void EventBoardData::CopyWillPutShapes(const TraySlots& shapes) {
  willPutShapes = CopyOf<EventShapeDatas>(shapes);
}

void EventBoardData::CopyGridMatrix(const BlockGrids& grids) { gridDatas = CopyOf(grids); }

void EventBoardData::CopyTargets() { targets = GameManager::Instance().TargetInfoList(); }

void EventBoardData::Clear() { *this = {.eventId = -1, .eventLevel = -1}; }

bool EventBoardData::CanResume() const {
  return AreTargetsWellFormed(targets) && HoldsGame(*this, GridType::None, GridType::RedGem);
}

bool EventBoardData::IsSound() const {
  // No range check is needed here, since both numbers that have a range must be exactly 0.
  return CanResume() || (targets.empty() && generateShapeCount == 0 && HoldsNothing(*this));
}

}  // namespace OrvantelGame

/*
 * Judges catalogue shapes by how well they fit the holes and clear the lines of a board.
 * Cal304ShapeStatus builds a status list: a shape that fills a hole exactly ends the work at once,
 * otherwise fits from bands of rows and columns are merged into it. FindBest304Shape then picks
 * among the candidates of such a list. Gen109Block304ShapeList stands apart and fills a member
 * list with the shapes that fit into small holes.
 */
#include <algorithm>
#include <functional>
#include <tuple>

#include "foundation/log_manager.h"
#include "foundation/random_picks.h"
#include "puzzle/generator/block_generator.h"
#include "puzzle/generator/regions.h"

namespace Game::Scripts::Game::Core {
namespace {

constexpr int LARGEST_SMALL_HOLE = 6;
constexpr int THICKEST_BAND = 4;

// The usable shape that has the very cells of a hole, trying the largest holes first.
std::optional<PutInShape304ResultClass> FindExactFill(GridMatrix matrix) {
  std::vector<Region> regions = FindRegions(~matrix);
  // The descending order lets the loop below stop at the first hole of one cell, and holes of
  // equal size keep the order in which they were found.
  std::ranges::stable_sort(regions, std::greater(), &Region::size);
  for (const Region& region : regions) {
    if (region.size < 2) break;
    for (const CatalogueShape& shape : shapeList) {
      // A shape with a shapePower of zero is passed over, whichever weights the deal itself uses.
      // The hole is moved back to the origin before the comparison, so its place on the board does
      // not matter and its min becomes the put position.
      if (shape.cellCount == region.size && shapePower[shape.index] > 0 &&
          shape.cells == region.cells.MovedBack(region.min)) {
        return PutInShape304ResultClass{shape.index, region.min};
      }
    }
  }
  return std::nullopt;
}

// An exact fill beats everything. Then more lines win, by a piece of three cells or more if there
// is one; where nothing completes a line, the larger piece wins.
std::tuple<bool, int, int> Merit(const ShapeStatus& status, int cellCount) {
  if (status.CanClearBoard) return {true, 0, 0};
  // A two-cell piece that clears two lines gives {false, 2, 0} and beats a five-cell piece that
  // clears one, {false, 1, 1}. Without a clear, {false, 0, 5} beats {false, 0, 4}.
  return {false, status.MaxClearCount, status.MaxClearCount > 0 ? cellCount >= 3 : cellCount};
}

}  // namespace

void BlockGenerator::Gen109Block304ShapeList(GridMatrix matrix) {
  gen109FillEmptyList.clear();
  for (const Region& region : FindRegions(~matrix)) {
    if (region.size > LARGEST_SMALL_HOLE) continue;
    for (const CatalogueShape& shape : shapeList) {
      // A shape may fit several small holes, so the count keeps its index from being listed twice.
      if (!region.FittingPositionsOf(shape, matrix).IsEmpty() &&
          std::ranges::count(gen109FillEmptyList, shape.index) == 0) {
        gen109FillEmptyList.push_back(shape.index);
      }
    }
  }
}

StatusList BlockGenerator::Cal304ShapeStatus(GridMatrix matrix) {
  StatusList list;
  if (const auto fill = FindExactFill(matrix)) {
    LogManager::LogWarning("Shape type ", fill->ShapeIndex + 1, " fills a hole exactly");
    list[fill->ShapeIndex] = {true, true, 0, true, true, fill->PutPos, 1, true};
    return list;
  }

  const auto merge = [&](bool rows, int thickness, const std::vector<int>& starts) {
    for (const int start : starts) {
      Refresh304ShapeStatusList(list, Cal304ShapeStatusPartMatrix(matrix, rows, start, thickness));
    }
  };
  // Thick bands go first because a merge replaces an entry only for a higher clear count. A fit
  // found in a band of four rows therefore survives a later single-row fit that clears as many
  // lines.
  for (int thickness = THICKEST_BAND; thickness > 1; --thickness) {
    merge(true, thickness, Find304Row(matrix, thickness));
    merge(false, thickness, Find304Column(matrix, thickness));
  }
  merge(true, 1, Find304Row1(matrix));
  merge(false, 1, Find304Column1(matrix));
  return list;
}

void BlockGenerator::Refresh304ShapeStatusList(
    StatusList& statusList, std::span<const PutInShape304ResultClass> shapeBestFitList) {
  for (const PutInShape304ResultClass& fit : shapeBestFitList) {
    ShapeStatus& status = statusList[fit.ShapeIndex];
    // The CanUse test lets the first fit for a shape in even when it clears nothing.
    if (status.CanUse && status.MaxClearCount >= fit.ClearCount) continue;
    status = {true, true, fit.ClearCount, false, false, fit.PutPos, 1, true};
  }
}

int BlockGenerator::FindBest304Shape(const StatusList& statusList,
                                     std::span<const int> controlShapeList) {
  std::vector<std::pair<int, int>> pool;  // A position in the list, and its weight.
  std::tuple<bool, int, int> best;
  for (int position = 0; position < std::ssize(controlShapeList); ++position) {
    const int index = controlShapeList[position];
    const ShapeStatus& status = statusList[index];
    const auto merit = Merit(status, shapeGridCount[index]);
    if (!(status.CanClearBoard || status.CanClear) || merit < best) continue;
    if (merit > best) pool.clear();
    best = merit;
    // The position is stored, not the shape index, because the caller uses the result to index its
    // own candidate list.
    pool.emplace_back(position, shapePowerFor304[index]);
  }
  if (pool.empty()) return -1;
  // A lone winner is returned without a draw, so its weight plays no part.
  return pool.size() == 1 ? pool.front().first : GetRandomWithWeight(pool).value_or(-1);
}

}  // namespace Game::Scripts::Game::Core

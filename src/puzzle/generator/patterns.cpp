/*
 * Builds two kinds of pattern deal, each as three catalogue indexes, or an empty vector when the
 * search fails. Pattern 303 opens with a shape that completes nothing, follows it with one that
 * completes two lines or more and takes the opener away, and adds a third piece by control ID.
 * Pattern 305 opens the same way, then needs a helper whose clear makes room for a large shape
 * that fitted nowhere before. Both start from curOriginGridMatrix, so CopyCurGridMatrix has to run
 * first.
 */
#include <ranges>

#include "foundation/log_manager.h"
#include "foundation/random_picks.h"
#include "puzzle/generator/block_generator.h"
#include "puzzle/generator/placement.h"

namespace Game::Scripts::Game::Core {
namespace {

// Both fill limits are compared with curFillPercent, which is rounded down: on 81 cells, 17
// occupied ones give 20 and pass, while 16 give 19 and do not.
constexpr int LEAST_FILL_FOR_303 = 20;
constexpr int LEAST_FILL_FOR_305 = 30;
// Catalogue indexes, not shape types: 6 is type 7, the row of three, and 32 is type 33.
constexpr int FIRST_OPENER_FOR_303 = 6;
constexpr int FIRST_LARGE_SHAPE = 32;

// The usable shapes from a catalogue index on.
auto UsableShapes(const ShapeWeights& weights, int from) {
  // The view is lazy and refers to the weights, so it must not outlive them. Starting from 1
  // leaves out only the single cell.
  return std::span(shapeList).subspan(from) |
         std::views::filter([&](const CatalogueShape& shape) { return weights[shape.index] >= 1; });
}

struct Placement {
  const CatalogueShape& shape;
  Vec2i position;

  GridMatrix On(GridMatrix matrix) const {
    return BlockGenerator::PutInShapeResult(matrix, shape, position);
  }
};

// Compares bounding boxes only, and one axis is enough. An outer piece 3 high at row 2 spans an
// inner one 1 high at row 4, since 3 >= 2 + 1.
bool SpansRowsOrColumnsOf(const Placement& outer, const Placement& inner) {
  const Vec2i lead = inner.position - outer.position;
  return (lead.y >= 0 && outer.shape.height >= lead.y + inner.shape.height) ||
         (lead.x >= 0 && outer.shape.width >= lead.x + inner.shape.width);
}

// A placement that completes two lines or more and takes the whole of the first piece with it.
std::optional<Placement> FindCloser(GridMatrix matrix, const Placement& first,
                                    const ShapeWeights& weights) {
  const LineGaps gaps(matrix);
  // Runs from the end of the catalogue, so the highest index that works is the one returned.
  for (const CatalogueShape& shape : UsableShapes(weights, 1) | std::views::reverse) {
    for (const Vec2i position : gaps.ClearingPositions(shape, FittingPositions(matrix, shape))) {
      const Placement second{shape, position};
      // The first piece cleared nothing when it went down, so its cells are all still in the
      // matrix and the check can demand that every one of them vanishes.
      if (SpansRowsOrColumnsOf(second, first) &&
          BlockGenerator::TryPutInShapeResultWithCheckData(matrix, shape, position, 2, &first.shape,
                                                           first.position, true)) {
        return second;
      }
    }
  }
  return std::nullopt;
}

std::optional<std::pair<Placement, Placement>> FindClearingPair(GridMatrix matrix,
                                                                const ShapeWeights& weights) {
  for (const CatalogueShape& shape : UsableShapes(weights, FIRST_OPENER_FOR_303)) {
    const GridMatrix positions = BlockGenerator::Get303And305ShapePutPosList(matrix, shape);
    // The list is empty for a shape that could complete a line anywhere, so an opener never
    // clears. Eight positions or more rule a shape out.
    if (positions.Count() > 7) continue;
    for (const Vec2i position : positions) {
      const Placement first{shape, position};
      if (const auto second = FindCloser(first.On(matrix), first, weights)) {
        return std::pair{first, *second};
      }
    }
  }
  return std::nullopt;
}

// Completes a set with one of `helpers`, which clears part of the first piece, and one of
// `stranded`, which that clear makes room for.
std::vector<int> FindRoomMakingSet(GridMatrix matrix, const Placement& first,
                                   std::span<const int> helpers, std::span<const int> stranded) {
  const LineGaps gaps(matrix);
  for (const int helper : helpers) {
    const CatalogueShape& shape = shapeList[helper];
    for (const Vec2i position : gaps.ClearingPositions(shape, FittingPositions(matrix, shape))) {
      // ClearingPositions already guarantees a completed line, so the minimum stays at 0 and the
      // check only asks that the cleared cells touch the first piece.
      if (!BlockGenerator::TryPutInShapeResultWithCheckData(matrix, shape, position, 0,
                                                            &first.shape, first.position, false)) {
        continue;
      }
      const GridMatrix after = Placement{shape, position}.On(matrix);
      std::vector<int> freed;
      for (const int index : stranded) {
        if (BlockGenerator::TryShapeCanPutInBoard(after, shapeList[index])) freed.push_back(index);
      }
      // The indexes stand in the order in which the pieces must go down for the last one to fit.
      if (!freed.empty()) return {first.shape.index, helper, GetRandom(freed)};
    }
  }
  return {};
}

}  // namespace

std::vector<int> BlockGenerator::GenPattern303(int thirdId, const ShapeWeights& weights) {
  // The flag makes later calls for the same board give up at once, until CopyCurGridMatrix resets
  // it.
  const auto fail = [this] {
    failed303 = true;
    return std::vector<int>();
  };
  if (failed303 || curFillPercent < LEAST_FILL_FOR_303) return fail();
  const auto pair = FindClearingPair(curOriginGridMatrix, weights);
  if (!pair) return fail();

  const auto& [first, second] = *pair;
  middleGridMatrix1 = first.On(curOriginGridMatrix);
  middleGridMatrix2 = second.On(middleGridMatrix1);
  // A look-ahead ID judges the third piece on the board that the pair leaves behind, any other ID
  // on the board as dealt.
  const StatusList statusList = CalAllShapeStatus(
      ControlId::IsLookAhead(thirdId) ? middleGridMatrix2 : curOriginGridMatrix, weights);
  const std::vector<int> candidates =
      FindControlShapeListSingle(thirdId, statusList, ControlId::IsOrdered(thirdId));
  // PickByWeight reads the front of the list, so an empty one must stop here.
  if (candidates.empty()) return fail();
  return {first.shape.index, second.shape.index,
          PickByWeight(thirdId, candidates, statusList, weights)};
}

std::vector<int> BlockGenerator::GenPattern305(const ShapeWeights& weights) {
  if (curFillPercent < LEAST_FILL_FOR_305) return {};

  std::vector<int> stranded;
  for (const CatalogueShape& shape :
       UsableShapes(weights, FIRST_LARGE_SHAPE) | std::views::reverse) {
    if (!TryShapeCanPutInBoard(curOriginGridMatrix, shape)) stranded.push_back(shape.index);
  }
  if (stranded.empty()) {
    LogManager::Log("Pattern 305 needs a large shape that fits nowhere");
    return {};
  }

  std::array<GridMatrix, SHAPE_COUNT> positions;
  std::vector<int> helpers;
  for (const CatalogueShape& shape : UsableShapes(weights, 1)) {
    // A shape that can complete a line on the dealt board gets an empty set and is no helper. A
    // helper therefore clears only thanks to the first piece.
    positions[shape.index] = Get303And305ShapePutPosList(curOriginGridMatrix, shape);
    if (!positions[shape.index].IsEmpty()) helpers.push_back(shape.index);
  }

  for (const int index : helpers) {
    const int count = positions[index].Count();
    // The limit of three to five positions holds for the first piece alone; the helpers passed on
    // below are not cut by it, and may include the same shape again.
    if (count < 3 || count > 5) continue;
    for (const Vec2i position : positions[index]) {
      const Placement first{shapeList[index], position};
      middleGridMatrix1 = first.On(curOriginGridMatrix);
      std::vector<int> picks = FindRoomMakingSet(middleGridMatrix1, first, helpers, stranded);
      if (!picks.empty()) return picks;
    }
  }
  return {};
}

}  // namespace Game::Scripts::Game::Core

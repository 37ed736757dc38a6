/*
 * Turns three control IDs into three shape types. GenNewBlocksWithControlIDs sends the
 * clearing-pair and make-room combinations to their patterns and the rest to GenBySearch, then
 * converts and shuffles the indexes it gets back. FindControlShapeListSingle and PickByWeight work
 * as a pair: the first filters a status list by control ID, the second draws one of the survivors
 * by weight.
 */
#include <algorithm>

#include "foundation/log_manager.h"
#include "foundation/random_picks.h"
#include "puzzle/generator/block_generator.h"

namespace Game::Scripts::Game::Core {
namespace {

bool Meets(int controlID, const ShapeStatus& status, bool isSingleCell) {
  const bool clears = status.CanPutInBoard && status.CanClear;
  const bool onlyFits = status.CanPutInBoard && !status.CanClear;
  const bool vanishes = clears && status.CanClearSelf && !isSingleCell;
  if (controlID == ControlId::BEST_FIT) return clears && !isSingleCell;
  if (!ControlId::IsPlain(controlID)) return false;

  // The last two digits choose the rule, so 109 follows case 9. Cases 3 and 9 ask the same here;
  // what sets 109 apart is the refusal in FindControlShapeListSingle.
  switch (controlID % 100) {
    case 1: return !status.CanPutInBoard;
    case 2: return status.CanPutInBoard;
    case 3:
    case 9: return onlyFits;
    case 4: return clears;
    case 5: return clears && status.MaxClearCount == 1;
    case 6: return clears && status.MaxClearCount > 1;
    case 7: return vanishes;
    case 8: return vanishes && status.MaxClearCount > 1;
    // CalAllShapeStatusSpecial writes a position count of 1 throughout, so a list from there never
    // meets this rule.
    default: return onlyFits && status.CanPutPosCount >= 2 && status.CanPutPosCount <= 4;
  }
}

// Not a library sort: the order that this leaves among equals decides which shape a weighted pick
// favours, and which ten survive when a list is cut.
void OrderByClearCount(std::vector<int>& indexes, const StatusList& statusList) {
  // Sorts by falling clear count, but a swap can turn equals around: A, B and C with counts 1, 1
  // and 2 end as C, B, A, where a stable sort would give C, A, B.
  for (auto p = indexes.begin(); p != indexes.end(); ++p) {
    for (auto q = p + 1; q != indexes.end(); ++q) {
      if (statusList[*p].MaxClearCount < statusList[*q].MaxClearCount) std::iter_swap(p, q);
    }
  }
}

}  // namespace

std::vector<int> BlockGenerator::GenNewBlocksWithControlIDs(ControlIds blockControlIDs,
                                                            const ShapeWeights& curShapePower) {
  const auto [first, second, third] = blockControlIDs;
  // A pair whose third piece cannot be found still counts as a failed pair for the rest of the
  // deal, so the pattern is tried before the triple is judged.
  const bool isClearingPair =
      first == ControlId::CLEARING_PAIR && second == first && third < ControlId::FITS_AFTER_FIRST;
  const bool makesRoom = first == ControlId::MAKE_ROOM && second == first && third == first;

  std::vector<int> picks;
  if (isClearingPair) {
    picks = GenPattern303(third, curShapePower);
  } else if (makesRoom) {
    picks = GenPattern305(curShapePower);
  } else {
    picks = GenBySearch(blockControlIDs, curShapePower);
  }
  // The log line reads three picks, so an empty result has to leave before it.
  if (picks.empty()) return picks;

  // From here on the numbers are shape types: index 13 becomes type 14.
  for (int& pick : picks) pick = shapeList[pick].Type();
  LogManager::Log("Picked the shape types ", picks[0], ", ", picks[1], ", ", picks[2]);
  // After this, a pick's place no longer tells which control ID it answers or when it should be
  // played.
  Shuffle(picks);
  return picks;
}

std::vector<int> BlockGenerator::FindControlShapeListSingle(
    int controlID, const StatusList& statusList, bool inOrder,
    std::span<const int> avoidDuplicationList) const {
  const auto isRefused = [&](int index) {
    return controlID == ControlId::NO_CLEAR_NO_PLUG &&
           (std::ranges::count(gen109FillEmptyList, index) > 0 ||
            std::ranges::count(avoidDuplicationList, index) > 0);
  };
  std::vector<int> candidates;
  for (int index = 0; index < SHAPE_COUNT; ++index) {
    const ShapeStatus& status = statusList[index];
    // CanUse is false for a shape that weighs less than 1. Index 0 is the single cell, which the
    // best fit and vanishing rules refuse.
    if (status.CanUse && Meets(controlID, status, index == 0) && !isRefused(index)) {
      candidates.push_back(index);
    }
  }
  if (inOrder) OrderByClearCount(candidates, statusList);
  return candidates;
}

int BlockGenerator::PickByWeight(int controlID, std::span<const int> candidates,
                                 const StatusList& statusList, const ShapeWeights& weights) {
  // The candidates must not be empty, and for an ordered ID they must already be sorted by clear
  // count.
  const int leadingCount = statusList[candidates.front()].MaxClearCount;
  std::array<int, SHAPE_COUNT> chances;
  std::size_t count = 0;
  for (const int index : candidates) {
    // Only the leading group takes part in an ordered draw: counts of 3, 3 and 2 leave two
    // candidates.
    if (ControlId::IsOrdered(controlID) && statusList[index].MaxClearCount != leadingCount) break;
    chances[count++] = weights[index];
  }
  // The chances run parallel to the front of the candidates, so the number drawn indexes both.
  return candidates[GetRandomWithWeight(std::span<const int>(chances).first(count))];
}

}  // namespace Game::Scripts::Game::Core

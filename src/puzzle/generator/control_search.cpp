#include <algorithm>

#include "foundation/log_manager.h"
#include "foundation/random_picks.h"
#include "puzzle/generator/block_generator.h"

namespace Game::Scripts::Game::Core {
namespace {

constexpr int LEAST_FILL_FOR_304 = 15;
constexpr std::size_t SHORT_LIST_LENGTH = 10;

// A clearing look-ahead costs a status list for every first pick, so only a few of those are tried.
void ShortenFirstList(std::vector<int>& list, const ControlIds& ids) {
  const bool isCostly = ids[1] == ControlId::CLEARS_AHEAD || ids[1] == ControlId::CLEARS_MANY_AHEAD;
  if (!isCostly || list.size() <= SHORT_LIST_LENGTH) return;
  if (ids[0] == 4) list.resize(SHORT_LIST_LENGTH);
  if (ids[0] != 104) return;

  std::vector<int> drawn;
  while (drawn.size() < SHORT_LIST_LENGTH) {
    drawn.push_back(GetRandom(list));
    std::erase(list, drawn.back());
  }
  list = std::move(drawn);
}

}  // namespace

// The search for one triple. It fills the three places in turn, and goes back to change an earlier
// pick when a later place has nothing to offer.
class BlockGenerator::ControlSearch {
 public:
  ControlSearch(BlockGenerator& generator, ControlIds ids, const ShapeWeights& weights)
      : mGenerator(generator), mIds(ids), mWeights(weights) {}

  std::vector<int> Run() {
    if (Fill(0) != Outcome::Found) return {};
    return {mPicks.begin(), mPicks.end()};
  }

 private:
  enum class Outcome { Found, RanOut, Hopeless };

  Outcome Fill(int place) {
    std::vector<int> list = Candidates(place);
    if (list.empty() && IsBestFit(place)) return Outcome::Hopeless;
    while (!list.empty()) {
      Pick(place, list);
      if (place < 2) {
        if (const Outcome outcome = Fill(place + 1); outcome != Outcome::RanOut) return outcome;
      } else if (mPicks[0] != mPicks[1] || mPicks[1] != mPicks[2]) {
        return Outcome::Found;
      }
    }
    return GoBack(place);
  }

  // A best fit that follows an exact fill may make way for a piece that merely fits.
  Outcome GoBack(int place) {
    const bool followsExactFill =
        place > 0 && IsBestFit(place) && StatusAt(place - 1)[mPicks[place - 1]].CanClearBoard;
    if (!followsExactFill) return Outcome::RanOut;
    if (place == 1 && IsBestFit(2)) return Outcome::Hopeless;
    mIds[place] = ControlId::NO_CLEAR;
    return Fill(place);
  }

  std::vector<int> Candidates(int place) {
    const int id = mIds[place];
    if (id == ControlId::FITS_AFTER_FIRST) return FittingOnlyAfterFirstPick();
    if (HasOwnStatus(place)) {
      const std::optional<GridMatrix> board = BoardFor(place);
      if (!board) return {};
      mOwnStatus[place] = StatusOn(*board, place);
    }
    std::vector<int> list = mGenerator.FindControlShapeListSingle(
        id, StatusAt(place), ControlId::IsOrdered(id),
        mHasAwkward109 ? avoid109Duplication : std::span<const int>());
    if (place == 0) ShortenFirstList(list, mIds);
    return list;
  }

  std::vector<int> FittingOnlyAfterFirstPick() {
    const auto board = After(mGenerator.curOriginGridMatrix, 0, CurrentStatus());
    if (!board) return {};
    mGenerator.middleGridMatrix2 = *board;
    std::vector<int> list = mGenerator.FindControlShapeListSingle(101, CurrentStatus(), false);
    std::erase_if(list,
                  [&](int index) { return !TryShapeCanPutInBoard(*board, shapeList[index]); });
    return list;
  }

  // The board on which a look-ahead or best-fit place is judged. When the second pick was made on
  // the current board, the third place sees that pick alone, without the first.
  std::optional<GridMatrix> BoardFor(int place) {
    if (place == 0) return mGenerator.curOriginGridMatrix;
    const bool continues = place == 2 && HasOwnStatus(1);
    const std::optional<GridMatrix> board =
        After(continues ? mGenerator.middleGridMatrix1 : mGenerator.curOriginGridMatrix, place - 1,
              continues || IsBestFit(place) ? StatusAt(place - 1) : CurrentStatus());
    if (board) (place == 1 ? mGenerator.middleGridMatrix1 : mGenerator.middleGridMatrix2) = *board;
    return board;
  }

  // Nothing when the list records no position for the pick of that place.
  std::optional<GridMatrix> After(GridMatrix board, int place, const StatusList& statusList) const {
    const Vec2i position = statusList[mPicks[place]].PutPos;
    if (position == NO_POSITION) return std::nullopt;
    return PutInShapeResult(board, shapeList[mPicks[place]], position);
  }

  StatusList StatusOn(GridMatrix board, int place) const {
    if (IsBestFit(place)) return Cal304ShapeStatus(board);
    if (mIds[place] == ControlId::CLEARS_AHEAD) return CalAllShapeStatusSpecial(board, mWeights, 1);
    if (mIds[place] == ControlId::CLEARS_MANY_AHEAD && place == 1) {
      return CalAllShapeStatusSpecial(board, mWeights, 2);
    }
    return CalAllShapeStatus(board, mWeights);
  }

  void Pick(int place, std::vector<int>& list) {
    const int pick = mPicks[place] = Choose(place, list);
    std::erase(list, pick);
    mHasAwkward109 |= place < 2 && mIds[place] == ControlId::NO_CLEAR_NO_PLUG &&
                      std::ranges::count(avoid109Duplication, pick) > 0;
  }

  int Choose(int place, std::span<const int> list) {
    const StatusList& statusList = StatusAt(place);
    if (IsBestFit(place)) return list[FindBest304Shape(statusList, list)];
    for (const int index : list) {
      if (statusList[index].CanClearBoard) return index;
    }
    return PickByWeight(mIds[place], list, statusList, mWeights);
  }

  bool IsBestFit(int place) const { return mIds[place] == ControlId::BEST_FIT; }
  bool HasOwnStatus(int place) const {
    return IsBestFit(place) || ControlId::IsLookAhead(mIds[place]);
  }
  const StatusList& CurrentStatus() const { return mGenerator.shapeStatusList0; }
  const StatusList& StatusAt(int place) {
    return HasOwnStatus(place) ? mOwnStatus[place] : CurrentStatus();
  }

  BlockGenerator& mGenerator;
  ControlIds mIds;
  const ShapeWeights& mWeights;
  std::array<int, 3> mPicks{};
  std::array<StatusList, 3> mOwnStatus;
  bool mHasAwkward109 = false;
};

// What the search works out on the current board is kept for the later calls of the deal.
std::vector<int> BlockGenerator::GenBySearch(ControlIds ids, const ShapeWeights& weights) {
  const auto has = [&](int id) { return std::ranges::count(ids, id) > 0; };
  if (has(ControlId::NO_CLEAR_NO_PLUG) && !hasGen109FillEmptyList) {
    hasGen109FillEmptyList = true;
    Gen109Block304ShapeList(curOriginGridMatrix);
  }
  if (has(ControlId::BEST_FIT) && curFillPercent < LEAST_FILL_FOR_304) return {};

  // Best fits are judged on lists of their own. Should the last one give way to a piece that only
  // fits, that piece is looked for in whatever an earlier call of the deal left here.
  const bool onlyBestFits = std::ranges::count(ids, ControlId::BEST_FIT) == std::ssize(ids);
  if (!onlyBestFits && !hasCalShapeStatusList0) {
    shapeStatusList0 = CalAllShapeStatus(curOriginGridMatrix, weights);
    hasCalShapeStatusList0 = true;
  }
  if ((has(1) || has(101) || has(ControlId::FITS_AFTER_FIRST)) &&
      FindControlShapeListSingle(101, shapeStatusList0, false).empty()) {
    return {};
  }

  // A triple outside the rules still leaves the deal's lists made, so that the calls after it find
  // what they would have found without it.
  if (!IsValidTriple(ids[0], ids[1], ids[2])) {
    LogManager::LogError("Control IDs ", ids[0], ", ", ids[1], ", ", ids[2], " do not go together");
    return {};
  }
  return ControlSearch(*this, ids, weights).Run();
}

}  // namespace Game::Scripts::Game::Core

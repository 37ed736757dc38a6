#include <algorithm>

#include <gmock/gmock.h>

#include "rules/boards.h"
#include "rules/plain_rules.h"

namespace kelvadra {
namespace {

using plain::Matrix;
using plain::Trial;

int Lines(const Trial& trial) { return trial.result.ClearRowColumnsCount; }

// Judges a dealt set by the plain rules alone: in some order, and with some choice among equally
// good positions, each piece must do what the control ID of its place says. `isListed` tells that
// an earlier call of the deal listed what every shape does on the board and which plug a hole.
class Judge {
 public:
  Judge(GridMatrix board, ControlIds ids, bool isListed)
      : mBoard(plain::ToMatrix(board)), mIds(ids), mIsListed(isListed) {}

  bool Accepts(std::vector<int> shapeTypes) {
    std::ranges::sort(shapeTypes);
    do {
      mTypes = shapeTypes;
      if (mIds[0] == 303 || mIds[0] == 305 ? KeepsPattern() : KeepsFrom(0, mBoard)) return true;
    } while (std::ranges::next_permutation(shapeTypes).found);
    return false;
  }

 private:
  const CatalogueShape& ShapeAt(int place) const { return ShapeOfType(mTypes[place]); }
  std::vector<Trial> TrialsOf(int place, const Matrix& board) const {
    return plain::Trials(board, ShapeAt(place));
  }

  // The placements that may have been recorded for a piece; none when it breaks its promise.
  std::vector<Trial> Recorded(int place, const Matrix& board) const {
    const int id = mIds[place];
    std::vector<Trial> trials = TrialsOf(place, board);
    const auto keep = [&](auto holds) { std::erase_if(trials, std::not_fn(holds)); };
    if (id == 304) {
      // Which end of a gap stays open is left to chance.
      GridMatrix snug;
      for (int attempt = 0; attempt < 12; ++attempt) {
        const ShapeStatus status =
            BlockGenerator::Cal304ShapeStatus(Cells(board))[mTypes[place] - 1];
        if (status.CanUse) snug.Set(status.PutPos.y, status.PutPos.x);
      }
      keep([&](const Trial& trial) { return snug.At(trial.position.y, trial.position.x); });
    } else if (id == 204 || (id == 206 && place == 1)) {
      keep([&](const Trial& trial) { return Lines(trial) >= (id == 204 ? 1 : 2); });
      trials.resize(std::min<std::size_t>(trials.size(), 1));
    } else {
      trials = plain::Best(trials);
      const int count = std::ssize(trials);
      keep([&](const Trial& trial) { return Does(id % 100, place, trial, count); });
    }
    return trials;
  }

  bool Does(int demand, int place, const Trial& best, int bestCount) const {
    const int lines = Lines(best);
    const bool vanishes = best.result.CanClearSelf && mTypes[place] != 1;
    switch (demand) {
      case 2: return true;
      case 3: return lines == 0;
      case 4: return lines >= 1;
      case 5: return lines == 1;
      case 6: return lines >= 2;
      case 7: return vanishes;
      case 8: return vanishes && lines >= 2;
      case 9:
        return lines == 0 && !(RefusesPlugs() && plain::PlugsSmallHole(mBoard, ShapeAt(place)));
      default: return lines == 0 && bestCount >= 2 && bestCount <= 4;
    }
  }

  // `ahead` is the board that the piece before has left.
  bool KeepsFrom(int place, const Matrix& ahead) const {
    if (place == 3) return true;
    const int id = mIds[place];
    if (id % 100 == 1 && !TrialsOf(place, mBoard).empty()) return false;
    if (id == 301) {
      return std::ranges::any_of(plain::Best(TrialsOf(0, mBoard)), [&](const Trial& first) {
        return !TrialsOf(2, first.after).empty();
      });
    }
    if (id % 100 == 1) return KeepsFrom(place + 1, mBoard);

    const std::vector<Trial> trials = Recorded(place, id > 200 ? ahead : mBoard);
    if (place == 2 || mIds[place + 1] <= 200)
      return !trials.empty() && KeepsFrom(place + 1, mBoard);
    return std::ranges::any_of(trials,
                               [&](const Trial& each) { return KeepsFrom(place + 1, each.after); });
  }

  bool KeepsPattern() const {
    const std::vector<Trial> openings = TrialsOf(0, mBoard);
    const bool isPair = mIds[0] == 303;
    if (std::ranges::any_of(openings, Lines) || openings.size() > (isPair ? 7 : 5)) return false;
    if (!isPair && (openings.size() < 3 || !TrialsOf(2, mBoard).empty())) return false;

    for (const Trial& first : openings) {
      for (const Trial& second : TrialsOf(1, first.after)) {
        const auto left = std::ranges::count_if(plain::CellsOf(ShapeAt(0), first.position),
                                                [&](Vec2i at) { return second.after[at.y][at.x]; });
        if (isPair ? Lines(second) >= 2 && left == 0 && KeepsFrom(2, second.after)
                   : left < ShapeAt(0).cellCount && !TrialsOf(2, second.after).empty()) {
          return true;
        }
      }
    }
    return false;
  }

  // A pair's third piece comes before the search that lists the shapes that plug a hole.
  bool RefusesPlugs() const { return mIds[0] != 303 || mIsListed; }

  static GridMatrix Cells(const Matrix& matrix) {
    GridMatrix cells;
    for (const Vec2i cell : ~GridMatrix()) {
      if (matrix[cell.y][cell.x] == 1) cells.Set(cell.y, cell.x);
    }
    return cells;
  }

  Matrix mBoard;
  ControlIds mIds;
  bool mIsListed;
  std::vector<int> mTypes;
};

// Those of the tables, and some more for the control IDs and the places that they leave out.
std::vector<ControlIds> Triples() {
  std::vector<ControlIds> triples{{1, 2, 3},     {101, 104, 102}, {5, 6, 7},       {108, 203, 205},
                                  {6, 207, 102}, {8, 208, 102},   {106, 106, 206}, {110, 206, 206},
                                  {303, 303, 4}, {303, 303, 204}, {304, 304, 5},   {107, 110, 204}};
  for (const Tab_Blockcombination& row : CookedTable().GetBlockcombination()) {
    triples.push_back({row.Block1, row.Block2, row.Block3});
  }
  return triples;
}

TEST(ControlPromises, EveryDealtSetDoesWhatItsControlIdsSay) {
  constexpr int SETS_PER_TRIPLE = 60;
  const std::vector<BoardCells> boards = BoardsFromPlay(4000);
  BlockGenerator generator;
  std::size_t next = 0;
  for (const ControlIds& ids : Triples()) {
    SCOPED_TRACE(testing::PrintToString(ids));
    int met = 0;
    for (std::size_t tried = 0; tried < boards.size() && met < SETS_PER_TRIPLE; ++tried) {
      const BoardCells& board = boards[next++ % boards.size()];
      const bool isListed = tried % 2 == 1;
      generator.CopyCurGridMatrix(board, false);
      if (isListed) generator.GenNewBlocksWithControlIDs({109, 102, 102}, shapePower);
      const std::vector<int> set = generator.GenNewBlocksWithControlIDs(ids, shapePower);
      if (set.empty()) continue;
      ++met;
      ASSERT_EQ(set.size(), 3u);

      // A last best fit that would be the third of a kind gives way to a piece that only fits, of
      // those that an earlier call of the deal found.
      const bool gaveWay = ids == ControlIds{304, 304, 304} && isListed &&
                           Judge(Occupied(board), {304, 304, 103}, isListed).Accepts(set);
      ASSERT_TRUE(gaveWay || Judge(Occupied(board), ids, isListed).Accepts(set))
          << testing::PrintToString(set) << " on board " << (next - 1) % boards.size()
          << (isListed ? " after another call" : "");
    }
    EXPECT_GE(met, 10);
  }
}

}  // namespace
}  // namespace kelvadra

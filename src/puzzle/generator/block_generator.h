#pragma once

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "puzzle/generator/control_ids.h"
#include "puzzle/generator/deal_types.h"
#include "puzzle/generator/shape_status.h"

namespace OrvantelTable {
struct Table;
}

namespace Game::Scripts::Game::Core {

// Chooses the three pieces on offer. The tables name triples of control IDs, and the generator
// searches a copy of the board for shapes that do what those IDs ask.
class BlockGenerator {
 public:
  // The deals, in deals.cpp. Each always gives three pieces.
  std::vector<ShapeContent> GenNewBlocksInNormalGame(const BoardCells& board,
                                                     const NormalDealState& player,
                                                     const Table& table);
  std::vector<ShapeContent> GenNewBlocksInAdventureGame(const BoardCells& board,
                                                        const AdventureDealState& player,
                                                        const Table& table);
  std::vector<ShapeContent> GenNewBlocksInRevive(const BoardCells& board);
  void ResetGenerator() { genCombinList.clear(); }

  // This many points below the best score, classic deals turn to the rows of control type 4.
  static constexpr int LastStretch(int maxScore) { return maxScore < 2000 ? 300 : 500; }

  // The combination that the last classic or adventure deal met; nothing when it had to fall back.
  std::optional<int> LastCombinationId() const { return mLastCombinationId; }

  static std::vector<ShapeContent> GenShapeContentDataInNormalGame(std::span<const int> blockList);
  std::vector<ShapeContent> GenShapeContentDataInAdventureGame(
      std::span<const int> blockList, bool isGemTarget, std::span<const TargetInfo> targets) const;

  // Starts a deal: takes the board and forgets what was worked out for the one before.
  void CopyCurGridMatrix(const BoardCells& board, bool isGemTargetLevel);
  int CurFillPercent() const { return curFillPercent; }

  // The control-ID engine, in selection.cpp, control_search.cpp and patterns.cpp. It gives three
  // shape types in shuffled order, or none when the copied board cannot meet the triple.
  std::vector<int> GenNewBlocksWithControlIDs(ControlIds blockControlIDs,
                                              const ShapeWeights& curShapePower);
  std::vector<int> FindControlShapeListSingle(int controlID, const StatusList& statusList,
                                              bool inOrder,
                                              std::span<const int> avoidDuplicationList = {}) const;

  // The simulation, in simulation.cpp.
  static constexpr int CalSquareIndexFromGridPos(int x, int y) { return ConstDefine::BoxOf(x, y); }
  static int CalMatrixFillPercent(GridMatrix matrix);
  static bool ShapeCanPutInBoard(GridMatrix matrix, const CatalogueShape& shape, Vec2i position);
  static bool TryShapeCanPutInBoard(GridMatrix matrix, const CatalogueShape& shape);
  static PutInShapeResultSimpleClass TryShapePutInBoardResultSimple(GridMatrix matrix,
                                                                    const CatalogueShape& shape);
  static PutInShapeResultClass TryPutInShapeResult(GridMatrix matrix, const CatalogueShape& shape,
                                                   Vec2i position);
  static GridMatrix PutInShapeResult(GridMatrix matrix, const CatalogueShape& shape,
                                     Vec2i position);
  // Whether the shape fits, clears enough lines, and clears all or some of an earlier piece.
  static bool TryPutInShapeResultWithCheckData(GridMatrix matrix, const CatalogueShape& shape,
                                               Vec2i position, int checkClearCount,
                                               const CatalogueShape* checkClearShape,
                                               Vec2i checkClearShapePos,
                                               bool checkShapeNeedAllClear);
  // Every fitting position, provided that none of them clears a line.
  static GridMatrix Get303And305ShapePutPosList(GridMatrix matrix, const CatalogueShape& shape);
  static StatusList CalAllShapeStatus(GridMatrix matrix, const ShapeWeights& weights);
  // Records the first position that clears enough lines instead of the best one.
  static StatusList CalAllShapeStatusSpecial(GridMatrix matrix, const ShapeWeights& weights,
                                             int minClearCount);

  // The best-fit analysis, in best_fit.cpp and bands.cpp. `rowOrColumn` is true for a row band.
  void Gen109Block304ShapeList(GridMatrix matrix);
  static StatusList Cal304ShapeStatus(GridMatrix matrix);
  // A position in `controlShapeList`, or -1.
  static int FindBest304Shape(const StatusList& statusList, std::span<const int> controlShapeList);
  static void Refresh304ShapeStatusList(StatusList& statusList,
                                        std::span<const PutInShape304ResultClass> shapeBestFitList);
  static std::vector<int> Find304Row(GridMatrix matrix, int rowCount);
  static std::vector<int> Find304Column(GridMatrix matrix, int columnCount);
  static std::vector<int> Find304Row1(GridMatrix matrix);
  static std::vector<int> Find304Column1(GridMatrix matrix);
  static std::vector<PutInShape304ResultClass> Cal304ShapeStatusPartMatrix(GridMatrix matrix,
                                                                           bool rowOrColumn,
                                                                           int startIndex,
                                                                           int widthOrHeight);
  static std::vector<int> GetNeedCheckSquareList(bool rowOrColumn, int startIndex,
                                                 int widthOrHeight);

 private:
  class ControlSearch;

  std::vector<int> TakeQueuedCombination();
  std::vector<int> Deal(std::vector<int> combinationIds, const ShapeWeights& weights,
                        const Table& table);

  // These give catalogue indexes in place order, or none.
  std::vector<int> GenPattern303(int thirdId, const ShapeWeights& weights);
  std::vector<int> GenPattern305(const ShapeWeights& weights);
  std::vector<int> GenBySearch(ControlIds ids, const ShapeWeights& weights);

  static int PickByWeight(int controlID, std::span<const int> candidates,
                          const StatusList& statusList, const ShapeWeights& weights);

  GridMatrix curOriginGridMatrix;
  GridMatrix middleGridMatrix1;
  GridMatrix middleGridMatrix2;
  bool failed303 = false;
  bool hasCalShapeStatusList0 = false;
  StatusList shapeStatusList0;
  int curFillPercent = 0;
  std::map<GridType, int> curMatrixGemCount;
  bool hasGen109FillEmptyList = false;
  std::vector<int> gen109FillEmptyList;
  std::deque<std::string> genCombinList;
  std::optional<int> mLastCombinationId;
};

}  // namespace Game::Scripts::Game::Core

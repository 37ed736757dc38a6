/*
 * Turns a board into the three pieces of the next offer. Classic and adventure deals draw
 * combination ids from the config tables, and Deal tries them in order until the control-ID engine
 * can meet one, or falls back to random simple shapes. Classic deals share a queue that lasts from
 * one deal to the next, while adventure deals draw a list each time. Revive deals leave the tables
 * out and test simple shapes on the board. Each deal copies the board first, because the later
 * steps read what that call stored.
 */
#include <algorithm>

#include <fmt/format.h>

#include "config/tables/table.h"
#include "foundation/log_manager.h"
#include "foundation/random_picks.h"
#include "puzzle/generator/block_generator.h"

namespace Game::Scripts::Game::Core {
namespace {

constexpr std::array SIMPLE_SHAPE_TYPES{1, 2, 3, 6, 7};
constexpr std::array BAD_LEVEL_SHAPE_TYPES{2, 3, 4};
constexpr int DEFAULT_COMBINATION_ID = 3;
constexpr int EASY_BELOW_BEST_SCORE = 1500;
constexpr int NEAR_RECORD_CONTROL_TYPE = 4;
constexpr int SPARE_GEMS = 2;
constexpr int NO_GEM_PERCENT = 5;

bool InRange(std::span<const int> range, int value) {
  // The upper end is excluded, so {20, 40} accepts 20 and 39 but not 40. A range with fewer than
  // two values matches nothing, which rules out its row.
  return range.size() >= 2 && range[0] <= value && value < range[1];
}

// A score range that ends in -1 has no upper limit.
bool InScoreRange(std::span<const int> range, int score) {
  return InRange(range, score) || (range.size() >= 2 && range[0] <= score && range[1] == -1);
}

int ControlTypeOf(const NormalDealState& player) {
  const int shortfall = player.maxScore - player.score;
  const int lastStretch = BlockGenerator::LastStretch(player.maxScore);
  // With a maxScore of 3000 the stretch is 500, so scores from 2500 to 2999 give type 4. At 3000
  // the shortfall is 0 and the player's own type applies again.
  return shortfall >= 1 && shortfall <= lastStretch ? NEAR_RECORD_CONTROL_TYPE : player.controlType;
}

// The index of one of `count` lists; the first when the weights choose none of them.
int DrawList(std::span<const int> weights, int count) {
  const int index = GetRandomWithWeight(weights);
  // The upper check matters when a row has more weights than there are lists, since the drawn
  // index could then point past the last one.
  return index >= 0 && index < count ? index : 0;
}

// The result points into the table's own rows, so it must be copied before the table goes away. It
// is empty when no row matches.
std::span<const std::string> DrawNormalRun(const Table& table, const NormalDealState& player,
                                           int controlType, int fill) {
  for (const Tab_Blockgenarrayconfig& row : table.GetBlockgenarrayconfig()) {
    // The first matching row wins, so the order of the table counts. The best score is
    // lastMaxScore, which stays put while a record is being set, so a record game does not change
    // its row range halfway.
    if (row.ControlType != controlType || !InScoreRange(row.BestScoreRange, player.lastMaxScore) ||
        !InScoreRange(row.CurScoreRange, player.score) || !InRange(row.CurFillRateRange, fill)) {
      continue;
    }
    // Pointers keep the returned span on the table's data; an array of copies would die with this
    // function.
    const std::array arrays{&row.CombinArray1, &row.CombinArray2, &row.CombinArray3};
    const int index = DrawList(row.ArrayPower, std::ssize(arrays));
    LogManager::Log("Generation row ", row.Id, ", array ", index + 1, ", fill ", fill);
    return *arrays[index];
  }
  return {};
}

// The first row that matches the filling, control type and fill percentage supplies the list. With
// no match the list is empty, and Deal then uses its default combination.
std::vector<int> DrawAdventureList(const Table& table, int filling, int controlType, int fill) {
  for (const Tab_Eventgenconfig& row : table.GetEventgenconfig()) {
    if (row.EventFilling != filling || row.ControlType != controlType ||
        !InRange(row.CurFillRateRange, fill)) {
      continue;
    }
    const std::array lists{&row.CombinConfig1, &row.CombinConfig2, &row.CombinConfig3,
                           &row.CombinConfig4};
    const std::vector<int>& list = *lists[DrawList(row.ConfigPower, std::ssize(lists))];
    LogManager::Log("Event generation row ", row.Id, ", list ",
                    fmt::to_string(fmt::join(list, ",")));
    return list;
  }
  return {};
}

// The filling value for the stretch of the level that the player has reached.
std::optional<int> FillingAt(const Tab_Eventlevel& level, int targetPercent) {
  const std::vector<int>& limits = level.TargetPercent;
  // There must be one more filling value than limits, because the last value serves the stretch
  // beyond the final limit.
  if (limits.empty() || level.DiffParam.size() != limits.size() + 1) return std::nullopt;
  // With limits {30, 60} and values {1, 2, 3}, a percentage of 30 gives 1, 31 gives 2 and 61 gives
  // 3, as the search then ends at index 2. The limits have to rise for this to work.
  const auto limit = std::ranges::find_if(limits, [&](int each) { return each >= targetPercent; });
  return level.DiffParam[limit - limits.begin()];
}

}  // namespace

std::vector<ShapeContent> BlockGenerator::GenNewBlocksInNormalGame(const BoardCells& board,
                                                                   const NormalDealState& player,
                                                                   const Table& table) {
  CopyCurGridMatrix(board, false);
  const int controlType = ControlTypeOf(player);
  LogManager::Log("Control type ", controlType);

  // A new run is drawn only when the queue is empty. A change of control type, score or fill
  // therefore shows in the row choice only after the queued entries are used up or ResetGenerator
  // is called.
  if (genCombinList.empty()) {
    const auto run = DrawNormalRun(table, player, controlType, curFillPercent);
    genCombinList.assign(run.begin(), run.end());
  }
  // The deal goes on after this error: the empty queue yields no ids, and Deal puts in the default
  // combination.
  if (genCombinList.empty()) {
    LogManager::LogError("No combinations for best score ", player.lastMaxScore, ", control type ",
                         controlType, ", score ", player.score, ", fill ", curFillPercent);
  }
  const bool isEasy = player.maxScore < EASY_BELOW_BEST_SCORE;
  return GenShapeContentDataInNormalGame(
      Deal(TakeQueuedCombination(), isEasy ? shapePower_easy : shapePower, table));
}

std::vector<ShapeContent> BlockGenerator::GenNewBlocksInAdventureGame(
    const BoardCells& board, const AdventureDealState& player, const Table& table) {
  const Tab_Eventlevel* level = table.GetEventlevelByID(player.eventLevelID);
  const bool isGemLevel = level && level->TargetType == static_cast<int>(EventTargetType::Diamond);
  CopyCurGridMatrix(board, isGemLevel);

  const std::optional<int> filling = level ? FillingAt(*level, player.targetPercent) : std::nullopt;
  if (!filling) {
    LogManager::LogError("活动关卡难度配置序列有问题，需要检查配表！！");
    // This path never reaches Deal, so the id must be cleared here or LastCombinationId would
    // still report an earlier deal.
    mLastCombinationId.reset();
    return GenShapeContentDataInAdventureGame(BAD_LEVEL_SHAPE_TYPES, isGemLevel, player.targets);
  }
  LogManager::Log("Event control type ", player.controlType);
  const std::vector<int> shapeTypes = Deal(
      DrawAdventureList(table, *filling, player.controlType, curFillPercent), shapePower, table);
  return GenShapeContentDataInAdventureGame(shapeTypes, isGemLevel, player.targets);
}

std::vector<ShapeContent> BlockGenerator::GenNewBlocksInRevive(const BoardCells& board) {
  CopyCurGridMatrix(board, false);
  std::vector<int> clearing, fitting;
  for (const int type : SIMPLE_SHAPE_TYPES) {
    const auto result = TryShapePutInBoardResultSimple(curOriginGridMatrix, ShapeOfType(type));
    if (result.CanClearRowColumns) clearing.push_back(type);
    if (result.CanPutInBoard) fitting.push_back(type);
  }
  // This return also keeps the draw from the clearing list below from meeting an empty list.
  if (clearing.empty()) return GenShapeContentDataInNormalGame(std::array{1, 1, 1});

  // One piece is sure to come from the clearing types. Each type was tested on the board as it
  // stands, not after another piece was placed, and the same type may be drawn more than once.
  std::array shapeTypes{GetRandom(clearing), GetRandom(fitting), GetRandom(fitting)};
  Shuffle(shapeTypes);
  return GenShapeContentDataInNormalGame(shapeTypes);
}

std::vector<int> BlockGenerator::TakeQueuedCombination() {
  while (!genCombinList.empty()) {
    // The text is moved out before pop_front destroys its element. A malformed entry is logged and
    // dropped, and the next one is tried in the same deal.
    const std::string text = std::move(genCombinList.front());
    genCombinList.pop_front();
    if (const auto ids = ParseCombinationString(text)) return *ids;
    LogManager::LogError("Malformed combination string \"", text, "\"");
  }
  return {};
}

// The order of the ids is their priority. For 12, 7, 3, an unknown 12 is logged and skipped, a 7
// that the board cannot meet is passed over, and 3 supplies the pieces.
std::vector<int> BlockGenerator::Deal(std::vector<int> combinationIds, const ShapeWeights& weights,
                                      const Table& table) {
  if (combinationIds.empty()) combinationIds.push_back(DEFAULT_COMBINATION_ID);
  for (const int id : combinationIds) {
    const Tab_Blockcombination* row = table.GetBlockcombinationByID(id);
    if (!row) {
      LogManager::LogError("There is no combination ", id);
      continue;
    }
    auto shapeTypes = GenNewBlocksWithControlIDs({row->Block1, row->Block2, row->Block3}, weights);
    if (shapeTypes.empty()) continue;
    mLastCombinationId = id;
    return shapeTypes;
  }
  // None of the ids could be met, so no combination is reported. The three fallback draws are
  // independent and do not look at the board.
  mLastCombinationId.reset();
  return {GetRandom(SIMPLE_SHAPE_TYPES), GetRandom(SIMPLE_SHAPE_TYPES),
          GetRandom(SIMPLE_SHAPE_TYPES)};
}

std::vector<ShapeContent> BlockGenerator::GenShapeContentDataInNormalGame(
    std::span<const int> blockList) {
  std::vector<ShapeContent> pieces;
  for (const int shapeType : blockList) pieces.push_back({shapeType});
  return pieces;
}

std::vector<ShapeContent> BlockGenerator::GenShapeContentDataInAdventureGame(
    std::span<const int> blockList, bool isGemTarget, std::span<const TargetInfo> targets) const {
  std::vector<ShapeContent> pieces = GenShapeContentDataInNormalGame(blockList);
  if (!isGemTarget) return pieces;

  std::vector<GridType> onOffer;
  for (const TargetInfo& target : targets) {
    const auto counted = curMatrixGemCount.find(target.type);
    // A gem type missing from the map counts as zero on the board.
    const int onBoard = counted == curMatrixGemCount.end() ? 0 : counted->second;
    // A gem stays on offer until the board holds more than two beyond the target. For a target of
    // 5, a count of 7 still passes and 8 does not. A target whose num is zero or less is left out.
    if (target.num > 0 && onBoard - SPARE_GEMS <= target.num) onOffer.push_back(target.type);
  }
  for (ShapeContent& piece : pieces) {
    // Each piece makes its own draw, so one offer can mix gem types and plain pieces. With nothing
    // on offer the first test skips the draw, and every piece keeps GridType::None.
    if (!onOffer.empty() && CommonUtils::GetRandom(0, 100) >= NO_GEM_PERCENT) {
      piece.gemType = GetRandom(onOffer);
    }
  }
  return pieces;
}

}  // namespace Game::Scripts::Game::Core

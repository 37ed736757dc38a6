/*
 * Chooses the next move of a simulated player by trying placements and rating the boards they lead
 * to. Planner extends plans by one piece at a time, and a plan's worth is what it has earned less
 * the untidiness of its final board. A casual player looks one move ahead with some luck mixed in,
 * while a careful one follows the best plans until no piece can be added.
 */
#include "bot/bot.h"

#include <algorithm>
#include <functional>

#include "puzzle/generator/placement.h"

namespace kelvadra {
namespace {

// What things are worth to a player, in units of one ragged cell edge.
constexpr int LINE_WORTH = 10;
constexpr int GEM_WORTH = 12;
constexpr int FILLED_CELL_COST = 1;
constexpr int PINHOLE_COST = 3;

constexpr int CASUAL_BLUR = 9;
constexpr int CASUAL_OVERLOOK_PERCENT = 15;
constexpr std::size_t PLANS_KEPT = 12;

// The board after some moves, and what those moves have earned.
struct Plan {
  GridMatrix occupied;
  GridMatrix wantedGems;
  // Bit n is set once the piece in tray slot n has been placed.
  unsigned usedSlots = 0;
  BotMove firstMove;
  int earned = 0;
  // Worked out anew after each move, whereas `earned` adds up over the plan.
  int worth = 0;
};

// A board is good when it is empty and, failing that, when its filled cells keep together.
int Untidiness(GridMatrix taken) {
  constexpr GridMatrix HAS_RIGHT = GridMatrix::Columns(0, GridMatrix::SIDE - 1);
  constexpr GridMatrix HAS_BELOW = GridMatrix::Rows(0, GridMatrix::SIDE - 1);
  const GridMatrix free = ~taken;
  // Marks each free cell whose right neighbour is free too. The mask drops the last column, which
  // has no such neighbour.
  const GridMatrix joinedRight = free & free.MovedBack({1, 0}) & HAS_RIGHT;
  const GridMatrix joinedBelow = free & free.MovedBack({0, 1}) & HAS_BELOW;
  // Taking away both cells of every joined pair leaves the free cells that have no free neighbour.
  const GridMatrix pinholes =
      free - joinedRight - joinedRight.MovedBy({1, 0}) - joinedBelow - joinedBelow.MovedBy({0, 1});
  // Each free cell brings four edges, and each joined pair hides two. Two adjoining free cells
  // thus have 8 - 2 = 6 edges, and edges along the border count as well.
  const int edges = 4 * free.Count() - 2 * (joinedRight.Count() + joinedBelow.Count());
  return edges + FILLED_CELL_COST * taken.Count() + PINHOLE_COST * pinholes.Count();
}

// Tries the moves of one situation.
class Planner {
 public:
  // Blocked cells are kept apart from the occupied ones and joined in only where room and tidiness
  // are judged. The situation is held by reference and must outlive the planner.
  Planner(const Situation& situation, bool seesClears)
      : mSituation(situation), mBlocked(BlockedCells(situation.board)), mSeesClears(seesClears) {}

  Plan Start() const {
    return {mSituation.Occupied(),
            CellsWhere(mSituation.board, [this](GridType type) { return IsWanted(type); })};
  }

  // Every way to place one more piece.
  std::vector<Plan> Continue(std::span<const Plan> plans) const {
    std::vector<Plan> longer;
    for (const Plan& plan : plans) {
      for (int slot = 0; slot < std::ssize(mSituation.tray); ++slot) {
        if (!mSituation.tray[slot] || (plan.usedSlots >> slot & 1) != 0) continue;
        const CatalogueShape& shape = ShapeOfType(mSituation.tray[slot]->shapeType);
        for (const Vec2i position : FittingPositions(plan.occupied | mBlocked, shape)) {
          longer.push_back(After(plan, slot, shape, position));
        }
      }
    }
    return longer;
  }

 private:
  bool IsWanted(GridType type) const {
    return IsGem(type) && std::ranges::any_of(mSituation.targets, [&](const TargetInfo& target) {
             return target.type == type && target.num > 0;
           });
  }

  Plan After(Plan plan, int slot, const CatalogueShape& shape, Vec2i position) const {
    const BotMove move{slot, shape.LeftBottomAt(position)};
    if (plan.usedSlots == 0) plan.firstMove = move;
    plan.usedSlots |= 1u << slot;
    // The piece's own gem is entered before lines are cleared, so it counts if this very move
    // clears it.
    if (const OfferedPiece& piece = *mSituation.tray[slot]; IsWanted(piece.gemType)) {
      const Vec2i cell = move.CellAt(shape.Offsets()[piece.gemIndex]);
      plan.wantedGems.Set(cell.y, cell.x);
    }

    const GridMatrix cells = shape.At(position);
    // A player who overlooks clears sees the cells stay on the board and earns nothing for them.
    // Otherwise one line with two wanted gems earns 10 + 2 * 12 = 34.
    const Clearance cleared = mSeesClears ? LinesCompletedBy(plan.occupied, cells) : Clearance{};
    plan.earned +=
        LINE_WORTH * cleared.count + GEM_WORTH * (plan.wantedGems & cleared.cells).Count();
    plan.occupied = (plan.occupied | cells) - cleared.cells;
    plan.wantedGems -= cleared.cells;
    plan.worth = plan.earned - Untidiness(plan.occupied | mBlocked);
    return plan;
  }

  const Situation& mSituation;
  GridMatrix mBlocked;
  bool mSeesClears;
};

}  // namespace

std::optional<BotMove> Bot::ChooseMove(const Situation& situation) {
  const bool isCasual = mSkill == Skill::Casual;
  // A casual player draws once for the whole move, so either all clears are seen or none.
  const Planner planner(situation, !isCasual || mRandom.Range(0, 100) >= CASUAL_OVERLOOK_PERCENT);
  std::vector<Plan> plans = planner.Continue(std::array{planner.Start()});
  if (plans.empty()) return std::nullopt;

  if (isCasual) {
    for (Plan& plan : plans) plan.worth += mRandom.Range(0, CASUAL_BLUR);
    return std::ranges::max(plans, {}, &Plan::worth).firstMove;
  }
  while (true) {
    std::ranges::stable_sort(plans, std::greater(), &Plan::worth);
    // Without this limit the number of plans would multiply with each further piece.
    plans.resize(std::min(plans.size(), PLANS_KEPT));
    std::vector<Plan> longer = planner.Continue(plans);
    // The plans are sorted, so the first is the best of the longest ones. Only its first move is
    // returned, and the next call plans afresh. Each round uses up a tray slot, so the loop must
    // end.
    if (longer.empty()) return plans.front().firstMove;
    plans = std::move(longer);
  }
}

}  // namespace kelvadra

/*
 * Checks the starting boards that the levels use: whether the file can be read, whether the board
 * can be played and whether its gems suit the level. CheckLayouts keeps what it has read by
 * TemplateID, so the file and its board are checked once but the gems again for each level. Faults
 * inside a layout name the line on which the cell stood.
 */
#include <algorithm>
#include <map>

#include "tables/layout_file.h"
#include "tables/table_checks.h"

namespace kelvadra {
namespace {

void CheckGems(TableSource& source, const Tab_Eventlevel& level, const LayoutFile& layout) {
  const bool collectsGems = EventTargetType{level.TargetType} == EventTargetType::Diamond;
  for (const Vec2i cell : CellsWhere(layout.board, IsGem)) {
    const int gem = static_cast<int>(layout.board[cell.x][cell.y]);
    if (collectsGems && std::ranges::count(level.Target, gem) > 0) continue;
    // Stops at the first unsuitable gem, so a level adds one fault at most. In a level that
    // collects no gems, a gem of any kind is refused.
    return source.Refuse(
        layout.FaultAt(cell, fmt::format("the gem {} is no target of level {}", gem, level.Id)));
  }
}

std::optional<LayoutFile> ReadCheckedLayout(TableSource& source,
                                            const std::filesystem::path& path) {
  std::vector<Fault> faults;
  std::optional<LayoutFile> layout = ReadLayout(path, faults);
  if (!layout) {
    // ReadLayout adds a fault whenever it returns nothing, so there is a first one to take.
    source.Refuse(faults.front());
  } else if (const std::optional<BoardFlaw> flaw = FindFlaw(layout->board)) {
    source.Refuse(layout->FaultAt(flaw->cell, flaw->message));
  }
  // A flawed board is returned too, so its gems are still checked.
  return layout;
}

}  // namespace

std::optional<BoardFlaw> FindFlaw(const BoardCells& board) {
  const GridMatrix filled = OccupiedCells(board);
  const GridMatrix blocked = BlockedCells(board);
  // Begins as all cells that are not blocked. A line without blocked cells can be filled, so the
  // loop takes its cells out. What remains has a blocked cell in its row, its column and its box
  // alike; a single blocked cell therefore strands nothing.
  GridMatrix stranded = ~blocked;
  static_assert(ConstDefine::SQUARE_NUM == GridMatrix::SIDE, "a row, a column and a box by index");
  for (int i = 0; i < GridMatrix::SIDE; ++i) {
    for (const auto& [name, line] : {std::pair{"row", GridMatrix::Rows(i)},
                                     {"column", GridMatrix::Columns(i)},
                                     {"box", squareClearList[i]}}) {
      if (filled.Contains(line)) {
        return BoardFlaw{line.First(), fmt::format("{} {} is full from the start", name, i + 1)};
      }
      if (!line.Overlaps(blocked)) stranded -= line;
    }
  }
  // A gem in such a cell is lost but counts as on the board, which can stop its kind being dealt.
  if (stranded.IsEmpty()) return std::nullopt;
  return BoardFlaw{stranded.First(), fmt::format("the cell in column {} can never be cleared",
                                                 stranded.First().x + 1)};
}

void CheckLayouts(TableSource& source, const std::filesystem::path& folder) {
  // Levels may share a layout, whose own faults are then reported once.
  std::map<int, std::optional<LayoutFile>> layouts;
  for (const Tab_Eventlevel& level : source.Tables().GetEventlevel()) {
    const std::filesystem::path path = LayoutPath(folder, level.TemplateID);
    if (!std::filesystem::exists(path)) {
      source.Refuse(level, "there is no layout {}", path.filename().string());
      continue;
    }
    const auto [layout, isNew] = layouts.try_emplace(level.TemplateID);
    // A failed read stays in the map as an empty entry, so later levels neither repeat its fault
    // nor check its gems.
    if (isNew) layout->second = ReadCheckedLayout(source, path);
    if (layout->second) CheckGems(source, level, *layout->second);
  }
}

}  // namespace kelvadra

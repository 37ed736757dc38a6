#pragma once

#include <optional>

#include "config/tables/records.h"
#include "tables/board_cells.h"
#include "tables/csv.h"

namespace kelvadra {

// The starting board of a level, with the line of the file on which each cell stood.
struct LayoutFile {
  std::filesystem::path path;
  BoardCells board{};
  std::array<int, GridMatrix::CELLS> lines{};

  Fault FaultAt(Vec2i cell, std::string message) const {
    return {path, lines[GridMatrix::IndexOf(cell.y, cell.x)], std::move(message)};
  }
};

// Something that makes a starting board unfit for play, and a cell at which it shows.
struct BoardFlaw {
  Vec2i cell{};
  std::string message;
};

constexpr int LevelIdOf(const Tab_Eventconfig& event, int level) {
  return event.EventID * 1000 + level;
}

std::filesystem::path LayoutPath(const std::filesystem::path& folder, int templateId);

// Nothing, and one more of `faults`, unless the file holds 81 cells.
std::optional<LayoutFile> ReadLayout(const std::filesystem::path& path, std::vector<Fault>& faults);

// The text of a layout file, with a row of the board to a line.
std::string WriteLayout(const BoardCells& board);

std::optional<BoardFlaw> FindFlaw(const BoardCells& board);

}  // namespace kelvadra

/*
 * Reads a layout file into a board and writes a board as such a file. ReadLayout passes the text
 * to Parse, which checks the shape of the document, then notes the line of each cell, and last
 * checks and stores the values. The notes must come before the values, because FaultAt looks up
 * its line there. In the file the cells run row by row, while the board is indexed by column
 * first.
 */
#include "tables/layout_file.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace kelvadra {
namespace {

constexpr std::string_view FIELD = "LevelGridData";
constexpr int LOWEST = static_cast<int>(GridType::None);
constexpr int HIGHEST = static_cast<int>(GridType::Count) - 1;

int LineAt(std::string_view text, std::size_t offset) {
  return 1 + std::ranges::count(text.substr(0, offset), '\n');
}

// The parser keeps no places. Up to the first value that is no number, commas part the cells.
std::array<int, GridMatrix::CELLS> CellLines(std::string_view text) {
  std::array<int, GridMatrix::CELLS> lines{};
  std::size_t at = text.find('[');
  for (int& line : lines) {
    // Skips the white space after the bracket or comma, so a cell that opens a new line gets that
    // line and not the one its comma ended.
    line = LineAt(text, text.find_first_not_of(" \t\r\n", at + 1));
    at = text.find(',', at + 1);
  }
  return lines;
}

std::optional<Fault> Parse(std::string_view text, LayoutFile& layout) try {
  const nlohmann::json document = nlohmann::json::parse(text);
  // In a document that is no object, find yields end(), so a bare list is refused here as well.
  const auto cells = document.find(FIELD);
  if (document.size() != 1 || cells == document.end() || !cells->is_array()) {
    return Fault{layout.path, 1, fmt::format("must hold the list {} and nothing else", FIELD)};
  }
  if (cells->size() != GridMatrix::CELLS) {
    return Fault{layout.path, 1, fmt::format("{} cells, not {}", cells->size(), GridMatrix::CELLS)};
  }
  layout.lines = CellLines(text);
  for (const Vec2i cell : ~GridMatrix()) {
    const nlohmann::json& value = (*cells)[GridMatrix::IndexOf(cell.y, cell.x)];
    // Compared as double, since a narrowing to int could wrap a huge number into the range:
    // 4294967297 would become 1.
    if (!value.is_number_integer() || value.get<double>() < LOWEST ||
        value.get<double>() > HIGHEST) {
      return layout.FaultAt(
          cell, fmt::format("a cell is from {} to {}, not {}", LOWEST, HIGHEST, value.dump()));
    }
    layout.board[cell.x][cell.y] = value.get<GridType>();
  }
  return std::nullopt;
} catch (const nlohmann::json::parse_error& error) {
  // The parser counts bytes from 1, LineAt from 0.
  return Fault{layout.path, LineAt(text, error.byte - 1), "this is not JSON"};
} catch (const nlohmann::json::out_of_range&) {
  // The parser throws this for a number beyond a double, such as 1e999.
  return Fault{layout.path, 1, "a number is too large"};
}

}  // namespace

std::filesystem::path LayoutPath(const std::filesystem::path& folder, int templateId) {
  return folder / fmt::format("{}.json", templateId);
}

std::optional<LayoutFile> ReadLayout(const std::filesystem::path& path,
                                     std::vector<Fault>& faults) {
  LayoutFile layout{path};
  const std::optional<std::string> text = ReadFile(path);
  const std::optional<Fault> fault = text ? Parse(*text, layout) : Fault{path, 1, "cannot be read"};
  if (!fault) return layout;
  faults.push_back(*fault);
  return std::nullopt;
}

std::string WriteLayout(const BoardCells& board) {
  std::string text = fmt::format("{{\"{}\": [", FIELD);
  for (const Vec2i cell : ~GridMatrix()) {
    text +=
        fmt::format("{}{:3},", cell.x == 0 ? "\n " : "", static_cast<int>(board[cell.x][cell.y]));
  }
  // Drops the comma after the last cell, which JSON does not allow.
  text.pop_back();
  return text + "\n]}\n";
}

}  // namespace kelvadra

/*
 * Reads comma-separated text into rows of cells that remember their line number. ReadCsv cuts the
 * file into lines and SplitCells takes one cell after another off the front of a shrinking view. A
 * malformed row becomes a Fault and reading goes on with the next line.
 */
#include "tables/csv.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace kelvadra {
namespace {

constexpr std::string_view BLANKS = " \t\r";

// Spreadsheets like to start a file with this.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Expects a quote at the front. For "a""b" the first round takes a, sees a second quote and adds
// one to the cell, and the next round takes b, giving a"b. The view is left just behind the
// closing quote.
std::optional<std::string> TakeQuotedCell(std::string_view& rest) {
  std::string cell;
  while (true) {
    const std::size_t close = rest.find('"', 1);
    if (close == rest.npos) return std::nullopt;
    cell += rest.substr(1, close - 1);
    rest.remove_prefix(close + 1);
    if (!rest.starts_with('"')) return cell;
    cell += '"';
  }
}

std::optional<std::string> TakeCell(std::string_view& rest) {
  if (rest.starts_with('"')) return TakeQuotedCell(rest);
  // Also stops at a quote, so that in ab"c the rest does not begin with a comma and SplitCells
  // rejects the row.
  const std::string_view cell = rest.substr(0, rest.find_first_of(",\""));
  rest.remove_prefix(cell.size());
  return std::string(engine::Trimmed(cell, BLANKS));
}

std::optional<std::vector<std::string>> SplitCells(std::string_view rest) {
  std::vector<std::string> cells;
  // A comma at the end leaves an empty rest, which still yields one last empty cell: "a," has two
  // cells.
  while (std::optional<std::string> cell = TakeCell(rest)) {
    cells.push_back(std::move(*cell));
    rest = engine::Trimmed(rest, BLANKS);
    if (rest.empty()) return cells;
    if (!rest.starts_with(',')) break;
    rest = engine::Trimmed(rest.substr(1), BLANKS);
  }
  return std::nullopt;
}

}  // namespace

std::string Fault::ToString() const {
  return fmt::format("{}:{}: {}", file.string(), line, message);
}

std::vector<CsvRow> ReadCsv(const std::filesystem::path& file, std::vector<Fault>& faults) {
  std::optional<std::string> text = engine::ReadFile(file);
  if (!text) {
    faults.push_back({file, 1, "cannot be read"});
    return {};
  }
  // Left in place, it would become part of the first cell or hide a # at the start.
  if (text->starts_with(BYTE_ORDER_MARK)) text->erase(0, BYTE_ORDER_MARK.size());

  std::vector<CsvRow> rows;
  std::istringstream lines(*text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Also removes the carriage return that Windows line ends leave behind.
    const std::string_view row = engine::Trimmed(line, BLANKS);
    if (row.empty() || row.starts_with('#')) continue;
    if (auto cells = SplitCells(row)) {
      rows.push_back({number, std::move(*cells)});
    } else {
      faults.push_back({file, number, "a quote is not closed or stands inside a cell"});
    }
  }
  return rows;
}

}  // namespace kelvadra

/*
 * Loads a CSV file for each table and turns its rows into records, noting the line of each header
 * and row for later faults. The constructor does all the loading: Load matches the header against
 * the record's columns, LoadRow fills one record, and the Parse overloads convert a cell by the
 * type of its field. Bad input becomes a fault and loading goes on with the next row or table.
 */
#include "tables/table_source.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/core/strings.h"

namespace kelvadra {
namespace {

bool Parse(const std::string& cell, int& value) {
  const std::optional<int> number = ParseNumber<int>(cell);
  if (number) value = *number;
  return number.has_value();
}

bool Parse(const std::string& cell, std::string& value) {
  // Turns a backslash followed by the letter n into a real line break, as a cell spells it.
  value = Replaced(cell, "\\n", "\n");
  return true;
}

template <class T>
bool Parse(const std::string& cell, std::vector<T>& list) {
  // White space parts the elements, so '3 5 8' gives three and an empty cell gives an empty list.
  // A text in a list therefore cannot contain a space.
  std::istringstream words(cell);
  for (std::string word; words >> word;) {
    if (!Parse(word, list.emplace_back())) return false;
  }
  return true;
}

template <class Record>
std::set<std::string_view> ColumnNames() {
  return std::apply([](auto... columns) { return std::set{columns.name...}; }, Record::Columns());
}

}  // namespace

TableSource::TableSource(std::filesystem::path folder) : mFolder(std::move(folder)) {
  ForEachTable(mTable, [this](auto& rows) { Load(rows); });
}

void TableSource::RefuseTable(std::string_view table, std::string message) {
  AddFault(table, mHeaderLines.at(table), std::move(message));
}

template <class Record>
void TableSource::Load(Rows<Record>& rows) {
  const std::vector<CsvRow> csv = ReadCsv(FileOf(Record::TABLE_NAME), mFaults);
  // Set before anything can be refused, and even for a file without rows, because RefuseTable
  // looks the line up with at(), which throws if there is none.
  mHeaderLines[Record::TABLE_NAME] = csv.empty() ? 1 : csv.front().line;
  if (csv.empty()) return;

  std::set<std::string_view> unused = ColumnNames<Record>();
  for (const std::string& name : csv.front().cells) {
    // A name is erased when first met, so both an unknown name and a second use of a known one
    // find nothing to erase.
    if (unused.erase(name)) continue;
    RefuseTable(Record::TABLE_NAME, fmt::format("the column '{}' is unknown or repeated", name));
    return;
  }
  for (std::size_t i = 1; i < csv.size(); ++i) LoadRow(rows, csv.front(), csv[i]);
}

template <class Record>
void TableSource::LoadRow(Rows<Record>& rows, const CsvRow& header, const CsvRow& row) {
  const auto refuse = [&](std::string message) {
    AddFault(Record::TABLE_NAME, row.line, std::move(message));
  };
  // Must come before the columns are read, since a cell is picked by its header's position.
  if (row.cells.size() != header.cells.size()) {
    return refuse(
        fmt::format("{} cells under a header of {}", row.cells.size(), header.cells.size()));
  }

  Record record;
  quilmo::ForEachColumn(record, [&](std::string_view name, std::uint32_t, auto& value) {
    const auto column = std::ranges::find(header.cells, name);
    // The field of a column that the header leaves out keeps its initial value.
    if (column == header.cells.end()) return;
    const std::string& cell = row.cells[column - header.cells.begin()];
    // Goes on after a bad cell, so one pass reports all the bad cells of a row.
    if (!Parse(cell, value)) refuse(fmt::format("{} takes whole numbers, not '{}'", name, cell));
  });

  // The first row with an Id keeps its line and its place in the table. A later one is refused and
  // not stored.
  const auto [first, isNew] =
      mRowLines.try_emplace({Record::TABLE_NAME, fmt::to_string(record.Id)}, row.line);
  if (!isNew) return refuse(fmt::format("the Id {} is taken by line {}", record.Id, first->second));
  rows.Set(std::move(record));
}

std::filesystem::path TableSource::FileOf(std::string_view table) const {
  return mFolder / fmt::format("{}.csv", table);
}

void TableSource::AddFault(std::string_view table, int line, std::string message) {
  mFaults.push_back({FileOf(table), line, std::move(message)});
}

}  // namespace kelvadra

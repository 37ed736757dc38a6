#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "config/tables/table.h"
#include "tables/csv.h"

namespace kelvadra {

// The tables of a folder of CSV files, each named after its table. It remembers where every row
// stood, so that a fault found later can name its line.
class TableSource {
 public:
  explicit TableSource(std::filesystem::path folder);

  const Table& Tables() const { return mTable; }
  const std::vector<Fault>& Faults() const { return mFaults; }

  template <class Record, class... Values>
  void Refuse(const Record& row, fmt::format_string<Values...> message, Values&&... values) {
    AddFault(Record::TABLE_NAME, mRowLines.at({Record::TABLE_NAME, fmt::to_string(row.Id)}),
             fmt::format(message, std::forward<Values>(values)...));
  }

  // For a fault in a file that a table refers to.
  void Refuse(Fault fault) { mFaults.push_back(std::move(fault)); }

  // For a row that is missing, which is reported at the table's header.
  void RefuseTable(std::string_view table, std::string message);

 private:
  template <class Record>
  void Load(Rows<Record>& rows);
  template <class Record>
  void LoadRow(Rows<Record>& rows, const CsvRow& header, const CsvRow& row);

  std::filesystem::path FileOf(std::string_view table) const;
  void AddFault(std::string_view table, int line, std::string message);

  std::filesystem::path mFolder;
  Table mTable;
  std::vector<Fault> mFaults;
  std::map<std::string_view, int> mHeaderLines;
  std::map<std::pair<std::string_view, std::string>, int> mRowLines;
};

}  // namespace kelvadra

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvadra {

// Something wrong in a content file. Lines count from 1.
struct Fault {
  std::filesystem::path file;
  int line = 1;
  std::string message;

  // As a compiler would print it, so that an editor can jump there.
  std::string ToString() const;
};

struct CsvRow {
  int line = 0;
  std::vector<std::string> cells;
};

// The rows of a file, its header included, without blank lines and those that start with #. Spaces
// around a cell are dropped; a cell in double quotes may hold commas, and "" for a quote. A row is
// always one line, and one that cannot be read is left out and added to `faults`.
std::vector<CsvRow> ReadCsv(const std::filesystem::path& file, std::vector<Fault>& faults);

}  // namespace kelvadra

/*
 * Checks a content folder and packs its tables into one file. Layouts are checked only once the
 * tables have no faults, and nothing is written while any fault remains. The exit code is 0 for
 * success, 1 for faults or a failed write and 2 for wrong usage.
 */
#include <filesystem>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "tables/table_checks.h"
#include "tables/table_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: kelvadra-tables CONTENT_FOLDER TABLE_FILE\n");
    return 2;
  }
  const std::filesystem::path content = argv[1];
  kelvadra::TableSource source = kelvadra::LoadCheckedTables(content / "tables");
  if (source.Faults().empty()) kelvadra::CheckLayouts(source, content / "levels");
  for (const kelvadra::Fault& fault : source.Faults()) fmt::print(stderr, "{}\n", fault.ToString());
  if (!source.Faults().empty()) return 1;

  if (engine::WriteFile(argv[2], kelvadra::WriteTable(source.Tables()))) return 0;
  fmt::print(stderr, "{}: cannot be written\n", argv[2]);
  return 1;
}

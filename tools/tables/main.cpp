#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "tables/table_checks.h"
#include "tables/table_writer.h"

namespace {

bool Save(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
  std::ofstream stream(file, std::ios::binary);
  return (stream << bytes).flush().good();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: kelvadra-tables CSV_FOLDER TABLE_FILE\n");
    return 2;
  }
  const kelvadra::TableSource source = kelvadra::LoadCheckedTables(argv[1]);
  for (const kelvadra::Fault& fault : source.Faults()) fmt::print(stderr, "{}\n", fault.ToString());
  if (!source.Faults().empty()) return 1;

  if (Save(argv[2], kelvadra::WriteTable(source.Tables()))) return 0;
  fmt::print(stderr, "{}: cannot be written\n", argv[2]);
  return 1;
}

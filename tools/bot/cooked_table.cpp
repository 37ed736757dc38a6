#include "bot/cooked_table.h"

#include "config/res.h"
#include "config/tables/table_reader.h"
#include "engine/core/files.h"

namespace kelvadra {

Table ReadTableFile(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error(file.string() + " cannot be read");
  quilmo::TableReader reader(*bytes);
  Table table;
  table.Deserialize(reader);
  return table;
}

const Table& CookedTable() {
  static const Table table = ReadTableFile(std::filesystem::path(KELVADRA_ASSETS) / Res::TABLE);
  return table;
}

}  // namespace kelvadra

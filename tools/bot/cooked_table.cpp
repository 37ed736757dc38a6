/*
 * Loads what the build has cooked: the tables, which are kept for the whole run, and the level
 * layouts, which are read afresh at each call.
 */
#include "bot/cooked_table.h"

#include "config/path_define.h"
#include "config/res.h"
#include "config/tables/table_reader.h"
#include "engine/core/files.h"
#include "tables/layout_file.h"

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
  // Read at the first call, so the reference stays good until the program ends. If reading throws,
  // the next call tries again.
  static const Table table = ReadTableFile(std::filesystem::path(KELVADRA_ASSETS) / Res::TABLE);
  return table;
}

BoardCells CookedLayout(int templateId) {
  const auto folder = std::filesystem::path(KELVADRA_ASSETS) / PathDefine::LEVEL_PATH_PRE;
  std::vector<Fault> faults;
  const std::optional<LayoutFile> layout = ReadLayout(LayoutPath(folder, templateId), faults);
  if (!layout) throw std::runtime_error(faults.front().ToString());
  return layout->board;
}

}  // namespace kelvadra

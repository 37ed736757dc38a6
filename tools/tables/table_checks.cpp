#include "tables/table_checks.h"

namespace kelvadra {

TableSource LoadCheckedTables(const std::filesystem::path& folder) {
  TableSource source(folder);
  // A row that could not be read would be reported again by everything that refers to it.
  if (!source.Faults().empty()) return source;
  CheckGeneration(source);
  CheckAdventure(source);
  CheckTexts(source);
  return source;
}

}  // namespace kelvadra

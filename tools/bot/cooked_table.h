#pragma once

#include <filesystem>

#include "config/tables/table.h"
#include "puzzle/generator/deal_types.h"

namespace kelvadra {

// Throws when the file is missing or damaged.
Table ReadTableFile(const std::filesystem::path& file);

// The tables that the build has cooked from content/tables/.
const Table& CookedTable();

// The starting board of a level, as the build has cooked it. Throws when it is missing or damaged.
BoardCells CookedLayout(int templateId);

}  // namespace kelvadra

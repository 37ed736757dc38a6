#pragma once

#include <filesystem>

#include "config/tables/table.h"

namespace kelvadra {

// Throws when the file is missing or damaged.
Table ReadTableFile(const std::filesystem::path& file);

// The tables that the build has cooked from content/tables/.
const Table& CookedTable();

}  // namespace kelvadra

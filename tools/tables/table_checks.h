#pragma once

#include <filesystem>

#include "tables/table_source.h"

namespace kelvadra {

// Each of these adds to the source's faults whatever the game would trip over in its tables.
void CheckGeneration(TableSource& source);
void CheckAdventure(TableSource& source);
void CheckTexts(TableSource& source);

// The same for the layouts in `folder`, and for the levels that use them.
void CheckLayouts(TableSource& source, const std::filesystem::path& folder);

// Loads a folder of tables and, when every row could be read, makes all the checks.
TableSource LoadCheckedTables(const std::filesystem::path& folder);

}  // namespace kelvadra

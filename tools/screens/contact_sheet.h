#pragma once

#include <filesystem>

namespace kelvadra {

// Puts the pictures of a folder, which are all of one size, into one: eight to a row, in the order
// of their names. Returns false when there are none, and throws when a file is unusable.
bool WriteContactSheet(const std::filesystem::path& folder, const std::filesystem::path& sheetFile);

}  // namespace kelvadra

#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The files directly in a folder whose names match a pattern with * and ?, in the order of their
// names. A folder that cannot be read has none.
namespace Orvantel::FileTool {

std::vector<std::string> GetFileNames(const std::filesystem::path& folder,
                                      const std::string& searchPattern);
std::vector<std::filesystem::path> GetFileFullNames(const std::filesystem::path& folder,
                                                    const std::string& searchPattern);

}  // namespace Orvantel::FileTool

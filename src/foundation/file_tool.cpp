#include "foundation/file_tool.h"

#include <algorithm>

#include <fnmatch.h>

namespace Orvantel::FileTool {

std::vector<std::string> GetFileNames(const std::filesystem::path& folder,
                                      const std::string& searchPattern) {
  std::vector<std::string> names;
  for (const auto& file : GetFileFullNames(folder, searchPattern)) names.push_back(file.filename());
  return names;
}

std::vector<std::filesystem::path> GetFileFullNames(const std::filesystem::path& folder,
                                                    const std::string& searchPattern) {
  std::vector<std::filesystem::path> files;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    const bool matches = fnmatch(searchPattern.c_str(), entry.path().filename().c_str(), 0) == 0;
    if (matches && entry.is_regular_file(ignored)) files.push_back(absolute(entry.path()));
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace Orvantel::FileTool

#include "engine/core/files.h"

#include <fstream>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  // The size is the open file's: by now its name may belong to a newer one.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = file.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);
  std::ofstream stream(path, std::ios::binary);
  return (stream << bytes).flush().good();
}

}  // namespace engine

#include "engine/core/files.h"

#include <fstream>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);
  std::ofstream stream(path, std::ios::binary);
  return (stream << bytes).flush().good();
}

}  // namespace engine

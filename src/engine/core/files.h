#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The bytes of a whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes or replaces a file, and the folders above it. False when it could not be written whole.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine

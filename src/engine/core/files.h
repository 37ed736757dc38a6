#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The bytes of a whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace engine

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// The bytes of a whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Why a file that a program keeps for itself was not read.
enum class ReadObstacle {
  None,
  Missing,
  NotAFile,    // A link, a folder, a pipe or a device has the name.
  TooLarge,    // Longer than the limit: no file of the program's own is anywhere near it.
  Unreadable,  // The system refused, for the reason in `error`; permission, most often.
};

struct FileBytes {
  std::optional<std::string> bytes;
  ReadObstacle obstacle = ReadObstacle::None;
  std::error_code error;
};

// The bytes of a whole file of at most `limit` bytes. It follows no link at the name and opens
// nothing but a regular file, so that what has the name can neither send the read elsewhere nor
// hold it up for ever, as a pipe would.
FileBytes ReadOwnFile(const std::filesystem::path& path, std::size_t limit);

// Renames what has the name to "<name>.damaged-<n>", with the first n that is free, so that it
// stays for a look and leaves the name to a file of the program's own. A link is renamed itself,
// not what it points to.
std::error_code SetAside(const std::filesystem::path& path);

// Makes or replaces a file, and the folders above it. False when it could not be written whole.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine

#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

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
  std::chrono::sys_time<std::chrono::nanoseconds> modified;  // The file's that was read.
};

// An open file, closed with the object; -1 when there is none.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int number) : mNumber(number) {}
  Descriptor(Descriptor&& other) noexcept : mNumber(other.Release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor();

  int operator*() const { return mNumber; }
  explicit operator bool() const { return mNumber >= 0; }

  // Hands the file over to the caller, who closes it.
  int Release() { return std::exchange(mNumber, -1); }

 private:
  int mNumber = -1;
};

struct OwnFile {
  Descriptor descriptor;
  ReadObstacle obstacle = ReadObstacle::None;
  std::error_code error;
};

// Opens a file that the program keeps for itself with the flags of open(2), and never what else has
// the name: it follows no link there, waits for no pipe and takes no folder, so that nothing at the
// name can send what is read or written elsewhere, nor hold the program up for ever. This is the
// one place that tells a file of the program's own from what is not.
OwnFile OpenOwnFile(const std::filesystem::path& path, int flags);

// The bytes of a whole file of at most `limit` bytes, opened as OpenOwnFile opens it.
FileBytes ReadOwnFile(const std::filesystem::path& path, std::size_t limit);

// Makes or replaces a file, and the folders above it. False when it could not be written whole.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine

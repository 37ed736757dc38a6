#include "engine/core/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

FileBytes Refused(ReadObstacle obstacle, std::error_code error = {}) {
  return {std::nullopt, obstacle, error};
}

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) Descriptor(std::exchange(mNumber, other.Release()));
  return *this;
}

Descriptor::~Descriptor() {
  if (mNumber >= 0) close(mNumber);
}

OwnFile OpenOwnFile(const std::filesystem::path& path, int flags) {
  // Without O_NONBLOCK, opening a pipe waits for the other end, which may never come.
  Descriptor file(
      open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!file) {
    const std::error_code error = LastError();
    if (errno == ENOENT) return {.obstacle = ReadObstacle::Missing, .error = error};
    // A link, a pipe without a reader, and a folder opened to be written.
    if (errno == ELOOP || errno == ENXIO || errno == EISDIR) {
      return {.obstacle = ReadObstacle::NotAFile, .error = error};
    }
    return {.obstacle = ReadObstacle::Unreadable, .error = error};
  }
  struct stat facts = {};
  if (fstat(*file, &facts) != 0) {
    return {.obstacle = ReadObstacle::Unreadable, .error = LastError()};
  }
  if (!S_ISREG(facts.st_mode)) return {.obstacle = ReadObstacle::NotAFile};
  return {.descriptor = std::move(file)};
}

FileBytes ReadOwnFile(const std::filesystem::path& path, std::size_t limit) {
  OwnFile file = OpenOwnFile(path, O_RDONLY);
  if (!file.descriptor) return Refused(file.obstacle, file.error);
  const int descriptor = *file.descriptor;
  struct stat facts = {};
  if (fstat(descriptor, &facts) != 0) return Refused(ReadObstacle::Unreadable, LastError());
  if (static_cast<std::uintmax_t>(facts.st_size) > limit) return Refused(ReadObstacle::TooLarge);
  // The file may grow while it is read, so the limit holds for what is read, too.
  std::string bytes;
  std::array<char, 64 * 1024> chunk{};
  while (bytes.size() <= limit) {
    const ssize_t got = read(descriptor, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Refused(ReadObstacle::Unreadable, LastError());
    if (got == 0) break;
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
  if (bytes.size() > limit) return Refused(ReadObstacle::TooLarge);
  const auto modified =
      std::chrono::seconds(facts.st_mtim.tv_sec) + std::chrono::nanoseconds(facts.st_mtim.tv_nsec);
  return {.bytes = std::move(bytes), .modified = decltype(FileBytes::modified)(modified)};
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);
  std::ofstream stream(path, std::ios::binary);
  return (stream << bytes).flush().good();
}

}  // namespace engine

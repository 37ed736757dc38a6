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

FileBytes Refused(ReadObstacle obstacle, int error = 0) {
  return {std::nullopt, obstacle, {error, std::generic_category()}};
}

class Descriptor {
 public:
  explicit Descriptor(int number) : mNumber(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (mNumber >= 0) close(mNumber);
  }
  int operator*() const { return mNumber; }

 private:
  int mNumber;
};

}  // namespace

FileBytes ReadOwnFile(const std::filesystem::path& path, std::size_t limit) {
  // Without O_NONBLOCK, opening a pipe waits for a writer that never comes.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (*file < 0) {
    if (errno == ENOENT) return Refused(ReadObstacle::Missing, errno);
    if (errno == ELOOP || errno == ENXIO) return Refused(ReadObstacle::NotAFile, errno);
    return Refused(ReadObstacle::Unreadable, errno);
  }
  struct stat facts = {};
  if (fstat(*file, &facts) != 0) return Refused(ReadObstacle::Unreadable, errno);
  if (!S_ISREG(facts.st_mode)) return Refused(ReadObstacle::NotAFile);
  if (static_cast<std::uintmax_t>(facts.st_size) > limit) return Refused(ReadObstacle::TooLarge);
  // The file may grow while it is read, so the limit holds for what is read, too.
  std::string bytes;
  std::array<char, 64 * 1024> chunk{};
  while (bytes.size() <= limit) {
    const ssize_t got = read(*file, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Refused(ReadObstacle::Unreadable, errno);
    if (got == 0) break;
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
  if (bytes.size() > limit) return Refused(ReadObstacle::TooLarge);
  return {std::move(bytes)};
}

std::error_code SetAside(const std::filesystem::path& path) {
  for (int number = 1;; ++number) {
    const std::string aside = path.string() + ".damaged-" + std::to_string(number);
    // Unlike rename, this leaves alone what already has the new name.
    const int renamed =
        renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
    if (renamed == 0) return {};
    if (errno != EEXIST) return {errno, std::generic_category()};
  }
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);
  std::ofstream stream(path, std::ios::binary);
  return (stream << bytes).flush().good();
}

}  // namespace engine

#include "engine/storage/file_operations.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Closing counts as a step: some file systems report a full disk only then.
std::error_code WithOpen(const std::filesystem::path& path, int flags, auto use) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return LastError();
  std::error_code error = use(descriptor) ? std::error_code() : LastError();
  if (close(descriptor) != 0 && !error) error = LastError();
  return error;
}

}  // namespace

FileBytes FileOperations::Read(const Path& file, std::size_t limit) {
  return ReadOwnFile(file, limit);
}

// Whatever had the name goes first, and the new file must be the one that is opened: a link planted
// at the name would otherwise take the bytes wherever it points.
std::error_code FileOperations::Write(const Path& file, std::string_view bytes) {
  if (unlink(file.c_str()) != 0 && errno != ENOENT) return LastError();
  return WithOpen(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, [&](int descriptor) {
    while (!bytes.empty()) {
      const ssize_t written = write(descriptor, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    return true;
  });
}

std::error_code FileOperations::Sync(const Path& path) {
  // EINVAL comes from a file system that has nothing to flush.
  return WithOpen(path, O_RDONLY,
                  [](int descriptor) { return fsync(descriptor) == 0 || errno == EINVAL; });
}

std::error_code FileOperations::Rename(const Path& from, const Path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return error;
}

std::error_code FileOperations::SetAside(const Path& file) { return engine::SetAside(file); }

}  // namespace engine

#include "engine/storage/file_operations.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code ErrorOf(int result) { return result == 0 ? std::error_code() : LastError(); }

// Closing counts as a step: some file systems report a full disk only then.
std::error_code WithOpen(const std::filesystem::path& path, int flags, auto use) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return LastError();
  std::error_code error = use(descriptor) ? std::error_code() : LastError();
  if (close(descriptor) != 0 && !error) error = LastError();
  return error;
}

// The call is missing, rather than refused for what has the names.
bool IsLacking(std::error_code error) {
  return error == std::errc::invalid_argument || error == std::errc::function_not_supported ||
         error == std::errc::operation_not_supported;
}

}  // namespace

FileBytes FileOperations::Read(const Path& file, std::size_t limit) {
  return ReadOwnFile(file, limit);
}

OwnFile FileOperations::Open(const Path& file, int flags) {
  OwnFile opened = OpenOwnFile(file, flags);
  if (opened.obstacle != ReadObstacle::NotAFile) return opened;
  if (const std::error_code error = SetAside(file)) {
    return {.obstacle = ReadObstacle::NotAFile, .error = error};
  }
  return OpenOwnFile(file, flags);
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
  return ErrorOf(rename(from.c_str(), to.c_str()));
}

// A call of Linux alone: POSIX has no rename that keeps what has the new name.
std::error_code FileOperations::RenameNoReplace(const Path& from, const Path& to) {
  return ErrorOf(renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
}

// Links the link itself, as AT_SYMLINK_FOLLOW is not given.
std::error_code FileOperations::Link(const Path& from, const Path& to) {
  return ErrorOf(linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0));
}

std::error_code FileOperations::Remove(const Path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  return error;
}

std::error_code FileOperations::SetAside(const Path& file) {
  for (int number = 1;; ++number) {
    const std::error_code error =
        MoveToFreeName(file, Path(file) += ".damaged-" + std::to_string(number));
    if (error != std::errc::file_exists) return error;
  }
}

// Files served through FUSE, as from a memory card or another system's disk, often lack the
// rename that keeps the new name, and some lack hard links as well.
std::error_code FileOperations::MoveToFreeName(const Path& from, const Path& to) {
  std::error_code error = RenameNoReplace(from, to);
  if (!IsLacking(error)) return error;
  error = Link(from, to);
  if (!error) {
    error = Remove(from);
    if (error) Remove(to);
    return error;
  }
  if (!IsLacking(error) && error != std::errc::operation_not_permitted) return error;
  return MoveOntoPlaceholder(from, to);
}

// The new name is first taken by an empty file or folder of this program's own, which only a name
// that nothing had can be, so that the rename replaces nothing but that.
std::error_code FileOperations::MoveOntoPlaceholder(const Path& from, const Path& to) {
  struct stat facts = {};
  if (lstat(from.c_str(), &facts) != 0) return LastError();
  const bool isFolder = S_ISDIR(facts.st_mode);
  if (isFolder && mkdir(to.c_str(), S_IRWXU) != 0) return LastError();
  if (!isFolder) {
    const std::error_code error =
        WithOpen(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, [](int) { return true; });
    if (error) return error;
  }
  const std::error_code error = Rename(from, to);
  if (error) Remove(to);
  return error;
}

}  // namespace engine

#include "platform/desktop/data_folder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/file_operations.h"
#include "platform/device_error.h"

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view LOCK_NAME = "InstanceLock";

// Room for the longest name that the game gives a file of its own, such as
// "GoogleAdsTaichiData.bak.damaged-1" or "outbox/attribution.jsonl.old", with digits to spare.
constexpr std::size_t LONGEST_NAME = 64;

std::error_code LastError() { return {errno, std::generic_category()}; }

// The base-directory rules say to ignore a relative XDG_DATA_HOME, and SDL would take it as it is:
// the saves would land under whatever folder the game was started from, and be lost from the next.
void IgnoreRelativeDataHome() {
  const char* home = std::getenv("XDG_DATA_HOME");
  if (home && !fs::path(home).is_absolute()) unsetenv("XDG_DATA_HOME");
}

fs::path DefaultDataFolder() {
  IgnoreRelativeDataHome();
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "kelvadra"),
                                                          SDL_free);
  if (!folder) throw DeviceError(Refusal{RefusalKind::FolderUnwritable, {}, SDL_GetError()});
  return fs::path(folder.get()).parent_path();
}

// Otherwise every save would fail for as long as the game runs, and the player would learn why
// only from the log.
fs::path Roomy(const fs::path& folder) {
  std::error_code error;
  fs::path absolute = fs::absolute(folder, error);
  if (!error && absolute.native().size() + 1 + LONGEST_NAME < PATH_MAX) return absolute;
  throw DeviceError(Refusal{RefusalKind::PathTooLong, folder,
                            error ? error.message() : "it leaves no room for the names of files"});
}

void Make(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw DeviceError(Refusal{RefusalKind::FolderUnwritable, folder, error.message()});
}

// A read is enough for a lock, and a lock file that cannot be written still serves. Whatever else
// has the name is set aside, as it could not be locked for good.
int OpenLock(const fs::path& folder) {
  const fs::path file = folder / LOCK_NAME;
  OwnFile lock = FileOperations().Open(file, O_RDONLY | O_CREAT);
  if (lock.descriptor) return lock.descriptor.Release();
  if (lock.obstacle == ReadObstacle::NotAFile) {
    throw DeviceError(Refusal{RefusalKind::FileUnreadable, file, "it is not a regular file"});
  }
  // One left by a run as another user is the file's fault, not the folder's.
  std::error_code ignored;
  if (fs::exists(fs::symlink_status(file, ignored))) {
    throw DeviceError(Refusal{RefusalKind::FileUnreadable, file, lock.error.message()});
  }
  throw DeviceError(Refusal{RefusalKind::FolderUnwritable, folder, lock.error.message()});
}

// Permissions do not tell the whole story, so this tries.
std::error_code TryWriting(const fs::path& folder) {
  std::string probe = folder / "probe-XXXXXX";
  const int file = mkstemp(probe.data());
  if (file < 0) return LastError();
  close(file);
  unlink(probe.c_str());
  return {};
}

}  // namespace

DataFolder::DataFolder(const std::optional<fs::path>& chosen)
    : mPath(Roomy(chosen ? *chosen : DefaultDataFolder())) {
  Make(mPath);
  mLock = OpenLock(mPath);
  // The lock is the first thing, so that a second instance leaves the folder as it found it.
  if (flock(mLock, LOCK_EX | LOCK_NB) != 0) {
    const std::error_code error = LastError();
    close(mLock);
    if (error == std::errc::operation_would_block) {
      throw DeviceError(Refusal{RefusalKind::FolderInUse, mPath, {}});
    }
    throw DeviceError(Refusal{RefusalKind::FolderUnwritable, mPath, error.message()});
  }
  if (const std::error_code error = TryWriting(mPath)) {
    close(mLock);
    throw DeviceError(Refusal{RefusalKind::FolderUnwritable, mPath, error.message()});
  }
}

DataFolder::~DataFolder() { close(mLock); }

}  // namespace platform

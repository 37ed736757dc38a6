#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/files.h"

namespace engine {

// The steps by which the program reads and changes the files of its own. A test overrides them to
// make each one fail, or to be a file system that lacks a call.
class FileOperations {
 public:
  using Path = std::filesystem::path;

  virtual ~FileOperations() = default;

  // Reads as ReadOwnFile does.
  virtual FileBytes Read(const Path& file, std::size_t limit);

  // Opens as OpenOwnFile does. Whatever else has the name is set aside first, once, so that the
  // name serves a file of the program's own again.
  virtual OwnFile Open(const Path& file, int flags);

  // Makes the file anew, in place of whatever had its name.
  virtual std::error_code Write(const Path& file, std::string_view bytes);

  // Returns once the file or the folder would survive a power cut.
  virtual std::error_code Sync(const Path& path);

  // Takes the name from whatever had it.
  virtual std::error_code Rename(const Path& from, const Path& to);

  // Fails with EEXIST where something has the new name, and leaves that alone. A file system that
  // lacks the call fails with EINVAL or ENOSYS.
  virtual std::error_code RenameNoReplace(const Path& from, const Path& to);

  // A second name for the same file; EEXIST where the name is taken. A file system without hard
  // links fails with EPERM.
  virtual std::error_code Link(const Path& from, const Path& to);

  virtual std::error_code Remove(const Path& path);

  // Renames what has the name to "<name>.damaged-<n>", with the first n that is free, so that it
  // stays for a look and leaves the name to a file of the program's own. A link is renamed itself,
  // not what it points to. Whatever the file system lacks, nothing that had a name is replaced.
  virtual std::error_code SetAside(const Path& file);

 private:
  std::error_code MoveToFreeName(const Path& from, const Path& to);
  std::error_code MoveOntoPlaceholder(const Path& from, const Path& to);
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/files.h"

namespace engine {

// The steps by which a save reads and changes the disk. A test overrides them to make each one
// fail.
class FileOperations {
 public:
  using Path = std::filesystem::path;

  virtual ~FileOperations() = default;

  // Reads as ReadOwnFile does.
  virtual FileBytes Read(const Path& file, std::size_t limit);

  // Makes the file anew, in place of whatever had its name.
  virtual std::error_code Write(const Path& file, std::string_view bytes);

  // Returns once the file or the folder would survive a power cut.
  virtual std::error_code Sync(const Path& path);

  virtual std::error_code Rename(const Path& from, const Path& to);

  // Moves a damaged file out of the way, as engine::SetAside does.
  virtual std::error_code SetAside(const Path& file);
};

}  // namespace engine

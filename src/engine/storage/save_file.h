#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/storage/file_operations.h"

namespace engine {

// A stored value makes its JSON when asked, which leaves that work to the writer's thread. It never
// changes, so both threads can share it.
using SavedValue = std::function<nlohmann::json()>;
using SaveContents = std::map<std::string, std::shared_ptr<const SavedValue>, std::less<>>;

// One save file on the disk, and its last good copy beside it.
class SaveFile {
 public:
  using Path = std::filesystem::path;

  SaveFile(Path path, std::optional<std::string> password, FileOperations& disk)
      : mPath(std::move(path)), mPassword(std::move(password)), mDisk(disk) {}

  // The file or, failing that, its copy. What cannot be read, or whose bytes have changed since
  // they were written, is set aside under another name.
  SaveContents Read();

  // Whether Read had to fall back on the copy.
  bool WasRecovered() const { return mWasRecovered; }

  // The last good copy as Read found it, empty when there is none. Whatever Read made of a damaged
  // value is written over the copy too, so only a reader that knows the value can tell it.
  const SaveContents& Copy() const { return mCopy; }

  // A failure is logged, and leaves the file whole.
  bool Write(const SaveContents& contents) const;

 private:
  Path CopyPath() const { return Path(mPath) += ".bak"; }
  std::optional<SaveContents> ReadOrSetAside(const Path& path);
  std::optional<SaveContents> Decode(const std::string& bytes) const;
  void SetAside(const Path& path);
  std::error_code Replace(const Path& path, std::string_view bytes) const;

  Path mPath;
  std::optional<std::string> mPassword;
  FileOperations& mDisk;
  bool mWasRecovered = false;
  SaveContents mCopy;

  // Why a damaged file is still in place. It must not be written over.
  std::error_code mObstacle;
};

}  // namespace engine

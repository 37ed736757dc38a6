#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/host/refusal.h"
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

  // The file or, when it fails its check, its last good copy; the copy is read only then. What is
  // damaged, or is not a file at all, is set aside under another name. When neither passes, what
  // still parses of the newer one is taken as it stands, for each reader to keep what passes its
  // own rules. Nothing is read or moved once one of them cannot be read.
  SaveContents Read();

  // Whether the contents did not come from the file itself, which should be written again.
  bool WasRecovered() const { return mWasRecovered; }

  // Whether some of what Read found on the disk may be lost: no copy of it passed its check.
  bool HasLost() const { return mHasLost; }

  // Why the file can be neither read nor set aside. It is then never written either.
  const std::optional<Refusal>& Refused() const { return mRefusal; }

  // The last good copy as Read found it, empty when there is none or Read had no need of it.
  // Whatever Read made of a damaged value is written over the copy too, so only a reader that knows
  // the value can tell it.
  const SaveContents& Copy() const { return mCopy; }

  const Path& FilePath() const { return mPath; }

  // A failure is logged, and leaves the file whole.
  std::error_code Write(const SaveContents& contents) const;

 private:
  Path CopyPath() const { return Path(mPath) += ".bak"; }
  struct Reading;

  Reading Take(const Path& path) const;
  SaveContents Choose(Reading& file, Reading& copy);
  void SetAside(const Path& path, const Reading& reading);
  void Refuse(const Path& path, std::error_code error);
  std::error_code Replace(const Path& path, std::string_view bytes) const;

  Path mPath;
  std::optional<std::string> mPassword;
  FileOperations& mDisk;
  bool mWasRecovered = false;
  bool mHasLost = false;
  std::optional<Refusal> mRefusal;
  SaveContents mCopy;

  // Why a damaged file is still in place. It must not be written over.
  std::error_code mObstacle;
};

}  // namespace engine

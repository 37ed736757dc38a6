#pragma once

#include <mutex>

#include "engine/storage/file_operations.h"

namespace platform {

// A disk that a test can fill up or turn read-only, or whose files it can make another owner's.
// Saves run on a thread of their own, so the faults are guarded.
class FaultyDisk final : public engine::FileOperations {
 public:
  void SetFault(std::error_code fault);
  void SetReadFault(std::error_code fault);

  // A failing read finds the file there but may not open it, as with a file of another owner.
  engine::FileBytes Read(const Path& file, std::size_t limit) override;

  // A failing write leaves half its bytes behind, as a disk that fills up in the middle would.
  std::error_code Write(const Path& file, std::string_view bytes) override;
  std::error_code Sync(const Path& path) override;
  std::error_code Rename(const Path& from, const Path& to) override;
  std::error_code SetAside(const Path& file) override;

 private:
  std::error_code Fault() const;

  mutable std::mutex mMutex;
  std::error_code mFault;
  std::error_code mReadFault;
};

}  // namespace platform

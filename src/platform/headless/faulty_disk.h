#pragma once

#include <mutex>

#include "engine/storage/file_operations.h"

namespace platform {

// A disk that a test can fill up or turn read-only. Saves run on a thread of their own, so the
// fault is guarded.
class FaultyDisk final : public engine::FileOperations {
 public:
  void SetFault(std::error_code fault);

  // A failing write leaves half its bytes behind, as a disk that fills up in the middle would.
  std::error_code Write(const Path& file, std::string_view bytes) override;
  std::error_code Sync(const Path& path) override;
  std::error_code Rename(const Path& from, const Path& to) override;

 private:
  std::error_code Fault() const;

  mutable std::mutex mMutex;
  std::error_code mFault;
};

}  // namespace platform

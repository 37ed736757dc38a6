/*
 * Collects bytes in a `.partial` file beside the target and renames it on Commit; the destructor
 * deletes what was not renamed.
 */
#include "platform/web/download_file.h"

namespace platform {

DownloadFile::DownloadFile(std::filesystem::path target)
    : mTarget(std::move(target)), mPartial(mTarget.string() + ".partial") {
  // Without its folder the stream fails, and that is what gets reported.
  std::error_code ignored;
  std::filesystem::create_directories(mTarget.parent_path(), ignored);
  mStream.open(mPartial, std::ios::binary);
}

DownloadFile::~DownloadFile() {
  std::error_code ignored;
  std::filesystem::remove(mPartial, ignored);
}

bool DownloadFile::Append(std::string_view bytes) { return static_cast<bool>(mStream << bytes); }

bool DownloadFile::Commit() {
  // Closing flushes the last bytes, so a write that fails only now still shows in the stream's
  // state before the rename.
  mStream.close();
  if (!mStream) return false;
  std::error_code error;
  std::filesystem::rename(mPartial, mTarget, error);
  return !error;
}

}  // namespace platform

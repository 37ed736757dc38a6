/*
 * Passes file operations on to the real ones unless a fault is set, which then becomes their
 * result. Reads have a fault of their own, apart from the one shared by the operations that change
 * or sync files. Both faults stay until they are set again, and an empty error code clears them.
 */
#include "platform/headless/faulty_disk.h"

namespace platform {

void FaultyDisk::SetFault(std::error_code fault) {
  const std::scoped_lock lock(mMutex);
  mFault = fault;
}

std::error_code FaultyDisk::Fault() const {
  const std::scoped_lock lock(mMutex);
  return mFault;
}

void FaultyDisk::SetReadFault(std::error_code fault) {
  const std::scoped_lock lock(mMutex);
  mReadFault = fault;
}

engine::FileBytes FaultyDisk::Read(const Path& file, std::size_t limit) {
  // The real read comes first, outside the lock, because its result tells whether the file exists:
  // a missing file stays missing even under a fault.
  engine::FileBytes read = FileOperations::Read(file, limit);
  const std::scoped_lock lock(mMutex);
  if (!mReadFault || read.obstacle == engine::ReadObstacle::Missing) return read;
  return {.obstacle = engine::ReadObstacle::Unreadable, .error = mReadFault};
}

std::error_code FaultyDisk::Write(const Path& file, std::string_view bytes) {
  const std::error_code fault = Fault();
  if (!fault) return FileOperations::Write(file, bytes);
  // Of 5 bytes, 2 are written. What this write returns is dropped in favour of the fault.
  FileOperations::Write(file, bytes.substr(0, bytes.size() / 2));
  return fault;
}

std::error_code FaultyDisk::Sync(const Path& path) {
  const std::error_code fault = Fault();
  return fault ? fault : FileOperations::Sync(path);
}

std::error_code FaultyDisk::Rename(const Path& from, const Path& to) {
  const std::error_code fault = Fault();
  return fault ? fault : FileOperations::Rename(from, to);
}

std::error_code FaultyDisk::SetAside(const Path& file) {
  const std::error_code fault = Fault();
  return fault ? fault : FileOperations::SetAside(file);
}

}  // namespace platform

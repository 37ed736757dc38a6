/*
 * Appends JSON lines to a file from a worker thread, so that callers do not wait for the disk.
 * Append queues a finished line under the mutex, Work takes the whole queue and writes it with the
 * lock released, and Flush waits until nothing is queued or being written. Both sides wait on one
 * condition variable.
 */
#include "standins/outbox.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/host/application.h"
#include "engine/storage/file_operations.h"

namespace kelvadra {

namespace fs = std::filesystem;

namespace {

// A link at the folder's name would take the lines elsewhere.
void MakeFolder(engine::FileOperations& disk, const fs::path& folder) {
  std::error_code error;
  // symlink_status does not follow links, so even a link to a real directory counts as something
  // else and is set aside.
  const fs::file_status status = fs::symlink_status(folder, error);
  if (fs::exists(status) && !fs::is_directory(status)) disk.SetAside(folder);
  fs::create_directory(folder, error);
}

// A link at the name would take the lines elsewhere, and a pipe would hold up the quit for ever.
int OpenToAppend(engine::FileOperations& disk, const fs::path& path) {
  MakeFolder(disk, path.parent_path());
  // Release hands the descriptor over, so the caller has to close it.
  return disk.Open(path, O_WRONLY | O_APPEND | O_CREAT).descriptor.Release();
}

}  // namespace

Outbox::Outbox(std::string_view name)
    : mFile(App().Device().dataFolder / "outbox" / name),
      mThread([this](const std::stop_token& stop) { Work(stop); }) {}

void Outbox::Append(const nlohmann::ordered_json& fields) {
  // The time goes in first and update adds the fields behind it. A field that is itself called
  // "time" would replace it.
  nlohmann::ordered_json line{{"time", Seconds(App().WallClock().time_since_epoch()).count()}};
  line.update(fields);
  // Text that is not valid UTF-8 gets replacement characters instead of an exception. The work is
  // done before locking, to keep the lock short.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  const std::scoped_lock lock(mMutex);
  mWaiting.push_back(std::move(text));
  // Flush waits on the same variable, so waking just one waiter could miss the worker.
  mChanged.notify_all();
}

void Outbox::Flush() {
  std::unique_lock lock(mMutex);
  // An empty queue is not enough: Work empties it before the lines are written, and mIsWriting
  // covers that gap.
  mChanged.wait(lock, [this] { return mWaiting.empty() && !mIsWriting; });
}

void Outbox::Work(const std::stop_token& stop) {
  std::unique_lock lock(mMutex);
  // After a stop request the wait still returns true while lines are queued, so the loop ends only
  // once they have been written.
  while (mChanged.wait(lock, stop, [this] { return !mWaiting.empty(); })) {
    const std::vector<std::string> lines = std::exchange(mWaiting, {});
    mIsWriting = true;
    lock.unlock();
    for (const std::string& line : lines) Write(line);
    lock.lock();
    mIsWriting = false;
    mChanged.notify_all();
  }
}

// A line that cannot be written is lost, as an event may be on its way to a real service.
void Outbox::Write(const std::string& line) const {
  engine::FileOperations disk;
  int file = OpenToAppend(disk, mFile);
  struct stat facts = {};
  // The limit is 262144 bytes. At 262100 a line of 44 bytes still fits, while one of 50 would make
  // 262150 and starts a new file.
  if (file >= 0 && fstat(file, &facts) == 0 &&
      static_cast<std::uintmax_t>(facts.st_size) + line.size() > MAX_BYTES) {
    close(file);
    // If the rename fails, the line is dropped rather than let the file outgrow its limit.
    const std::error_code error = disk.Rename(mFile, fs::path(mFile) += ".old");
    file = error ? -1 : OpenToAppend(disk, mFile);
  }
  if (file < 0) return;
  for (std::string_view left = line; !left.empty();) {
    const ssize_t written = write(file, left.data(), left.size());
    // write may take only part of a line: after 30 of 50 bytes the loop goes on with the other 20.
    // An interrupted call is tried again.
    if (written < 0 && errno != EINTR) break;
    if (written > 0) left.remove_prefix(written);
  }
  close(file);
}

nlohmann::ordered_json ToOrderedJson(const EventParameters& parameters) {
  // Starts as an object, so that no parameters give {} and not null. A repeated key keeps its
  // first place and takes the last value.
  auto object = nlohmann::ordered_json::object();
  for (const EventParameter& parameter : parameters) {
    std::visit([&](const auto& value) { object[parameter.key] = value; }, parameter.value);
  }
  return object;
}

}  // namespace kelvadra

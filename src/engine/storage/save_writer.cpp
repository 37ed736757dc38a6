#include "engine/storage/save_writer.h"

#include <utility>

namespace engine {

void SaveWriter::Queue(const std::shared_ptr<const SaveFile>& file, SaveContents contents,
                       bool canWait) {
  if (!mThread.joinable()) {
    mThread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  }
  {
    const std::scoped_lock lock(mMutex);
    mFailed.erase(file);
    mWaiting[file] = {std::move(contents), canWait};
  }
  mChanged.notify_all();
}

bool SaveWriter::Flush(std::optional<Seconds> longest) {
  std::unique_lock lock(mMutex);
  mWaiting.merge(mFailed);
  mChanged.notify_all();
  const auto isDone = [this] { return mWaiting.empty() && !mIsWriting; };
  if (!longest) {
    mChanged.wait(lock, isDone);
  } else if (!mChanged.wait_for(lock, *longest, isDone)) {
    return false;
  }
  return mFailed.empty();
}

SaveWriter::Failures SaveWriter::Failing() const {
  const std::scoped_lock lock(mMutex);
  Failures failures;
  for (const auto& [file, error] : mFailing) failures[file->FilePath()] = error;
  return failures;
}

void SaveWriter::Watch(std::function<void(bool)> watcher) {
  const std::scoped_lock lock(mMutex);
  mWatcher = std::move(watcher);
}

void SaveWriter::Work(const std::stop_token& stop) {
  std::unique_lock lock(mMutex);
  while (mChanged.wait(lock, stop, [this] { return !mWaiting.empty(); })) {
    Jobs jobs = std::exchange(mWaiting, {});
    mIsWriting = true;
    const bool wasFailing = !mFailing.empty();
    lock.unlock();
    WriteAll(jobs);
    lock.lock();
    mIsWriting = false;
    // Under the lock, so that a watcher set meanwhile is never called after it was replaced.
    if (mWatcher && wasFailing != !mFailing.empty()) mWatcher(!mFailing.empty());
    // A failed version is worth another try only while there is no newer one.
    std::erase_if(jobs, [this](const auto& job) { return mWaiting.contains(job.first); });
    mFailed.merge(jobs);
    mChanged.notify_all();
  }
}

// Leaves in `jobs` those that failed. A quit on a slow disk may be cut short, so what the player
// would miss goes first.
void SaveWriter::WriteAll(Jobs& jobs) {
  for (const bool canWait : {false, true}) {
    std::erase_if(jobs, [&](const auto& job) {
      if (job.second.canWait != canWait) return false;
      const std::error_code error = job.first->Write(job.second.contents);
      const std::scoped_lock lock(mMutex);
      if (error) mFailing[job.first] = error;
      if (!error) mFailing.erase(job.first);
      return !error;
    });
  }
}

}  // namespace engine

#include "engine/storage/save_writer.h"

#include <utility>

namespace engine {

void SaveWriter::Queue(const std::shared_ptr<const SaveFile>& file, SaveContents contents) {
  if (!mThread.joinable()) {
    mThread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  }
  {
    const std::scoped_lock lock(mMutex);
    mFailed.erase(file);
    mWaiting[file] = std::move(contents);
  }
  mChanged.notify_all();
}

bool SaveWriter::Flush() {
  std::unique_lock lock(mMutex);
  mWaiting.merge(mFailed);
  mChanged.notify_all();
  mChanged.wait(lock, [this] { return mWaiting.empty() && !mIsWriting; });
  return mFailed.empty();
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
    lock.unlock();
    const bool wasFailing = !mFailing.empty();
    std::erase_if(jobs, [this](const auto& job) {
      const bool isWritten = job.first->Write(job.second);
      if (isWritten) mFailing.erase(job.first);
      if (!isWritten) mFailing.insert(job.first);
      return isWritten;
    });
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

}  // namespace engine

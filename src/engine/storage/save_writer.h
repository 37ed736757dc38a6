#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/basics.h"
#include "engine/storage/save_file.h"

namespace engine {

// Writes save files on a thread of its own. Of the versions of a file that arrive while the disk is
// busy, only the last is written. Those that can wait are written after the others.
class SaveWriter {
 public:
  // The reason why the last write of each file that failed did not reach the disk.
  using Failures = std::map<std::filesystem::path, std::error_code>;

  ~SaveWriter() { Flush(); }

  void Queue(const std::shared_ptr<const SaveFile>& file, SaveContents contents,
             bool canWait = false);

  // Waits for the disk, for at most `longest` when given, trying once more what failed before, and
  // says whether everything is on it.
  bool Flush(std::optional<Seconds> longest = std::nullopt);

  Failures Failing() const;

  // Told, on the writer's thread, when a file first fails to be written, and when every file that
  // failed has been written since. The watcher runs under the writer's lock, so it may do no more
  // than post to the main thread: a save or a flush from it would wait for ever.
  void Watch(std::function<void(bool isFailing)> watcher);

 private:
  struct Job {
    SaveContents contents;
    bool canWait = false;
  };
  using Jobs = std::map<std::shared_ptr<const SaveFile>, Job>;

  void Work(const std::stop_token& stop);
  void WriteAll(Jobs& jobs);

  mutable std::mutex mMutex;
  std::condition_variable_any mChanged;
  Jobs mWaiting, mFailed;
  std::map<std::shared_ptr<const SaveFile>, std::error_code> mFailing;  // Whose last write failed.
  std::function<void(bool)> mWatcher;
  bool mIsWriting = false;
  std::jthread mThread;  // Started by the first save.
};

}  // namespace engine

#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "engine/storage/save_file.h"

namespace engine {

// Writes save files on a thread of its own. Of the versions of a file that arrive while the disk is
// busy, only the last is written.
class SaveWriter {
 public:
  ~SaveWriter() { Flush(); }

  void Queue(const std::shared_ptr<const SaveFile>& file, SaveContents contents);
  bool Flush();

  // Told, on the writer's thread, when a file first fails to be written, and when every file that
  // failed has been written since. The watcher runs under the writer's lock, so it may do no more
  // than post to the main thread: a save or a flush from it would wait for ever.
  void Watch(std::function<void(bool isFailing)> watcher);

 private:
  using Jobs = std::map<std::shared_ptr<const SaveFile>, SaveContents>;

  void Work(const std::stop_token& stop);

  std::mutex mMutex;
  std::condition_variable_any mChanged;
  Jobs mWaiting, mFailed;
  std::set<std::shared_ptr<const SaveFile>> mFailing;  // Whose last write failed.
  std::function<void(bool)> mWatcher;
  bool mIsWriting = false;
  std::jthread mThread;  // Started by the first save.
};

}  // namespace engine

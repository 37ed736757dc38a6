/*
 * Downloads queued files in parallel and reports progress, completion and failure through
 * callbacks. OnUpdate drives it all: it advances the running workers, drops those that have ended,
 * then fills free places from taskQueues. A task is shared by the queue, its worker and
 * taskProgressDic, so its progress survives a failed attempt.
 */
#include "resources/update/download_file_manager.h"

#include "engine/host/application.h"
#include "foundation/log_manager.h"

namespace {

constexpr std::chrono::seconds TIMEOUT{20};

// The callback is a copy, since it may start another download and so be replaced.
void Call(auto callback, auto... values) {
  if (callback) callback(values...);
}

}  // namespace

void DownloadFileManager::AddTask(DownLoadFileTask task) {
  taskQueues.push_back(std::make_shared<DownLoadFileTask>(std::move(task)));
  taskProgressDic.push_back(taskQueues.back());
  engine::App().RequestFrame();
}

void DownloadFileManager::InitTaskQueue(std::deque<DownLoadFileTask> tasks) {
  taskQueues.clear();
  for (DownLoadFileTask& task : tasks) AddTask(std::move(task));
}

// The failed tasks already wait in taskQueues, so lifting the stop is enough for the next OnUpdate
// to start them again.
void DownloadFileManager::RetryWhenFailed() {
  failCount = 0;
  interrupted = false;
  engine::App().RequestFrame();
}

void DownloadFileManager::Reset() {
  taskQueues.clear();
  taskProgressDic.clear();
  RetryWhenFailed();
}

void DownloadFileManager::OnUpdate() {
  for (auto worker = downLoadWorkers.begin(); worker != downLoadWorkers.end();) {
    if (!Advance(*worker)) {
      ++worker;
      continue;
    }
    // The worker must be gone before CheckForEnd, which reports nothing while downLoadWorkers has
    // an entry.
    worker = downLoadWorkers.erase(worker);
    CheckForEnd();
  }
  if (!interrupted) StartDownloads();
}

bool DownloadFileManager::Advance(DownLoadWorker& worker) {
  auto& [task, request] = worker;
  const bool isDone = request.Poll();
  if (request.HasFailed()) {
    Orvantel::LogManager::LogError("download [", task->url, "] error : ", request.Error());
    Call(task->downFailCallBack);
    taskQueues.push_back(task);
    if (++failCount >= FAIL_COUNT) interrupted = true;
    return true;
  }
  // A retry begins again from zero, so keeping the highest value seen stops the total from falling
  // back.
  task->downloadProgress = std::max(task->downloadProgress, request.Progress());
  ReportProgress();
  if (isDone) Call(task->downCompletedCallBack);
  return isDone;
}

void DownloadFileManager::ReportProgress() const {
  if (taskProgressDic.empty()) return;
  float sum = 0;
  for (const auto& task : taskProgressDic) sum += task->downloadProgress;
  Call(onDownloadProgress, sum / static_cast<float>(taskProgressDic.size()));
}

void DownloadFileManager::CheckForEnd() const {
  if (!downLoadWorkers.empty()) return;
  // Workers still running when the queue stops are left to finish, and the last one to go reports
  // the failure.
  if (interrupted) return Call(onDownloadFail);
  if (taskQueues.empty()) Call(onDownloadCompleted);
}

// Both limits shrink as downloads start, so a frame fills about half of the free places.
void DownloadFileManager::StartDownloads() {
  // With ten tasks and no workers, 3 start in the first frame, since started = 3 then meets 6 - 3.
  // The next two frames start 2 and 1.
  for (int started = 0; started < std::ssize(taskQueues) &&
                        started < MaxParallelQuantity - std::ssize(downLoadWorkers);
       ++started) {
    const auto task = taskQueues.front();
    taskQueues.pop_front();
    downLoadWorkers.push_back({task, engine::WebRequest({task->url, TIMEOUT, task->targetPath})});
    engine::App().RequestFrame();
  }
}

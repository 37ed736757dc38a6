#pragma once

#include <deque>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/web_request.h"
#include "foundation/mono_singleton.h"

// One file to fetch. Its target is replaced only by a download that has arrived whole.
struct DownLoadFileTask {
  std::string url;
  std::filesystem::path targetPath;
  engine::Action downFailCallBack;
  engine::Action downCompletedCallBack;
  float downloadProgress = 0;
};

// A task under way.
struct DownLoadWorker {
  std::shared_ptr<DownLoadFileTask> task;
  engine::WebRequest request;
};

// Fetches files side by side. A failed one goes to the back of the queue, and the third failure
// stops the queue until it is retried.
class DownloadFileManager final : public Orvantel::MonoSingleton<DownloadFileManager> {
 public:
  static constexpr int MaxParallelQuantity = 6;
  static constexpr int FAIL_COUNT = 3;

  void AddTask(DownLoadFileTask task);
  void InitTaskQueue(std::deque<DownLoadFileTask> tasks);
  void RetryWhenFailed();

  // Downloads that are running go on.
  void Reset();

  engine::Action onDownloadCompleted;
  std::function<void(float)> onDownloadProgress;
  engine::Action onDownloadFail;

 private:
  void OnCreate() override { WantUpdate(); }
  void OnUpdate() override;

  // Returns whether the worker has ended.
  bool Advance(DownLoadWorker& worker);
  void ReportProgress() const;
  void CheckForEnd() const;
  void StartDownloads();

  std::deque<std::shared_ptr<DownLoadFileTask>> taskQueues;
  std::vector<std::shared_ptr<DownLoadFileTask>> taskProgressDic;
  std::list<DownLoadWorker> downLoadWorkers;
  int failCount = 0;
  bool interrupted = false;
};

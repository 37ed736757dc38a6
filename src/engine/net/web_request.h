#pragma once

#include <memory>
#include <string>

#include "engine/host/web_client.h"

namespace engine {

// A GET request, sent when it is made and abandoned when it goes. It moves on only when polled:
//
//   WebRequest request({.url = url});
//   while (!request.Poll()) co_await Timer::NextFrame();
class WebRequest {
 public:
  explicit WebRequest(const WebQuery& query);

  // Returns whether the request is done. Until then it keeps the loop awake for the next poll.
  bool Poll();

  WebResult Result() const { return mTransfer->Response().result; }
  bool IsDone() const { return Result() != WebResult::InProgress; }
  bool HasFailed() const { return IsDone() && Result() != WebResult::Success; }
  float Progress() const { return mTransfer->Response().progress; }
  const std::string& Text() const { return mTransfer->Response().body; }
  const std::string& Error() const { return mTransfer->Response().error; }

 private:
  std::unique_ptr<WebTransfer> mTransfer;
};

}  // namespace engine

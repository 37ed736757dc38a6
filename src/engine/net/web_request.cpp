/*
 * Asks for a frame at the start and after each unfinished poll, so the next poll can come.
 */
#include "engine/net/web_request.h"

#include "engine/host/application.h"

namespace engine {

WebRequest::WebRequest(const WebQuery& query) : mTransfer(App().GetHost().Web().Get(query)) {
  App().RequestFrame();
}

bool WebRequest::Poll() {
  mTransfer->Poll();
  if (!IsDone()) App().RequestFrame();
  return IsDone();
}

}  // namespace engine

#pragma once

#include <memory>

#include "engine/host/web_client.h"

namespace platform {

struct CurlSession;

// Fetches http, https and file addresses. It sets nothing up until the first request.
class CurlClient final : public engine::WebClient {
 public:
  std::unique_ptr<engine::WebTransfer> Get(const engine::WebQuery& query) override;

 private:
  std::shared_ptr<CurlSession> mSession;
};

}  // namespace platform

#pragma once

#include "foundation/singleton.h"
#include "services/outside/attribution_service.h"

namespace Vostrel::Scripts {

// The adapter of attribution. Advertising starts after it, so that no revenue goes uncredited.
class AdjustManager final : public Singleton<AdjustManager> {
 public:
  void Init() override;

  // Of the tokens for the three stores, this build uses the first.
  void TrackEvent(std::string_view eventToken, std::string_view secondStoreToken,
                  std::string_view otherSystemToken,
                  std::span<const std::string> callbackList = {}) const;
  void TrackEvent(std::string_view eventToken) const { TrackEvent(eventToken, "", ""); }

 private:
  friend Singleton;

  AdjustManager();

  std::string mAppToken;
  AppSecret mAppSecret;
};

}  // namespace Vostrel::Scripts

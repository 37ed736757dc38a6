/*
 * Starts attribution with the configured credentials, then advertising, and forwards events to the
 * attribution service.
 */
#include "services/analytics/adjust_manager.h"

#include "config/configuration.h"
#include "frame/global_info.h"
#include "services/ads/game_ads_manager.h"

namespace Vostrel::Scripts {

AdjustManager::AdjustManager()
    : mAppToken(Config().attribution.appToken),
      mAppSecret{Config().attribution.secretId, Config().attribution.secretParts} {}

void AdjustManager::Init() {
  using enum AttributionSetup::Environment;
  // Builds that are not for production report to the sandbox, which keeps their events apart from
  // real ones, and do not allow log suppression.
  AttributionService::Current().Start({
      .appToken = mAppToken,
      .environment = GlobalInfo::production ? Production : Sandbox,
      .allowsLogSuppression = GlobalInfo::production,
      .secret = mAppSecret,
  });
  GameAdsManager::Instance().InitByAuth(false);
}

// GameLogManager fills the list with keys and values in turn. An empty token is passed on as it
// is.
void AdjustManager::TrackEvent(std::string_view eventToken, std::string_view /*secondStoreToken*/,
                               std::string_view /*otherSystemToken*/,
                               std::span<const std::string> callbackList) const {
  AttributionService::Current().TrackEvent(eventToken, callbackList);
}

}  // namespace Vostrel::Scripts

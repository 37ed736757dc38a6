/*
 * Puts the advertisement overlay in front of an interstitial and makes sure that the caller's flow
 * goes on when none can be shown.
 */
#include "services/ads/interstitial.h"

#include "services/ads/game_ads_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_names.h"

namespace Vostrel::Scripts::Ads {
namespace {

bool OpenOverlay(const UIArgs& actions) {
  const auto overlay = UIManager::Instance()->OpenUIWindow(WindowName::AD_LOADING_VIEW, NO_ANIM);
  if (overlay) overlay->Refresh(actions);
  return static_cast<bool>(overlay);
}

}  // namespace

void OfferInterstitial(std::string_view placement, Action then) {
  GameAdsManager& rules = GameAdsManager::Instance();
  // The placement is copied into the action, because the overlay may run it after the caller's
  // text is gone.
  const Action show = [&rules, pos = std::string(placement)] { rules.ShowInterAds(pos); };
  // If the overlay does not open, nothing would run the continuation later, so it falls through to
  // the direct call.
  if (rules.CanPlayInterstial(placement) && OpenOverlay({show, then})) return;
  if (then) then();
}

void OfferResumeInterstitial() {
  // An open overlay holds somebody's continuation, which opening it again would drop.
  if (UIManager::Instance()->GetUI(WindowName::AD_LOADING_VIEW)) return;
  if (!GameAdsManager::Instance().CanPlayInterstial(Placement::RESUME)) return;
  // Opened before the advertisement, so that the close handler finds it to close.
  OpenOverlay({});
  GameAdsManager::Instance().ShowInterAds(Placement::RESUME);
}

}  // namespace Vostrel::Scripts::Ads

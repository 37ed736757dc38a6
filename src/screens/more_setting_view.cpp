/*
 * Wires the about page's buttons; in the GDPR region the privacy button starts the consent flow
 * instead of opening the policy page.
 */
#include "screens/more_setting_view.h"

#include "screens/legal_pages.h"
#include "services/ads/ads_manager.h"

namespace Orvantel::UI {

void MoreSettingViewMediator::OnRegister() {
  Bind(mView->privacy, [] {
    if (!AdsManager::Instance().IsGDPRRegionUser()) return OpenPrivacyPage();
    AdsManager::Instance().LoadAndShowCmpFlow();
  });
  Bind(mView->terms, OpenTermsPage);
  Bind(mView->close, &MoreSettingView::CloseAndDestroy);
}

}  // namespace Orvantel::UI

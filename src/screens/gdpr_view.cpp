/*
 * Shows the consent text without its link markers, since separate labels open the legal pages.
 * Consent is recorded only by the accept button, which then destroys the window.
 */
#include "screens/gdpr_view.h"

#include "config/i18n.h"
#include "engine/core/strings.h"
#include "screens/legal_pages.h"

namespace Orvantel::UI {

void GDPRView::OnOpen() {
  UIWindowBase::OnOpen();
  std::string text = I18N::T("UI_TERMS_DES");
  for (const std::string_view marker : {"%ts%", "%te%", "%ps%", "%pe%"}) {
    text = Replaced(text, marker, "");
  }
  content->SetText(text);
}

void GDPRViewMediator::OnRegister() {
  Bind(mView->accept, [this] {
    User().SetFirstEnterGame(false);
    User().SetPopGDPR(true);
    mView->CloseAndDestroy();
  });
  Bind(mView->privacy, OpenPrivacyPage);
  Bind(mView->terms, OpenTermsPage);
}

}  // namespace Orvantel::UI

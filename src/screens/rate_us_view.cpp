/*
 * Shows the rating question and acts on the answer. The shown mark is stored on opening, so it
 * holds whichever button is pressed.
 */
#include "screens/rate_us_view.h"

#include "foundation/common_utils.h"
#include "services/analytics/game_log_manager.h"
#include "services/analytics/log_events.h"
#include "services/rate_controller.h"

namespace Orvantel::UI {

void RateUsView::OnOpen() {
  UIWindowBase::OnOpen();
  GameLogManager::Instance().SendPopupLog(LogEvent::SHOW_RATE);
  User().SetPopRate(true);
}

void RateUsViewMediator::OnRegister() {
  Bind(mView->closeBtn, &RateUsView::CloseAndDestroy);
  Bind(mView->downVoteBtn, &RateUsView::CloseAndDestroy);
  Bind(mView->upVoteBtn, [this] {
    // Started through CommonUtils and not through the view, which the next line destroys.
    CommonUtils::StartCoroutine(RateController::Instance().GetReviewInfo());
    mView->CloseAndDestroy();
  });
}

}  // namespace Orvantel::UI

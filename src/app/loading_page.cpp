/*
 * Sets off the start-up and takes the loading canvas away once the reported progress reaches 1.
 * The mediator adds up the reports and hands the sum to the page, whose update notices the full
 * value and finishes.
 */
#include "app/loading_page.h"

#include <algorithm>

#include "app/game_entry.h"
#include "app/start_up.h"
#include "engine/host/application.h"
#include "frame/game_facade.h"
#include "services/analytics/game_log_manager.h"

namespace Vostrel::Scripts {

void LoadingPage::UpdateProgressValue(float progress) {
  mFinalProgressVal = std::max(mFinalProgressVal, progress);
}

void LoadingPage::OnStart() {
  InitEntry::Init([this] { GameFacade::Instance().Launch(*this); });
}

void LoadingPage::OnUpdate() {
  if (mProgressCompleted) return;
  App().RequestFrame();
  if (mFinalProgressVal >= 1) Finish();
}

void LoadingPage::Finish() {
  // Set first, so that later updates return early and the main scene is loaded once.
  mProgressCompleted = true;
  GameLogManager::Instance().SendGuideLog(LogEvent::NEW_REGISTER);
  GameEntry::Instance()->MainSceneLoad();
  canvas->Hide();
  canvas->Destroy();
}

std::vector<std::string_view> LoadingPageMediator::ListNotificationInterests() const {
  return {NotiName::LOADING_PROGRESS_UPDATE};
}

void LoadingPageMediator::HandleNotification(const Notification& notification) {
  // A report is an increment: 0.4 and then 0.6 would complete the page.
  mCurProgressVal += notification.Body<float>();
  if (mPage) mPage->UpdateProgressValue(mCurProgressVal);
}

}  // namespace Vostrel::Scripts

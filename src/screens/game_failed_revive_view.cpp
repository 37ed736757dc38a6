/*
 * Runs the countdown of the revive offer. OnOpen waits 30 frames, makes the first Tick and starts
 * a one-second interval that makes the others. The tick that takes the count below zero ends the
 * interval, and the end of its fill closes the window and leads to the result. Starting a video
 * stops the count, and CONTINUE_TIMER starts it again.
 */
#include "screens/game_failed_revive_view.h"

#include <algorithm>

#include "config/res.h"
#include "engine/tween/motions.h"
#include "frame/noti_name.h"
#include "puzzle/game_manager.h"
#include "puzzle/save_manager.h"
#include "screens/game_end_flow.h"
#include "services/ads/game_ads_manager.h"
#include "services/ads/placements.h"
#include "services/analytics/game_log_manager.h"

namespace Orvantel::UI {
namespace {

constexpr float FILL_STEP = 0.2f;

}  // namespace

void GameFailedReviveView::OnOpen() {
  UIWindowBase::OnOpen();
  hasTimerStopped = false;
  timer = SECONDS;
  progress->fillAmount = 0;
  timerText->SetText("5");
  SaveManager::Instance().ClearLocalByMode(GameManager::Instance().GetGameType(), true);
  GameLogManager::Instance().SendFailedReviveGameLog();

  // The first tick keeps its own time: a video shown and closed before it does not move it. It
  // counts down from where the count stands, since a count resumed after such a video may have
  // passed 4 already, and setting 4 would turn it back.
  mFirstTick = Timer::AfterFrames(30).Subscribe(this, [this] {
    if (hasTimerStopped) return;
    Tick(0);
    StartTimer();
  });
  // The last pulse may have been killed anywhere between 1 and 1.05, so the scale is reset first.
  rvRevive->GetNode().SetScale(1);
  mBtnSeq.Kill();
  mBtnSeq = Sequence(this)
                .Append(ScaleTo(rvRevive, 1.05f, 0.5s).Ease(Ease::Linear))
                .Append(ScaleTo(rvRevive, 1, 0.5s).Ease(Ease::Linear))
                .Loops(FOR_EVER);
  GameAdsManager::Instance().HideBanner();
}

void GameFailedReviveView::OnClose() {
  UIWindowBase::OnClose();
  StopTimer();
  mBtnSeq.Kill();
  Notify(NotiName::REFRESH_BANNER);
}

void GameFailedReviveView::StartTimer() {
  hasTimerStopped = false;
  // Without this, a second start would leave two intervals lowering the same count.
  mTimerDisp.Dispose();
  mTimerDisp = Interval(1s, [this, fill = 0.f]() mutable { Tick(fill += FILL_STEP); });
}

// The bar's last tween ends in the time-up, so it must not outlive the count.
void GameFailedReviveView::StopTimer() {
  hasTimerStopped = true;
  mTimerDisp.Dispose();
  mTimerSeq.Kill();
  KillTweens(progress);
  timerText->GetNode().SetScale(1);
  // The last tick leaves the count at -1, which is shown as 0.
  timerText->SetText(std::to_string(std::max(timer, 0)));
}

void GameFailedReviveView::Tick(float fillFrom) {
  // From 5, the first tick shows 4 and the next four show 3, 2, 1 and 0. The sixth reaches -1 and
  // shows no number; its one-second fill is the last wait before the time-up.
  if (--timer < 0) {
    mTimerDisp.Dispose();
    return FillUpTo(1, [this] { HandleTimeUp(); });
  }
  PlayTimerAnim();
  progress->fillAmount = fillFrom;
  FillUpTo(fillFrom + FILL_STEP);
  PlaySound(Res::SOUND_TIME);
}

void GameFailedReviveView::FillUpTo(float amount, Action then) {
  // Two fills must not drive the bar at once.
  KillTweens(progress);
  FillTo(progress, amount, 1s).Ease(Ease::Linear).OnComplete(std::move(then));
}

void GameFailedReviveView::PlayTimerAnim() {
  timerText->SetText(std::to_string(timer));
  particle->Play();
  mTimerSeq.Kill();
  mTimerSeq = Sequence(this)
                  .Append(ScaleTo(timerText, 1.2f, 0.2s).Ease(Ease::OutCirc))
                  .Append(ScaleTo(timerText, 1, 0.1s).Ease(Ease::InBack));
}

void GameFailedReviveView::HandleTimeUp() {
  if (hasTimerStopped) return;
  // Closed first, so the flash plays on a board that this window no longer covers.
  Close(NO_ANIM);
  Notify(NotiName::PLAY_FLASH_SCREEN_FROM_FAILED,
         Action([] { GameEndFlow::ShowResult(Placement::NORMAL_REVIVE_TIME_UP_GAME); }));
}

void GameFailedReviveViewMediator::OnRegister() {
  Bind(mView->rvRevive, [this] {
    // The count freezes only if the video was really started; otherwise it runs on.
    if (GameAdsManager::Instance().ShowRvAds(Placement::GAME_REVIVE)) mView->StopTimer();
  });
}

std::vector<std::string_view> GameFailedReviveViewMediator::ListNotificationInterests() const {
  return {NotiName::CONTINUE_TIMER};
}

void GameFailedReviveViewMediator::HandleNotification(const Notification& /*notification*/) {
  // The notification may arrive after the window has closed, when no count should start.
  if (mView->IsRunning()) mView->StartTimer();
}

}  // namespace Orvantel::UI

/*
 * Decides when interstitials, rewarded videos and banners may play, and reacts to what AdsManager
 * reports about them. InitByAuth attaches the handlers; after that the show methods start an
 * advertisement and the handlers finish the work, by restarting the gap, paying the reward or
 * adding up revenue. A rewarded video is tied to its handlers by rvPlayPos, which is set at the
 * start and cleared once the reward is paid. Starts and missing fills also feed the counts behind
 * the bid levels.
 */
#include "services/ads/game_ads_manager.h"

#include "config/configuration.h"
#include "config/const_define.h"
#include "config/i18n.h"
#include "engine/host/application.h"
#include "frame/game_facade.h"
#include "puzzle/game_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/game_log_manager.h"
#include "services/first_week.h"
#include "services/outside/event_analytics_service.h"
#include "ui/ui_manager.h"
#include "ui/window_names.h"

namespace Vostrel::Scripts::Ads {
namespace {

constexpr float FIRST_WEEK_GAP_TIME = 30;
constexpr Seconds NO_RV_LOG_GAP = 60s;

constexpr float REPORTED_REVENUE = 0.01f;
constexpr int REPORTS_PER_SAVE = 20;

// A click does not say where its advertisement was shown.
constexpr std::string_view CLICK_POS = "noUse";

// No time yet counts as the longest possible gap, so the first interstitial and the first failure
// report of a run are not held back.
Seconds Since(const std::optional<WallTime>& time) {
  return time ? Seconds(App().WallClock() - *time) : Seconds::max();
}

// Other placements get nothing here, but OnRvAdCompletedCallback is still emitted for them.
void DeliverReward(std::string_view pos) {
  if (pos == Placement::GAME_REVIVE) {
    ++GameManager::Instance().GetSingleUseData().reviveTimes;
    UIManager::Instance()->CloseUIWindow(WindowName::GAME_FAILED_REVIVE_VIEW, NO_ANIM);
    GameManager::Instance().GameRevive();
  } else if (pos == Placement::DAILY_BONUS_DOUBLE) {
    Notify(NotiName::UPDATE_DAILY_BONUS_DOUBLE);
  } else if (pos == Placement::TWICE_REWARD_IN_REWARD) {
    Notify(NotiName::JUST_RECEIVE_BY_CHAP_REWARD);
  }
}

}  // namespace

GameAdsManager::GameAdsManager()
    : mAutoInterstitialAdUnitIds(Config().mediation.autoInterstitialAdUnitIds),
      mAutoRewardedAdUnitIds(Config().mediation.autoRewardedAdUnitIds),
      defaultBannerAdUnitId(Config().mediation.defaultBannerAdUnitId) {}

// The argument has no effect. The handlers are attached before the banner is requested, so that
// they are in place for whatever it reports.
void GameAdsManager::InitByAuth(bool /*auth*/) {
  Init();
  AdsManager& ads = AdsManager::Instance();
  ads.InitAdUnits("", "", "");
  ads.OnRewardedAdClosed.Subscribe([this] { OnRvAdClosed(); });
  ads.OnRewardedAdCompleted.Subscribe([this] { OnRvAdCompleted(); });
  ads.OnRewardedAdClicked.Subscribe([this] { OnRvAdClicked(); });
  ads.OnInterstitialAdClosed.Subscribe([this] { OnInterAdCompleted(); });
  ads.OnInterstitialAdClicked.Subscribe([this] { OnInterAdClicked(); });
  ads.OnAllAdRevenuePaidCallback.Subscribe(
      [this](double paid) { OnTaichiAdRevenueCallback(paid); });

  // Whoever waits for a video that cannot be displayed must go on, as after an early close.
  ads.OnRewardedAdShowFailed.Subscribe([this] { OnRvAdClosed(); });
  ShowBanner();
}

float GameAdsManager::GetAdGapTime() const {
  return IsInFirstWeek() ? FIRST_WEEK_GAP_TIME : ConstDefine::AD_SHOW_GAP_TIME;
}

bool GameAdsManager::CheckAdCondition() const {
  return Since(lastShowInterAdsTime) >= Seconds(GetAdGapTime()) && User().CanAdsShow();
}

// More than a query: if the rules allow an interstitial but none is loaded, this logs and counts a
// failure, which can lower the bid level. Ask once for each offer.
bool GameAdsManager::CanPlayInterstial(std::string_view pos) {
  if (!CheckAdCondition()) return false;
  if (AdsManager::Instance().IsInterstitialAdReady()) return true;
  ShowInterAdsFailedBecauseNoFill(pos);
  return false;
}

void GameAdsManager::ShowInterAds(std::string_view pos) {
  UserProxy* user = GameFacade::Instance().GetUserProxy();
  // Tested again because the overlay may run this some time after CanPlayInterstial agreed. A
  // refusal here counts as neither a success nor a failure.
  if (!user || !CheckAdCondition() || !AdsManager::Instance().IsInterstitialAdReady()) return;
  user->SetInterAdWatched(user->InterAdWatched() + 1);
  GameLogManager::Instance().SendAdShowInterLog(pos);
  lastShowInterAdsTime = App().WallClock();
  AdsManager::Instance().ShowInterstitialAd();
  // Success means that the advertisement was started, not that it was watched to the end.
  ShowInterAdsSucceed();
}

void GameAdsManager::ShowInterAdsFailedBecauseNoFill(std::string_view pos) {
  ShowInterAdsFailed();
  GameLogManager::Instance().SendNoInterAdsLoadLog(LogEvent::NO_ADS_LOAD_INTER, pos);
}

bool GameAdsManager::ShowRvAds(std::string_view pos) {
  if (AdsManager::Instance().IsRewardedAdReady()) {
    GameLogManager::Instance().SendAdShowRVLog(pos);
    // Set before the video starts, because the completion and close handlers read it.
    rvPlayPos = pos;
    AdsManager::Instance().ShowRewardedAd();
    mIsRVPlayed = true;
    ShowRvAdsSucceed();
    return true;
  }
  UIManager::Instance()->PushMessage(I18N::T("UI_COMMON_ADFAIL"));
  // Limits the failure count as well as the log, so impatient taps do not push the bid level down.
  // Of taps at 0, 10 and 61 seconds, the first and last count; the one at 10 does not extend the
  // wait.
  if (Since(lastNoRvLoadLogTime) > NO_RV_LOG_GAP) {
    GameLogManager::Instance().SendNoRvAdsLoadLog(LogEvent::NO_ADS_LOAD_RV, pos);
    lastNoRvLoadLogTime = App().WallClock();
    ShowRvAdsFailed();
  }
  return false;
}

void GameAdsManager::ShowBanner() {
  const UserProxy* user = GameFacade::Instance().GetUserProxy();
  if (user && user->BannerShow()) AdsManager::Instance().ShowBannerAd();
}

void GameAdsManager::HideBanner() { AdsManager::Instance().HideBannerAd(); }

void GameAdsManager::OnInterAdCompleted() {
  // Replaces the time set at the start, so the gap runs from the close: with a gap of 30 seconds,
  // an interstitial shown at 0 and closed at 25 allows the next at 55. It is set before the
  // overlay closes, so whatever continues then already finds the gap running.
  lastShowInterAdsTime = App().WallClock();
  UIManager::Instance()->CloseUIWindow(WindowName::AD_LOADING_VIEW, NO_ANIM);
}

void GameAdsManager::OnInterAdClicked() {
  GameLogManager::Instance().SendAdClickInterLog(CLICK_POS);
}

void GameAdsManager::OnRvAdClicked() { GameLogManager::Instance().SendAdClickRVLog(CLICK_POS); }

void GameAdsManager::OnRvAdCompleted() {
  User().SetRvAdWatched(User().RvAdWatched() + 1);
  GameLogManager::Instance().SendRvWatchedLog();
  // The placement is cleared only after delivery, which reads it through a view. Subscribers are
  // called last and find the reward already delivered.
  DeliverReward(rvPlayPos);
  rvPlayPos.clear();
  OnRvAdCompletedCallback.Emit();
}

// A reward comes before the close and has cleared the placement by now.
void GameAdsManager::OnRvAdClosed() {
  if (rvPlayPos == Placement::GAME_REVIVE) Notify(NotiName::CONTINUE_TIMER);
}

void GameAdsManager::OnTaichiAdRevenueCallback(double adRevenue) {
  UserProxy& user = User();
  // The whole sum is reported, not just the threshold: three payments of 0.004 reach 0.012, which
  // is sent, and the sum is then cleared. Below the threshold, every twentieth callback saves the
  // sum instead of each one.
  user.AddTaichiRevenue(static_cast<float>(adRevenue));
  if (user.TaichiAdsRevenue() >= REPORTED_REVENUE) {
    EventAnalyticsService::Current().LogEvent(
        "Total_Ads_Revenue_001", {{"value", double{user.TaichiAdsRevenue()}}, {"currency", "USD"}});
    user.ClearTaichiRevenue();
  } else if (++taichiDataSaveCount >= REPORTS_PER_SAVE) {
    user.SaveGoogleAdsTaichiData();
    taichiDataSaveCount = 0;
  }
}

}  // namespace Vostrel::Scripts::Ads

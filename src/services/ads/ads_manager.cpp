/*
 * Runs the life cycle of the three ad formats. InitAdUnits starts the bidder and the mediation,
 * whose callback subscribes to the ad events once and begins the first loads. From then on the
 * full-screen formats keep themselves going: a failed load is retried after a growing delay, and
 * an ad that was closed or could not be shown is replaced by a new load. The rest of the game
 * hears of clicks, rewards, closings and revenue through the public subjects.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <utility>

#include "config/configuration.h"
#include "engine/host/application.h"
#include "engine/reactive/timer.h"
#include "foundation/log_manager.h"
#include "services/outside/attribution_service.h"
#include "services/outside/bidding_service.h"
#include "services/outside/event_analytics_service.h"
#include "services/outside/mediation_service.h"

namespace Orvantel {
namespace {

constexpr Vec2i VIDEO_SIZE{320, 480};
constexpr Vec2i LEADERBOARD_SIZE{728, 90};
constexpr Vec2i BANNER_SIZE{320, 50};
constexpr int MAX_RETRY_EXPONENT = 6;

// A phone has room for the banner only when it is taller than this.
constexpr double BANNER_SCREEN_RATIO = 1.6;

MediationService& Mediation() { return MediationService::Current(); }

// The mediation hears of the outcome either way, and the load always follows.
void BidThen(const BidRequest& request, const std::string& adUnitId, Action load) {
  // The unit id and the load are captured by value, because the outcome may arrive after this
  // function has returned.
  BiddingService::Current().RequestBid(request, [adUnitId, load](const BidOutcome& outcome) {
    if (outcome.errorMessage) {
      LogManager::Log("The bid failed: ", *outcome.errorMessage);
      Mediation().SetLocalExtraParameter(adUnitId, MediationService::BID_ERROR_KEY, outcome.value);
    } else {
      LogManager::Log("A bid has come in");
      Mediation().SetLocalExtraParameter(adUnitId, MediationService::BID_RESPONSE_KEY,
                                         outcome.value);
    }
    load();
  });
}

// Only the first load of a format goes through the bidder.
void LoadFullScreenAd(AdFormat format, const std::string& adUnitId, const std::string& slotId,
                      bool& isFirstLoad) {
  const auto load = [format, adUnitId] { Mediation().Load(format, adUnitId); };
  // The flag is cleared before the bid is answered, so a second load requested meanwhile goes
  // straight to the mediation and does not ask for another bid.
  if (!std::exchange(isFirstLoad, false)) return load();
  BidThen({BidRequest::Kind::Video, VIDEO_SIZE, slotId}, adUnitId, load);
}

// Doubles with each failure: 2 seconds after the first, 8 after the third, and 64 from the sixth
// on, where the cap also keeps the shift small.
Seconds RetryDelay(int failures) { return Seconds(1 << std::min(MAX_RETRY_EXPONENT, failures)); }

// Every readiness test starts a load too, and each must not add an endless chain of retries.
void RetryLater(Subscription& retry, int attempt, Action load) {
  // Drops the timer still pending, which leaves at most one retry waiting for each format.
  retry.Dispose();
  retry = Timer::After(RetryDelay(attempt)).Subscribe(std::move(load));
}

}  // namespace

// These configured units stay in use until InitAdUnits receives a complete set.
AdsManager::AdsManager()
    : interstitialAdUnitId(Config().mediation.interstitialAdUnitId),
      rewardedAdUnitId(Config().mediation.rewardedAdUnitId),
      bannerAdUnitId(Config().mediation.bannerAdUnitId) {}

void AdsManager::InitAdUnits(std::string_view interUnitId, std::string_view rewardedUnitId,
                             std::string_view bannerUnitId) {
  // The bidder is initialised before the mediation, because the mediation's callback starts loads
  // that ask for bids. For the same reason the unit ids are replaced before the mediation starts.
  BiddingService::Current().Initialize(Config().bidder.appId, Mediation().ProviderName());
  if (!interUnitId.empty() && !rewardedUnitId.empty() && !bannerUnitId.empty()) {
    interstitialAdUnitId = interUnitId;
    rewardedAdUnitId = rewardedUnitId;
    bannerAdUnitId = bannerUnitId;
  }
  Mediation().Initialize(Config().mediation.sdkKey, [this] { OnSdkInitialized(); });
}

// A change of units initialises again. Subscribing again would pay every reward twice.
void AdsManager::OnSdkInitialized() {
  // The exchange also sets the ready flag ahead of the loads below; the full-screen loads return
  // at once while it is false.
  if (!std::exchange(mIsSdkReady, true)) {
    InitInterstitialAds();
    InitRewardedAds();
    ReportRevenueOf(AdFormat::Banner);
  }
  // These run on each initialisation, so that changed units get their ads. The second time, the
  // full-screen formats skip the bidder, as their first-load flags are used up, while the banner
  // asks for a bid again.
  LoadBannerAd();
  LoadInterstitialAd();
  LoadRewardedAd();
}

void AdsManager::InitInterstitialAds() {
  const AdCallbacks& callbacks = Mediation().Callbacks(AdFormat::Interstitial);
  callbacks.loaded.Subscribe([this] { retryAttemptInterstitial = 0; });
  callbacks.loadFailed.Subscribe([this] { OnInterstitialFailedEvent(); });
  callbacks.clicked.Subscribe([this] { OnInterstitialAdClicked.Emit(); });
  callbacks.displayFailed.Subscribe([this] {
    OnDisplayFailed();
    LoadInterstitialAd();
  });
  callbacks.hidden.Subscribe([this] {
    // Cleared before the signal, so that a listener asking IsPlayingAd already gets false.
    mIsPlayingAd = false;
    LoadInterstitialAd();
    OnInterstitialAdClosed.Emit();
  });
  ReportRevenueOf(AdFormat::Interstitial);
}

void AdsManager::InitRewardedAds() {
  const AdCallbacks& callbacks = Mediation().Callbacks(AdFormat::Rewarded);
  callbacks.loaded.Subscribe([this] { retryAttemptRewarded = 0; });
  callbacks.loadFailed.Subscribe([this] { OnRewardedAdFailedEvent(); });
  callbacks.clicked.Subscribe([this] { OnRewardedAdClicked.Emit(); });
  // The reward hangs on this event alone. The closed signal below is sent on hiding whether or not
  // a reward was received, so it must not be taken as proof of one.
  callbacks.rewardReceived.Subscribe([this] { OnRewardedAdCompleted.Emit(); });
  callbacks.displayFailed.Subscribe([this] {
    OnDisplayFailed();
    // Tells whoever waits for the reward that this showing has failed; the closed signal is not
    // sent from here.
    OnRewardedAdShowFailed.Emit();
    LoadRewardedAd();
  });
  callbacks.hidden.Subscribe([this] {
    mIsPlayingAd = false;
    OnRewardedAdClosed.Emit();
    LoadRewardedAd();
  });
  ReportRevenueOf(AdFormat::Rewarded);
}

// The banner has no set-up method of its own, so OnSdkInitialized calls this for it directly.
void AdsManager::ReportRevenueOf(AdFormat format) {
  Mediation().Callbacks(format).revenuePaid.Subscribe(
      [this](const AdImpression& impression) { OnAdRevenuePaidCallback(impression); });
}

bool AdsManager::IsReady(AdFormat format, std::string_view adUnitId) const {
  // The mediation is not asked about an ad until its initialisation has finished.
  return mIsSdkReady && Mediation().IsReady(format, adUnitId);
}

bool AdsManager::IsInterstitialAdReady() {
  if (IsReady(AdFormat::Interstitial, interstitialAdUnitId)) return true;
  // Before the SDK is ready this returns at once, so asking early starts nothing.
  LoadInterstitialAd();
  return false;
}

bool AdsManager::IsRewardedAdReady() {
  if (IsReady(AdFormat::Rewarded, rewardedAdUnitId)) return true;
  LoadRewardedAd();
  return false;
}

void AdsManager::Show(AdFormat format, std::string_view adUnitId) {
  // Without a ready ad nothing happens: no flag is set and no signal follows. A caller that waits
  // for the closed signal should test readiness first.
  if (!IsReady(format, adUnitId)) return;
  // Both flags are set before the ad is shown, so that code running because of it finds them true.
  // The first ends with the ad, while the second outlasts it until ResetShowAdPausedGame.
  mIsPlayingAd = isShowAdPausedGame = true;
  Mediation().Show(format, adUnitId);
}

void AdsManager::ShowInterstitialAd() { Show(AdFormat::Interstitial, interstitialAdUnitId); }

void AdsManager::ShowRewardedAd() { Show(AdFormat::Rewarded, rewardedAdUnitId); }

void AdsManager::LoadInterstitialAd() {
  if (!mIsSdkReady) return;
  LoadFullScreenAd(AdFormat::Interstitial, interstitialAdUnitId, Config().bidder.interstitialSlotId,
                   mIsInterFirstLoad);
}

void AdsManager::LoadRewardedAd() {
  if (!mIsSdkReady) return;
  LoadFullScreenAd(AdFormat::Rewarded, rewardedAdUnitId, Config().bidder.rewardedSlotId,
                   mIsRewardFirstLoad);
}

void AdsManager::OnInterstitialFailedEvent() {
  // Incremented first, so the first failure counts as 1. The loaded callback sets the count back
  // to 0, which makes the next delay short again.
  RetryLater(mInterstitialRetry, ++retryAttemptInterstitial, [this] { LoadInterstitialAd(); });
}

void AdsManager::OnRewardedAdFailedEvent() {
  RetryLater(mRewardedRetry, ++retryAttemptRewarded, [this] { LoadRewardedAd(); });
}

// Only a resume clears the ad-pause flag, so the first resume after a display that failed offers
// no interstitial of its own.
void AdsManager::OnDisplayFailed() { mIsPlayingAd = false; }

void AdsManager::LoadBannerAd() {
  const Configuration::Bidder& bidder = Config().bidder;
  // Size and slot are chosen by the same test and must stay paired: a tablet bids for 728 by 90 in
  // the leaderboard slot, a phone for 320 by 50 in the banner slot.
  const BidRequest request{BidRequest::Kind::Banner, IsTablet() ? LEADERBOARD_SIZE : BANNER_SIZE,
                           IsTablet() ? bidder.leaderboardSlotId : bidder.bannerSlotId};
  // The banner is created only once the bid has been answered, successfully or not.
  BidThen(request, bannerAdUnitId, [this] { CreateMaxBannerAd(); });
}

void AdsManager::CreateMaxBannerAd() { Mediation().CreateBanner(bannerAdUnitId, {1, 1, 1, 0}); }

void AdsManager::ShowBannerAd() {
  const Vec2i screen = App().ScreenSize();
  // The cast matters, as 1920 / 1080 in integers is 1. As fractions, 1080 by 1920 gives about 1.78
  // and shows the banner, while 1200 by 1920 gives exactly 1.6 and does not. Tablets skip this
  // test.
  const bool isTall = static_cast<double>(screen.y) / screen.x > BANNER_SCREEN_RATIO;
  if (IsTablet() || isTall) Mediation().SetBannerShown(bannerAdUnitId, true);
}

void AdsManager::HideBannerAd() { Mediation().SetBannerShown(bannerAdUnitId, false); }

bool AdsManager::IsTablet() const { return Mediation().IsTablet(); }

bool AdsManager::IsGDPRRegionUser() const { return Mediation().IsInGdprRegion(); }

void AdsManager::LoadAndShowCmpFlow() { Mediation().ShowConsentFlow(); }

// Passes one impression on to analytics, the game's own listeners and attribution, with the amount
// unchanged and labelled as US dollars.
void AdsManager::OnAdRevenuePaidCallback(const AdImpression& impression) {
  const EventParameters parameters{
      {"ad_platform", std::string(Mediation().ProviderName())},
      {"ad_source", impression.networkName},
      {"ad_unit_name", impression.adUnitIdentifier},
      {"ad_format", impression.adFormat},
      {"value", impression.revenue},
      {"currency", "USD"},
  };
  EventAnalyticsService::Current().LogEvent("ad_impression", parameters);
  // The same parameters go out under a second event name, so adding up both events would count
  // each impression twice.
  EventAnalyticsService::Current().LogEvent("Ad_Impression_Revenue", parameters);
  OnAllAdRevenuePaidCallback.Emit(impression.revenue);
  AttributionService::Current().TrackAdRevenue({
      .source = std::string(AttributionService::MEDIATION_SOURCE),
      .revenue = impression.revenue,
      .currency = "USD",
      .network = impression.networkName,
      .unit = impression.adUnitIdentifier,
      .placement = impression.placement,
  });
}

}  // namespace Orvantel

#include "services/ads/ads_manager.h"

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

}  // namespace

AdsManager::AdsManager()
    : mInterstitial{AdFormat::Interstitial, Config().mediation.interstitialAdUnitId,
                    Config().bidder.interstitialSlotId},
      mRewarded{AdFormat::Rewarded, Config().mediation.rewardedAdUnitId,
                Config().bidder.rewardedSlotId},
      bannerAdUnitId(Config().mediation.bannerAdUnitId) {}

void AdsManager::InitAdUnits(std::string_view interUnitId, std::string_view rewardedUnitId,
                             std::string_view bannerUnitId) {
  BiddingService::Current().Initialize(Config().bidder.appId, Mediation().ProviderName());
  if (!interUnitId.empty() && !rewardedUnitId.empty() && !bannerUnitId.empty()) {
    mInterstitial.adUnitId = interUnitId;
    mRewarded.adUnitId = rewardedUnitId;
    bannerAdUnitId = bannerUnitId;
  }
  Mediation().Initialize(Config().mediation.sdkKey, [this] { OnSdkInitialized(); });
}

// A change of units initialises again. Subscribing again would pay every reward twice.
void AdsManager::OnSdkInitialized() {
  if (!std::exchange(mIsSdkReady, true)) {
    InitInterstitialAds();
    InitRewardedAds();
    Mediation().Callbacks(AdFormat::Banner).revenuePaid.Subscribe([this](const auto& impression) {
      OnAdRevenuePaidCallback(impression);
    });
  }
  LoadBannerAd();
  LoadInterstitialAd();
  LoadRewardedAd();
}

void AdsManager::InitInterstitialAds() {
  const AdCallbacks& callbacks = InitFullScreenAds(mInterstitial);
  callbacks.clicked.Subscribe([this] { OnInterstitialAdClicked.Emit(); });
  callbacks.displayFailed.Subscribe([this] {
    OnDisplayFailed();
    LoadInterstitialAd();
  });
  callbacks.hidden.Subscribe([this] {
    mIsPlayingAd = false;
    LoadInterstitialAd();
    OnInterstitialAdClosed.Emit();
  });
}

void AdsManager::InitRewardedAds() {
  const AdCallbacks& callbacks = InitFullScreenAds(mRewarded);
  callbacks.clicked.Subscribe([this] { OnRewardedAdClicked.Emit(); });
  callbacks.rewardReceived.Subscribe([this] { OnRewardedAdCompleted.Emit(); });
  callbacks.displayFailed.Subscribe([this] {
    OnDisplayFailed();
    OnRewardedAdShowFailed.Emit();
    LoadRewardedAd();
  });
  callbacks.hidden.Subscribe([this] {
    mIsPlayingAd = false;
    OnRewardedAdClosed.Emit();
    LoadRewardedAd();
  });
}

const AdCallbacks& AdsManager::InitFullScreenAds(FullScreenUnit& unit) {
  const AdCallbacks& callbacks = Mediation().Callbacks(unit.format);
  callbacks.loaded.Subscribe([&unit] { unit.retryAttempt = 0; });
  callbacks.loadFailed.Subscribe([this, &unit] { RetryLoad(unit); });
  callbacks.revenuePaid.Subscribe(
      [this](const AdImpression& impression) { OnAdRevenuePaidCallback(impression); });
  return callbacks;
}

bool AdsManager::IsReady(FullScreenUnit& unit) {
  if (mIsSdkReady && Mediation().IsReady(unit.format, unit.adUnitId)) return true;
  Load(unit);
  return false;
}

void AdsManager::Show(const FullScreenUnit& unit) {
  if (!mIsSdkReady || !Mediation().IsReady(unit.format, unit.adUnitId)) return;
  mIsPlayingAd = isShowAdPausedGame = true;
  Mediation().Show(unit.format, unit.adUnitId);
}

void AdsManager::Load(FullScreenUnit& unit) {
  if (!mIsSdkReady) return;
  const auto load = [&unit] { Mediation().Load(unit.format, unit.adUnitId); };
  if (!std::exchange(unit.isFirstLoad, false)) return load();
  BidThen({BidRequest::Kind::Video, VIDEO_SIZE, unit.bidderSlotId}, unit.adUnitId, load);
}

void AdsManager::RetryLoad(FullScreenUnit& unit) {
  const Seconds delay(1 << std::min(MAX_RETRY_EXPONENT, ++unit.retryAttempt));
  Timer::After(delay).Subscribe([this, &unit] { Load(unit); });
}

// No pause follows, so no resume would clear the flag.
void AdsManager::OnDisplayFailed() { mIsPlayingAd = isShowAdPausedGame = false; }

void AdsManager::LoadBannerAd() {
  const Configuration::Bidder& bidder = Config().bidder;
  const BidRequest request{BidRequest::Kind::Banner, IsTablet() ? LEADERBOARD_SIZE : BANNER_SIZE,
                           IsTablet() ? bidder.leaderboardSlotId : bidder.bannerSlotId};
  BidThen(request, bannerAdUnitId, [this] { CreateMaxBannerAd(); });
}

void AdsManager::CreateMaxBannerAd() { Mediation().CreateBanner(bannerAdUnitId, {1, 1, 1, 0}); }

void AdsManager::ShowBannerAd() {
  const Vec2i screen = App().ScreenSize();
  const bool isTall = static_cast<double>(screen.y) / screen.x > BANNER_SCREEN_RATIO;
  if (IsTablet() || isTall) Mediation().SetBannerShown(bannerAdUnitId, true);
}

void AdsManager::HideBannerAd() { Mediation().SetBannerShown(bannerAdUnitId, false); }

bool AdsManager::IsTablet() const { return Mediation().IsTablet(); }

bool AdsManager::IsGDPRRegionUser() const { return Mediation().IsInGdprRegion(); }

void AdsManager::LoadAndShowCmpFlow() { Mediation().ShowConsentFlow(); }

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

#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/stream.h"
#include "foundation/singleton.h"

namespace Orvantel {

enum class AdFormat;
struct AdImpression;

// The game's only contact with ad mediation and header bidding. It keeps one interstitial, one
// rewarded video and one banner loaded, and reports what each impression pays.
class AdsManager final : public Singleton<AdsManager> {
 public:
  // The three units replace the configured ones unless any of them is empty.
  void InitAdUnits(std::string_view interUnitId, std::string_view rewardedUnitId,
                   std::string_view bannerUnitId);

  // Asking starts a load when nothing is ready.
  bool IsInterstitialAdReady();
  bool IsRewardedAdReady();

  void ShowInterstitialAd();
  void ShowRewardedAd();
  void LoadInterstitialAd();
  void LoadRewardedAd();

  void InitBannerAds() { LoadBannerAd(); }
  void ShowBannerAd();
  void HideBannerAd();

  bool IsTablet() const;
  bool IsPlayingAd() const { return mIsPlayingAd; }

  // Whether the last pause was caused by a full-screen advertisement.
  bool IsShowAdPausedGame() const { return isShowAdPausedGame; }
  void SetShowAdPausedGame() { isShowAdPausedGame = true; }
  void ResetShowAdPausedGame() { isShowAdPausedGame = false; }

  bool IsGDPRRegionUser() const;
  void LoadAndShowCmpFlow();

  Subject<> OnInterstitialAdClosed;
  Subject<> OnInterstitialAdClicked;
  Subject<> OnRewardedAdShowFailed;
  Subject<> OnRewardedAdClicked;
  Subject<> OnRewardedAdCompleted;
  Subject<> OnRewardedAdClosed;
  Subject<double> OnAllAdRevenuePaidCallback;

 private:
  friend Singleton;

  AdsManager();

  void OnSdkInitialized();
  void InitInterstitialAds();
  void InitRewardedAds();
  void ReportRevenueOf(AdFormat format);
  void LoadBannerAd();
  void CreateMaxBannerAd();

  bool IsReady(AdFormat format, std::string_view adUnitId) const;
  void Show(AdFormat format, std::string_view adUnitId);
  void OnInterstitialFailedEvent();
  void OnRewardedAdFailedEvent();
  void OnDisplayFailed();
  void OnAdRevenuePaidCallback(const AdImpression& impression);

  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;

  // Load failures in a row.
  int retryAttemptInterstitial = 0;
  int retryAttemptRewarded = 0;
  Subscription mInterstitialRetry, mRewardedRetry;

  bool mIsInterFirstLoad = true;
  bool mIsRewardFirstLoad = true;
  bool mIsSdkReady = false;
  bool mIsPlayingAd = false;
  bool isShowAdPausedGame = false;
};

}  // namespace Orvantel

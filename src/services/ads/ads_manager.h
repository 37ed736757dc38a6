#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/stream.h"
#include "foundation/singleton.h"

namespace Orvantel {

enum class AdFormat;
struct AdCallbacks;
struct AdImpression;

// The game's only contact with ad mediation and header bidding. It keeps one interstitial, one
// rewarded video and one banner loaded, and reports what each impression pays.
class AdsManager final : public Singleton<AdsManager> {
 public:
  // The three units replace the configured ones unless any of them is empty.
  void InitAdUnits(std::string_view interUnitId, std::string_view rewardedUnitId,
                   std::string_view bannerUnitId);

  // Asking starts a load when nothing is ready.
  bool IsInterstitialAdReady() { return IsReady(mInterstitial); }
  bool IsRewardedAdReady() { return IsReady(mRewarded); }

  void ShowInterstitialAd() { Show(mInterstitial); }
  void ShowRewardedAd() { Show(mRewarded); }
  void LoadInterstitialAd() { Load(mInterstitial); }
  void LoadRewardedAd() { Load(mRewarded); }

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

  // What the two full-screen formats each keep.
  struct FullScreenUnit {
    AdFormat format;
    std::string adUnitId;
    std::string bidderSlotId;
    int retryAttempt = 0;  // Load failures in a row.
    bool isFirstLoad = true;
  };

  AdsManager();

  void OnSdkInitialized();
  void InitInterstitialAds();
  void InitRewardedAds();
  const AdCallbacks& InitFullScreenAds(FullScreenUnit& unit);
  void LoadBannerAd();
  void CreateMaxBannerAd();

  bool IsReady(FullScreenUnit& unit);
  void Show(const FullScreenUnit& unit);
  void Load(FullScreenUnit& unit);
  void RetryLoad(FullScreenUnit& unit);
  void OnDisplayFailed();
  void OnAdRevenuePaidCallback(const AdImpression& impression);

  FullScreenUnit mInterstitial;
  FullScreenUnit mRewarded;
  std::string bannerAdUnitId;
  bool mIsSdkReady = false;
  bool mIsPlayingAd = false;
  bool isShowAdPausedGame = false;
};

}  // namespace Orvantel

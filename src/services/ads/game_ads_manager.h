#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host.h"
#include "engine/reactive/stream.h"
#include "foundation/singleton.h"
#include "services/ads/placements.h"

namespace Vostrel::Scripts::Ads {

// The game's own advertising rules: when an advertisement may play and what it earns the player.
class GameAdsManager final : public Singleton<GameAdsManager> {
 public:
  void InitByAuth(bool auth);

  // In seconds, between two interstitials.
  float GetAdGapTime() const;
  bool CheckAdCondition() const;

  // Callers go through OfferInterstitial, which asks this and raises the overlay.
  bool CanPlayInterstial(std::string_view pos);
  void ShowInterAds(std::string_view pos);
  void ShowInterAdsFailedBecauseNoFill(std::string_view pos);

  // Whether a video was started. If none was, the player has been told.
  bool ShowRvAds(std::string_view pos);

  bool IsRvPlayed() const { return mIsRVPlayed; }
  void SetIsRvPlayed(bool value) { mIsRVPlayed = value; }

  void ShowBanner();
  void HideBanner();

  // Runs of successes and failures ask for a higher or a lower bid level.
  void ShowInterAdsSucceed();
  void ShowInterAdsFailed();
  void ShowRvAdsSucceed();
  void ShowRvAdsFailed();

  // Moves the bid levels by what has been asked for, and takes the ad units of the new levels.
  void UpdateAutoAdUnitIds();

  // For the developer console.
  void ShowCurAdInformation() const {}
  void ForceShowInterAdsFailed() { ShowInterAdsFailed(); }
  void ForceShowRvAdsFailed() { ShowRvAdsFailed(); }

  // After a reward has been delivered.
  Subject<> OnRvAdCompletedCallback;

 private:
  friend Singleton;

  GameAdsManager();

  void OnInterAdCompleted();
  void OnInterAdClicked();
  void OnRvAdCompleted();
  void OnRvAdClosed();
  void OnRvAdClicked();
  void OnTaichiAdRevenueCallback(double adRevenue);

  void CheckInterAdsLevelChange();
  void CheckRvAdsLevelChange();

  // The units that a change of bid level takes; the lists go by level.
  std::vector<std::string> mAutoInterstitialAdUnitIds;
  std::vector<std::string> mAutoRewardedAdUnitIds;
  std::string defaultBannerAdUnitId;

  // Nothing until the first time in this run.
  std::optional<WallTime> lastShowInterAdsTime;
  std::optional<WallTime> lastNoRvLoadLogTime;

  std::string rvPlayPos;  // The placement of the video that has still to pay its reward.
  bool mIsRVPlayed = false;
  int taichiDataSaveCount = 0;

  // "con" counts a run and "acc" everything since launch.
  int conInterSucceedCount = 0;
  int conInterFailedCount = 0;
  int accInterFailedCount = 0;
  int tempBidLevelUpChange = 0;
  int tempBidLevelDownChange = 0;
  int conRvSucceedCount = 0;
  int accRvFailedCount = 0;
  int tempRvBidLevelUpChange = 0;
  int tempRvBidLevelDownChange = 0;
};

}  // namespace Vostrel::Scripts::Ads

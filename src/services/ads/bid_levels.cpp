/*
 * Turns the outcomes of advertisements into moves of the interstitial and rewarded bid levels. The
 * success and failure methods keep counts, and the check methods turn these into a pending change
 * that is stored with the user. UpdateAutoAdUnitIds later spends that change, stores the new
 * levels and hands the matching ad units to AdsManager. Until then a pending change leaves the
 * levels as they are.
 */
#include <algorithm>
#include <array>

#include "frame/game_facade.h"
#include "services/ads/ads_manager.h"
#include "services/ads/bid_level_steps.h"
#include "services/ads/game_ads_manager.h"
#include "services/analytics/game_log_manager.h"

namespace Vostrel::Scripts::Ads {
namespace {

// The counts from which the interstitial level moves by one, two and three steps.
using Thresholds = std::array<int, 3>;
constexpr Thresholds SUCCESSES_IN_A_ROW{5, 10, 15};
constexpr Thresholds FAILURES_IN_A_ROW{2, 4, 6};
constexpr Thresholds FAILURES_IN_ALL{4, 7, 10};

constexpr int RV_SUCCESSES_IN_A_ROW = 3;
constexpr int RV_FAILURES_IN_ALL = 2;

// upper_bound finds the first threshold above the count, so its index is the number of thresholds
// already reached: with 5, 10 and 15, a count of 4 gives 0, 5 gives 1 and 15 gives 3. The
// thresholds must ascend.
int Steps(int count, const Thresholds& thresholds) {
  return static_cast<int>(std::ranges::upper_bound(thresholds, count) - thresholds.begin());
}

// A step down outweighs any step up, and without either the stored change stays.
int Change(int stored, int down, int up, int limit) {
  return std::clamp(down < 0 ? down : up > 0 ? up : stored, -limit, limit);
}

// An empty list gives level 0, because the outer max lifts the -1, so UnitAt has to test for
// emptiness itself before it indexes.
int ClampLevel(int level, const std::vector<std::string>& units) {
  return std::max(0, std::min(level, static_cast<int>(units.size()) - 1));
}

std::string_view UnitAt(int level, const std::vector<std::string>& units) {
  return units.empty() ? std::string_view() : units[ClampLevel(level, units)];
}

// With 3 steps to use up after a fall, three changes of +1 only bring that number to 0, and the
// fourth raises the level. With 2 left, a change of +3 raises it by 1.
void ApplyInterChange(UserProxy& user, const std::vector<std::string>& units) {
  int change = user.InterBidLevelChange();
  // Cleared even if the change is then used up or clamped away, so the next one already gets the
  // smaller limit.
  if (change != 0) user.SetIsFirstChangeBidLevel(false);
  if (change < 0) {
    user.SetInterStableParam(STABLE_STEPS);
  } else {
    const int usedUp = std::min(change, user.InterStableParam());
    user.SetInterStableParam(user.InterStableParam() - usedUp);
    change -= usedUp;
  }
  user.SetCurInterBidLevel(ClampLevel(user.CurInterBidLevel() + change, units));
  user.SetInterBidLevelChange(0);
}

void ApplyRvChange(UserProxy& user, const std::vector<std::string>& units) {
  user.SetCurRvBidLevel(ClampLevel(user.CurRvBidLevel() + user.RvBidLevelChange(), units));
  user.SetRvBidLevelChange(0);
}

}  // namespace

void GameAdsManager::ShowInterAdsSucceed() {
  conInterFailedCount = 0;
  ++conInterSucceedCount;
  CheckInterAdsLevelChange();
}

// A success does not reset accInterFailedCount, so scattered failures add up: the fourth asks for
// a step down even without a run.
void GameAdsManager::ShowInterAdsFailed() {
  conInterSucceedCount = 0;
  ++conInterFailedCount;
  ++accInterFailedCount;
  CheckInterAdsLevelChange();
}

void GameAdsManager::ShowRvAdsSucceed() {
  ++conRvSucceedCount;
  CheckRvAdsLevelChange();
}

void GameAdsManager::ShowRvAdsFailed() {
  conRvSucceedCount = 0;
  ++accRvFailedCount;
  CheckRvAdsLevelChange();
}

// A player's first change may take three steps at once, and each later one a single step.
void GameAdsManager::CheckInterAdsLevelChange() {
  const int up = Steps(conInterSucceedCount, SUCCESSES_IN_A_ROW);
  const int down = std::max(Steps(conInterFailedCount, FAILURES_IN_A_ROW),
                            Steps(accInterFailedCount, FAILURES_IN_ALL));
  // These keep the furthest request, so a run that breaks does not withdraw it. Once a fall has
  // been asked for, later successes cannot turn it into a rise.
  tempBidLevelUpChange = std::max(tempBidLevelUpChange, up);
  tempBidLevelDownChange = std::min(tempBidLevelDownChange, -down);

  UserProxy& user = User();
  // If no fall was asked for, ten successes in a row ask for 2 steps: a first change stores both,
  // a later one only 1.
  user.SetInterBidLevelChange(
      Change(user.InterBidLevelChange(), tempBidLevelDownChange, tempBidLevelUpChange,
             user.IsFirstChangeBidLevel() ? FIRST_INTER_STEPS : INTER_STEPS));
}

void GameAdsManager::CheckRvAdsLevelChange() {
  if (conRvSucceedCount >= RV_SUCCESSES_IN_A_ROW) tempRvBidLevelUpChange = 1;
  if (accRvFailedCount >= RV_FAILURES_IN_ALL) tempRvBidLevelDownChange = -1;
  User().SetRvBidLevelChange(Change(User().RvBidLevelChange(), tempRvBidLevelDownChange,
                                    tempRvBidLevelUpChange, RV_STEPS));
}

void GameAdsManager::UpdateAutoAdUnitIds() {
  UserProxy& user = User();
  // The levels must move first, because the units and the log below are taken from the new ones.
  ApplyInterChange(user, mAutoInterstitialAdUnitIds);
  ApplyRvChange(user, mAutoRewardedAdUnitIds);
  AdsManager::Instance().InitAdUnits(UnitAt(user.CurInterBidLevel(), mAutoInterstitialAdUnitIds),
                                     UnitAt(user.CurRvBidLevel(), mAutoRewardedAdUnitIds),
                                     defaultBannerAdUnitId);
  GameLogManager::Instance().SendCurAdLevelDataLog();
}

}  // namespace Vostrel::Scripts::Ads

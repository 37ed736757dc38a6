#pragma once

namespace Vostrel::Scripts::Ads {

// How many steps a pending change may move a bid level: the player's first change of the
// interstitial level, each later one, and any change of the rewarded level.
constexpr int FIRST_INTER_STEPS = 3;
constexpr int INTER_STEPS = 1;
constexpr int RV_STEPS = 1;

// After a fall, this many steps up are used up before the level rises again.
constexpr int STABLE_STEPS = 3;

}  // namespace Vostrel::Scripts::Ads

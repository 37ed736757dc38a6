#pragma once

#include <string_view>

// The places at which the game asks for an advertisement. Analytics reports them as "pos".
namespace Vostrel::Scripts::Ads::Placement {

inline constexpr std::string_view RESUME = "resume";
inline constexpr std::string_view NORMAL_GAME_START = "normal_game_start";
inline constexpr std::string_view EVENT_GAME_START = "event_game_start";
inline constexpr std::string_view NORMAL_REVIVE_TIME_UP_GAME = "normal_revive_time_up_game";
inline constexpr std::string_view PAUSE_BACK_TO_HOME = "pause_back_to_home";
inline constexpr std::string_view EVENT_COMPLETE = "event_complete";
inline constexpr std::string_view NORMAL_FAIL_GAME = "normal_fail_game";
inline constexpr std::string_view EVENT_FAIL_GAME = "event_fail_game";

// The rewarded ones.
inline constexpr std::string_view GAME_REVIVE = "game_revive";
inline constexpr std::string_view DAILY_BONUS_DOUBLE = "daily_bonus_double";
inline constexpr std::string_view TWICE_REWARD_IN_REWARD = "twice.reward.in.reward";

}  // namespace Vostrel::Scripts::Ads::Placement

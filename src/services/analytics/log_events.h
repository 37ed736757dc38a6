#pragma once

#include <string_view>

// The names of the analytics events that their senders pass to GameLogManager.
namespace Vostrel::Scripts::Log::LogEvent {

// For SendGuideLog.
inline constexpr std::string_view NEW_REGISTER = "NewRegister";
inline constexpr std::string_view GUIDE_STEP_1 = "Guide01_Step1";
inline constexpr std::string_view GUIDE_STEP_2 = "Guide02_Step2";
inline constexpr std::string_view GUIDE_STEP_3 = "Guide03_Step3";

// For SendPopupLog.
inline constexpr std::string_view SHOW_RESTART = "ShowRestart";
inline constexpr std::string_view SHOW_PAUSED = "ShowPaused";
inline constexpr std::string_view SHOW_RATE = "ShowRate";
inline constexpr std::string_view SHOW_SETTING = "ShowSetting";

// For SendNoInterAdsLoadLog and SendNoRvAdsLoadLog.
inline constexpr std::string_view NO_ADS_LOAD_INTER = "NoAdsLoad_Inter";
inline constexpr std::string_view NO_ADS_LOAD_RV = "NoAdsLoad_Rv";

}  // namespace Vostrel::Scripts::Log::LogEvent

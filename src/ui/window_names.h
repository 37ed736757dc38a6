/*
 * Holds the names of windows as compile-time text. The compiler does not compare the text with the
 * classes, so renaming a class or its namespace needs the same change here. The views point at
 * string literals, which last as long as the program, so they can be kept without a copy.
 */
#pragma once

#include <string_view>

// A window's name is its class's full name. Code that comes before screens/ opens windows by these.
namespace Orvantel::UI::WindowName {

inline constexpr std::string_view AD_LOADING_VIEW = "Orvantel.UI.AdLoadingView";
// The spelling is part of the name and has to agree with the class letter for letter.
inline constexpr std::string_view ADVANTURE_END_VIEW = "Orvantel.UI.AdvantureEndView";
inline constexpr std::string_view ADVANTURE_FAILED_VIEW = "Orvantel.UI.AdvantureFailedView";
inline constexpr std::string_view ADVANTURE_MAIN_VIEW = "Orvantel.UI.AdvantureMainView";
inline constexpr std::string_view ADVANTURE_TARGET_BANNER_VIEW =
    "Orvantel.UI.AdvantureTargetBannerView";
// Some names end in View, some in UI and some in neither, so an ending cannot be assumed.
inline constexpr std::string_view ADVANTURE_WELLDONE = "Orvantel.UI.AdvantureWelldone";
inline constexpr std::string_view CORE_GAME_VIEW = "Orvantel.UI.CoreGameView";
inline constexpr std::string_view EXIT_GAME_VIEW = "Orvantel.UI.ExitGameView";
inline constexpr std::string_view GAME_BREAK_RECORD_VIEW = "Orvantel.UI.GameBreakRecordView";
inline constexpr std::string_view GAME_FAILED_REVIVE_VIEW = "Orvantel.UI.GameFailedReviveView";
inline constexpr std::string_view GAME_OVER_VIEW = "Orvantel.UI.GameOverView";
inline constexpr std::string_view GDPR_VIEW = "Orvantel.UI.GDPRView";
inline constexpr std::string_view HOME_PAGE_UI = "Orvantel.UI.HomePageUI";
inline constexpr std::string_view MORE_SETTING_VIEW = "Orvantel.UI.MoreSettingView";
inline constexpr std::string_view PAUSE_VIEW = "Orvantel.UI.PauseView";
inline constexpr std::string_view RATE_US_VIEW = "Orvantel.UI.RateUsView";
inline constexpr std::string_view RESTART_CONFIRM = "Orvantel.UI.RestartConfirm";
inline constexpr std::string_view SETTING_VIEW_UI = "Orvantel.UI.SettingViewUI";

}  // namespace Orvantel::UI::WindowName

#pragma once

#include <array>
#include <string_view>

namespace Orvantel::UI::SortingLayer {

inline constexpr std::string_view DEFAULT = "Default";
inline constexpr std::string_view GAME_UI = "GameUI";
inline constexpr std::string_view FIXED = "Fixed";
inline constexpr std::string_view NORMAL = "Normal";
inline constexpr std::string_view TOP_BAR = "TopBar";
inline constexpr std::string_view UPPER = "Upper";
inline constexpr std::string_view POP_UP = "PopUp";
inline constexpr std::string_view MAX = "Max";

// The touch lock's shield, and over it what is not the game's to lock, such as an advertisement.
inline constexpr std::string_view SHIELD = "Shield";
inline constexpr std::string_view DEVICE = "Device";

inline constexpr std::array BACK_TO_FRONT{DEFAULT, GAME_UI, FIXED, NORMAL, TOP_BAR,
                                          UPPER,   POP_UP,  MAX,   SHIELD, DEVICE};

}  // namespace Orvantel::UI::SortingLayer

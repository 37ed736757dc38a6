#pragma once

#include <string_view>

// The folders of the assets whose names are put together while the game runs.
namespace Orvantel::PathDefine {

inline constexpr std::string_view TABLE_PATH_PRE = "Assets/Game/GameRes/Texts/TableBytes";
inline constexpr std::string_view LEVEL_PATH_PRE = "Assets/Game/GameRes/Texts/EventLevel";
inline constexpr std::string_view MAP_PATH_PRE = "Assets/Game/GameRes/Maps";
inline constexpr std::string_view FONT_PATH_PRE = "Assets/Game/GameRes/Fonts";

}  // namespace Orvantel::PathDefine

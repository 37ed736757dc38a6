#pragma once

#include <string_view>

// What this build of the game says about itself.
namespace Vostrel::Scripts::GlobalInfo {

// The one place of the version: the build reads it from this line for the package and --version.
inline constexpr std::string_view versionName = "1.6.0";
inline constexpr int versionNum = 14;

// Selects the production environment of attribution analytics.
inline constexpr bool production = true;

}  // namespace Vostrel::Scripts::GlobalInfo

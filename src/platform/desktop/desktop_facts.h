#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/host/host.h"
#include "platform/desktop/data_folder.h"

namespace platform {

// What the desktop would otherwise decide for itself.
struct DesktopSettings {
  std::optional<std::filesystem::path> dataFolder;
  std::optional<engine::Vec2i> screenSize;
  std::optional<std::uint64_t> seed;
};

// Beside the program in a build, and under the prefix once installed. Throws DeviceError.
std::filesystem::path FindAssetFolder();

// The player's language, by the locale: two letters, as in ISO 639-1.
std::string FindLanguage();

// Everything but the screen, which the window decides. Throws DeviceError when the device id
// cannot be read.
engine::DeviceFacts FindDesktopFacts(const DataFolder& dataFolder, const DesktopSettings& settings);

}  // namespace platform

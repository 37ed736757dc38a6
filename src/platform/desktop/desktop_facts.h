#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/host/host.h"

namespace platform {

// What the desktop would otherwise decide for itself.
struct DesktopSettings {
  std::optional<std::filesystem::path> dataFolder;
  std::optional<engine::Vec2i> screenSize;
  std::optional<std::uint64_t> seed;
};

// Beside the program in a build, and under the prefix once installed. Throws DeviceError.
std::filesystem::path FindAssetFolder();

// Everything but the screen, which the window decides. Throws DeviceError when the data folder
// cannot be written.
engine::DeviceFacts FindDesktopFacts(const DesktopSettings& settings);

}  // namespace platform

#pragma once

#include <filesystem>
#include <optional>

namespace kelvadra {

// What the command line says to the game itself.
struct LaunchSettings {
  std::optional<std::filesystem::path> configFile;  // In place of the one in the asset folder.
  bool log = false;
  bool dev = false;
  bool fromReminder = false;
};

// Builds the first scene in the running engine; the frames that follow take the game through its
// start-up. What makes that impossible ends the application through Application::Fail.
void Launch(const LaunchSettings& settings);

}  // namespace kelvadra

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Which save file is meant.
struct SaveSettings {
  std::filesystem::path path = "SaveData";  // From the data folder.
  std::optional<std::string> password;      // With one, the file is encrypted.
  bool canWait = false;  // Written after the others: nothing that the player would miss.
};

}  // namespace engine

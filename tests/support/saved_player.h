#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

// Whether the save file says that the player is no longer new, which the first main-scene start
// saves at once. The first versions of the file may hold other records before the user's.
inline bool KnowsThePlayer(const std::filesystem::path& saveData) {
  const auto text = engine::ReadFile(saveData);
  const auto saved = nlohmann::json::parse(text.value_or("null"), nullptr, false);
  if (!saved.is_object() || !saved.contains("user.data.save.key")) return false;
  const auto& user = saved.at("user.data.save.key");
  return user.is_object() && user.value("firstEnterGame", true) == false;
}

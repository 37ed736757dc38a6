#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/host/application.h"

// What a plain save file of the running engine has on the disk now; null when there is none.
inline nlohmann::json StoredJson(std::string_view file = "SaveData") {
  const auto text = engine::ReadFile(engine::App().Device().dataFolder / file);
  return nlohmann::json::parse(text.value_or("null"));
}

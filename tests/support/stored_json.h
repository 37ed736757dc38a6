#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/host/application.h"

// What a plain save file of the running engine has on the disk now, without the digest that ends
// it; null when there is none.
inline nlohmann::json StoredJson(std::string_view file = "SaveData") {
  const auto text = engine::ReadFile(engine::App().Device().dataFolder / file);
  nlohmann::json json = nlohmann::json::parse(text.value_or("null"));
  if (json.is_object()) json.erase("sha256");
  return json;
}

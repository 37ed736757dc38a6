#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/host/application.h"
#include "support/save_texts.h"

// What a plain save file of the running engine has on the disk now, without the digest that ends
// it; null when there is none.
inline nlohmann::json StoredJson(std::string_view file = "SaveData") {
  const auto text = engine::ReadFile(engine::App().Device().dataFolder / file);
  return WithoutDigest(nlohmann::json::parse(text.value_or("null")));
}

#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {

// The bytes of a file as they are, text or not: what ".bytes", ".json" and ".txt" files load as.
struct TextAsset final : Asset {
  explicit TextAsset(std::string bytes) : bytes(std::move(bytes)) {}

  std::string bytes;
};

}  // namespace engine

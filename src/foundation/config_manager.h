#pragma once

#include "foundation/singleton.h"

// These have no operations: the game's settings are read by config/configuration.h.
namespace Orvantel {

struct ConfigReader {};
struct ConfigWriter {};
struct StringTool {};

class ConfigManager final : public Singleton<ConfigManager> {
 public:
  ConfigReader reader;
  ConfigWriter writer;

 private:
  friend Singleton;

  ConfigManager() = default;
};

}  // namespace Orvantel

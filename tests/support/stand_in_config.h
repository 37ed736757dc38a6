#pragma once

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/launch.h"
#include "config/configuration.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace kelvadra {

// The shipped configuration with some of the stand-ins' switches changed.
class StandInConfig {
 public:
  explicit StandInConfig(const nlohmann::json& switches) {
    auto config = nlohmann::json::parse(TestEngine::CookedAsset(SHIPPED_CONFIGURATION));
    config["standIns"].update(switches);
    mFile = mFolder.Write("config.json", config.dump());
  }

  LaunchSettings Settings() const { return {.configFile = mFile}; }

  // For a game that is running already.
  void Apply() const {
    if (const auto fault = LoadConfiguration(mFile)) throw std::runtime_error(*fault);
  }

 private:
  TempFolder mFolder;
  std::filesystem::path mFile;
};

inline void SetStandIn(const std::string& name, const nlohmann::json& value) {
  StandInConfig(nlohmann::json::object({{name, value}})).Apply();
}

}  // namespace kelvadra

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/test_engine.h"

namespace kelvadra {

// The device that one tour is played on, and where its pictures go.
struct Studio {
  engine::DeviceFacts facts;
  float scale = 1;
  platform::TextureLimits textures;
  std::filesystem::path folder;
  std::string tour;
  std::string wanted;  // What the name of a picture must begin with.
  int shots = 0;

  // Saves the screen as "<number>-<tour>-<state>-<language>.png", if that picture is wanted.
  void Shoot(TestEngine& game, std::string_view state);
};

}  // namespace kelvadra

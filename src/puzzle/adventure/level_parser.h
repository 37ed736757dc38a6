#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "config/board_geometry.h"
#include "foundation/singleton.h"

namespace Vostrel::Scripts::Game {

// The board on which a level starts: the GridType of each cell, row by row from the top.
struct EventLevel {
  std::array<int, ConstDefine::CELL_NUM> LevelGridData{};
};

// Reads the layouts of the adventure's levels.
class LevelParser final : public Singleton<LevelParser> {
 public:
  // Nothing when the layout is missing or malformed.
  std::optional<EventLevel> ParseLevelTemplate(int templateID) const;
  static std::optional<EventLevel> ParseLayout(std::string_view text);

 private:
  friend Singleton;

  LevelParser();

  // The layouts are shipped as plain text, so nothing needs their key.
  std::string mRc4PreKey;
  std::string mRc4BackKey;
};

}  // namespace Vostrel::Scripts::Game

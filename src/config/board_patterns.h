#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "config/board_geometry.h"
#include "config/game_types.h"

namespace Vostrel::Scripts::ConstDefine {

// The contents of a whole board as pattern[y][x], with row 0 at the top.
using BoardPattern = ByRow<GridType>;

// A digit is the GridType of that number, and a dot is a blocked cell. A row of another length does
// not compile.
consteval BoardPattern DrawPattern(const std::array<std::string_view, Y_NUM>& rows) {
  BoardPattern pattern{};
  for (std::size_t y = 0; y < pattern.size(); ++y) {
    if (rows[y].size() != pattern[y].size()) throw std::logic_error("a row of the wrong length");
    for (std::size_t x = 0; x < pattern[y].size(); ++x) {
      const char cell = rows[y][x];
      pattern[y][x] = cell == '.' ? GridType::None : static_cast<GridType>(cell - '0');
    }
  }
  return pattern;
}

// Flashed when a game starts, and over the empty cells when it ends.
inline constexpr BoardPattern FLASH_SCREEN_1 = DrawPattern({
    "322744555",
    "327774456",
    "325546116",
    "365546216",
    "664446216",
    "673376226",
    "773377333",
    "172225534",
    "111255444",
});

inline constexpr BoardPattern FLASH_SCREEN_2 = DrawPattern({
    "444434444",
    "444333444",
    "444131444",
    "441131144",
    "115555511",
    "155555551",
    "155555551",
    "415555514",
    "411111114",
});

// Also flashed in the empty cells of a resumed board.
inline constexpr BoardPattern FLASH_SCREEN_3 = DrawPattern({
    "222222222",
    "224444422",
    "246666642",
    "465566664",
    "465666664",
    "246666642",
    "224666422",
    "222464222",
    "222242222",
});

inline constexpr BoardPattern FLASH_SCREEN_4 = DrawPattern({
    "666667666",
    "666676666",
    "666676666",
    "661171166",
    "613333316",
    "133333331",
    "133333331",
    "613333316",
    "661333166",
});

inline constexpr std::array BONUS_FLASH_SCREENS{FLASH_SCREEN_2, FLASH_SCREEN_3, FLASH_SCREEN_4};

// The tutorial's three boards: a row, a column and a box, each with a gap of three cells.
inline constexpr BoardPattern GUIDE_1 = DrawPattern({
    ".........",
    ".........",
    ".........",
    ".........",
    "444000444",
    ".........",
    ".........",
    ".........",
    ".........",
});

inline constexpr BoardPattern GUIDE_2 = DrawPattern({
    "....5....",
    "....5....",
    "....5....",
    "....0....",
    "....0....",
    "....0....",
    "....5....",
    "....5....",
    "....5....",
});

inline constexpr BoardPattern GUIDE_3 = DrawPattern({
    ".........",
    ".........",
    ".........",
    "...111...",
    "...000...",
    "...111...",
    ".........",
    ".........",
    ".........",
});

}  // namespace Vostrel::Scripts::ConstDefine

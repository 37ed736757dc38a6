#pragma once

#include <string>
#include <string_view>

#include "foundation/namespaces.h"

// The numbers of these enumerations are stored in saves, layouts and tables.
namespace OrvantelGame {

enum class GameType { None = -1, Normal, Adventure };

enum class GameState { None, Init, Running, End };

enum class EventTargetType { None = -1, Score = 1, Diamond };

// What a cell of the board or of a piece holds.
enum class GridType {
  None = -1,  // On the board, a blocked cell: never filled and never part of a full line.
  Empty,
  Orange,
  Purple,
  Red,
  LightBlue,
  Yellow,
  DarkBlue,
  Green,
  GreenGem,
  DarkBlueGem,
  PurpleGem,
  YellowGem,
  CyanGem,
  RedGem,
  Count,
};

constexpr bool IsColor(GridType type) {
  return type >= GridType::Orange && type <= GridType::Green;
}
constexpr bool IsGem(GridType type) {
  return type >= GridType::GreenGem && type <= GridType::RedGem;
}

// The colour as the paths of its effects spell it; empty for anything but the seven colours.
constexpr std::string_view ColorName(GridType type) {
  constexpr std::string_view NAMES[] = {"Orange", "Purple",   "Red",  "LightBlue",
                                        "Yellow", "DarkBlue", "Green"};
  return IsColor(type) ? NAMES[static_cast<int>(type) - static_cast<int>(GridType::Orange)] : "";
}

// One target of an adventure level: gems still to collect or, without a gem, the score to reach.
struct TargetInfo {
  GridType type = GridType::None;
  int num = 0;

  bool operator==(const TargetInfo&) const = default;
};

// An earned medal: the styles of its three layers and the day on which it was won.
struct MedalInfo {
  int beltNum = 0;
  int bgNum = 0;
  int centerNum = 0;
  std::string date;

  bool operator==(const MedalInfo&) const = default;
};

}  // namespace OrvantelGame

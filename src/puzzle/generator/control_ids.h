#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/namespaces.h"

namespace Game::Scripts::Game::Core {

// What each of the three pieces of a set must do, in place order. IDs below 200 judge a piece on
// the current board and IDs of the 200s on a look-ahead board; the 300s are rules of their own.
using ControlIds = std::array<int, 3>;

namespace ControlId {

inline constexpr int NO_CLEAR = 103;
inline constexpr int NO_CLEAR_NO_PLUG = 109;
inline constexpr int NO_CLEAR_FEW_PLACES = 110;
inline constexpr int CLEARS_AHEAD = 204;
inline constexpr int CLEARS_MANY_AHEAD = 206;
inline constexpr int FITS_AFTER_FIRST = 301;
inline constexpr int CLEARING_PAIR = 303;
inline constexpr int BEST_FIT = 304;
inline constexpr int MAKE_ROOM = 305;

// These take the candidates that clear most.
constexpr bool IsOrdered(int id) { return id <= 100; }
constexpr bool IsLookAhead(int id) { return id > 200 && id <= 300; }

// Whether the ID asks something of a shape's status alone, as all but the 300s do.
constexpr bool IsPlain(int id) {
  return (id >= 1 && id <= 8) || (id >= 101 && id <= 110) || (id >= 202 && id <= 208);
}

}  // namespace ControlId

// Whether every ID is known and stands at a place where it has a meaning.
bool IsValidTriple(int first, int second, int third);

// The combination ids of a text such as "12,7,3"; nothing when it is malformed.
std::optional<std::vector<int>> ParseCombinationString(std::string_view text);

}  // namespace Game::Scripts::Game::Core

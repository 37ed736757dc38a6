#pragma once

#include <cstdint>

#include "monkey/ledger.h"

namespace kelvadra {

// The life of one device, from its first launch through many more. The seed decides everything:
// the screen, the language, how far the player has come, and what the monkey does. False when a
// launch has found a fault or crashed.
bool PlayLife(std::uint64_t seed, Ledger& ledger, bool isTraced);

inline constexpr Seconds LIFE_LENGTH = 30min;

}  // namespace kelvadra

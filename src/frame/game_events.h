#pragma once

#include "config/game_types.h"
#include "foundation/event_manager.h"

// The events that steer the game's flow and the rating, sent through EventManager.
namespace Vostrel::Scripts::GameEvents {

struct NormalGameStart {};
struct AdvantureGameStart {};
struct GameAgain {
  GameType gameType;
};
struct ResetGame {};

struct RateClose {};
struct RecordRateOpen {};
struct RecordRateWinCount {};
struct RecordHasRate {};

struct GuideAddRows {};

}  // namespace Vostrel::Scripts::GameEvents

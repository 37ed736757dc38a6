#pragma once

#include <optional>

#include <fmt/core.h>

#include "bot/situation.h"
#include "engine/core/random.h"
#include "engine/host/application.h"
#include "monkey/ledger.h"
#include "support/test_game.h"

namespace kelvadra {

// Thrown out of whatever the monkey is doing when the application has quit.
struct HasQuit {};

// Takes the game through its frames, and works its pointer. It waits for nothing by itself: a
// touch that comes too early is lost, as a player's would be.
class Hand {
 public:
  Hand(TestGame& game, Tally& tally, bool isTraced)
      : mGame(game), mTally(tally), mIsTraced(isTraced) {}

  // How long a frame lasts while something moves.
  Seconds frame = TestGame::FRAME;
  Action afterFrame;

  void Trace(std::string_view deed) const;

  // Skips the rests, as the real loop does.
  void Wait(Seconds time);
  void Send(HostEvent event);

  void Point(PointerEvent::Kind kind, Vec2 screen);
  void Release() { Point(PointerEvent::Kind::Up, mPointer); }
  void Tap(Vec2 screen);
  void Back();

  // Any control that a touch would reach, or the one of that name. False when there is none.
  bool TapAny(Random& random);
  bool Tap(std::string_view control);

  // Picks the piece up and holds it over its place, by way of another place if one is given.
  // False when it cannot be picked up.
  bool Carry(const BotMove& move, std::optional<Vec2i> detour = std::nullopt);

 private:
  void Step(Seconds length);
  bool TapIfReached(Node& control);

  TestGame& mGame;
  Tally& mTally;
  bool mIsTraced;
  Vec2 mPointer{};
};

}  // namespace kelvadra

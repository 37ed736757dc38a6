#include "engine/scene/scene.h"
#include "frame/game_facade.h"
#include "monkey/monkey.h"
#include "puzzle/game_manager.h"

namespace kelvadra {
namespace {

constexpr Seconds SOBER_FRAME = 0.5s;

// Longer than every effect of a move, and than the fireworks.
constexpr Seconds TIME_TO_REST = 2.5s;
constexpr Seconds TIME_FOR_ALL_EFFECTS = 8s;

// The longest lock runs from a level's last move to its next button.
constexpr Seconds LONGEST_LOCK = 10s;
constexpr int MOST_STEPS = 200;

// Of those that a touch would reach, the first is pressed.
constexpr std::string_view WAYS_ON[] = {
    "adClose",     "consentAllow", "accept",       "ok",          "closeBtn",
    "no",          "cancel",       "continuePlay", "close",       "closeButton",
    "continueBtn", "retry",        "nextLevel",    "newPlayGame",
};

int GamesStarted() { return User().NormalGameStartTimes() + User().AdventureGameStartTimes(); }

}  // namespace

void Monkey::ReachBoard() {
  mHand.Trace("looking for the board");
  mIsWild = mIsCareless = false;
  mHand.frame = SOBER_FRAME;
  mHand.Release();
  Seconds lastUnlocked = App().GameTime();
  for (int steps = 0; steps < MOST_STEPS; ++steps) {
    if (!IsTouchLocked()) lastUnlocked = App().GameTime();
    if (App().GameTime() - lastUnlocked > LONGEST_LOCK) Fail("the touch lock is stuck");
    if (!IsPlayable() || Scene::Current().Find("SampleConsent")) {
      StepTowardsBoard();
      continue;
    }
    mHand.Wait(TIME_TO_REST);
    if (IsPlayable()) return CheckBoard();
  }
  Fail("there is no way to a game");
}

// Where there is a choice it is left to chance, so that both modes are played, and revives taken.
void Monkey::StepTowardsBoard() {
  const auto tap = [this](std::string_view control) { return mHand.Tap(control); };
  const auto mayTap = [&](std::string_view control, double chance) {
    return Chance(chance) && tap(control);
  };
  if (mayTap("rvRevive", 0.15)) return mHand.Wait(7s);
  if (!mayTap("advanture", 0.6) && !mayTap("level", 0.85)) std::ranges::find_if(WAYS_ON, tap);
  mHand.Wait(SOBER_FRAME);
}

void Monkey::ReachNewGame() {
  ReachBoard();
  for (int moves = 0; !User().GuideEnd(); ++moves) {
    if (moves == 3 || !Move()) Fail("the tutorial cannot be finished");
    ReachBoard();
  }

  const int started = GamesStarted();
  for (const std::string_view control : {"pause", "again", "yes"}) {
    if (!mHand.Tap(control)) Fail(fmt::format("the button {} is out of reach", control));
    mHand.Wait(SOBER_FRAME);
  }
  ReachBoard();
  if (GamesStarted() == started) Fail("a restart gives no new game");

  mHand.Wait(TIME_FOR_ALL_EFFECTS);
  mCensus.Check();
  if (!Move()) Fail("no piece of the new game can be picked up");
}

}  // namespace kelvadra

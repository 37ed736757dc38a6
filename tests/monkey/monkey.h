#pragma once

#include "bot/bot.h"
#include "monkey/checks.h"
#include "monkey/hand.h"

namespace kelvadra {

template <std::ranges::random_access_range Choices>
auto Pick(Random& random, const Choices& choices) {
  return choices[random.Range(0, std::ssize(choices))];
}

// Plays one launch of the game in bursts of good moves and mischief, and checks it after each.
class Monkey {
 public:
  Monkey(TestGame& game, Ledger& ledger, std::uint64_t seed, bool isTraced);

  // Until the tally's game time has come to `end`, or the application has quit or been killed.
  void Play(Seconds end);

 private:
  struct Deed {
    int percent;
    void (Monkey::*perform)();
  };

  bool Chance(double chance) { return mRandom.Unit() < chance; }
  void Hesitate(Seconds longest) { mHand.Wait(longest * mRandom.Unit() * mRandom.Unit()); }

  // The course of a launch, in monkey.cpp.
  void StartUp();
  void Burst();
  void Watch();
  void Leave();

  // What a burst is made of, in deeds.cpp.
  void DoSomething();
  std::optional<BotMove> ChooseMove();
  std::optional<Vec2i> Detour(const BotMove& move);
  bool Move();
  void PlayOn();
  void PlayToTheEnd();
  void MoveAndRush();
  void HoldPiece();
  void TapControls();
  void TapWildly();
  void DragWildly();
  void PressBack() { mHand.Back(); }
  void LoseFocus() { mHand.Send(LifeEvent::FocusLost); }
  void Idle() { Hesitate(20s); }
  void Minimise();
  void JumpClock();
  void ChangeAdvertising();
  void ChangePace();
  Vec2 Anywhere();

  // What a sober player does to get back to a game, in way_back.cpp.
  void ReachBoard();
  void StepTowardsBoard();
  void ReachNewGame();

  TestGame& mGame;
  Ledger& mLedger;
  Random mRandom;
  Hand mHand;
  Bot mBot;
  Census mCensus;
  bool mIsWild = false;
  bool mIsCareless = false;
  std::array<bool, ENDINGS.size()> mOpenEndings{};
};

}  // namespace kelvadra

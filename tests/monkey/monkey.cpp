#include "monkey/monkey.h"

#include "engine/storage/save_store.h"
#include "frame/game_facade.h"

namespace kelvadra {

Monkey::Monkey(TestGame& game, Ledger& ledger, std::uint64_t seed, bool isTraced)
    : mGame(game),
      mLedger(ledger),
      mRandom(seed),
      mHand(game, ledger.tally, isTraced),
      mBot(Skill::Careful, seed) {}

void Monkey::Play(Seconds end) {
  try {
    StartUp();
    mHand.afterFrame = [this] { Watch(); };
    App().quits.Subscribe([this] { mLedger.memory.leftGame = RunningGame(); });
    // Now and then a launch is a long one, so that a leak has the time to show.
    const double chanceToLeave = Pick(mRandom, std::array{0.0, 0.2, 0.5, 0.5, 0.5});
    while (mLedger.tally.gameTime < end) {
      Burst();
      if (Chance(chanceToLeave)) return Leave();
      ReachNewGame();
      ++mLedger.tally.bursts;
    }
    Leave();
  } catch (const HasQuit&) {
    if (mGame.loop.ExitCode() != EXIT_SUCCESS) Fail("the application has failed");
  }
}

void Monkey::StartUp() {
  while (!GameEntry::IsMainSceneLoaded()) {
    if (App().FrameCount() > 100) Fail("the start-up has stopped");
    if (Chance(0.01)) mHand.Send(LifeEvent::Quit);
    Chance(0.05) ? Minimise() : mHand.Wait(TestGame::FRAME);
  }
  if (const auto left = std::exchange(mLedger.memory.leftGame, {})) CheckSaved(*left);
}

// The checks on the way catch what the restart at the end would wipe out.
void Monkey::Burst() {
  for (int rounds = mRandom.Range(1, 6); true;) {
    ChangePace();
    mIsWild = true;
    for (int deeds = mRandom.Range(1, 12); deeds > 0; --deeds) DoSomething();
    if (--rounds == 0) return;
    ReachBoard();
  }
}

void Monkey::Watch() {
  CheckRecords(mLedger.memory, mLedger.tally);
  CheckWindows();
  for (std::size_t i = 0; i < ENDINGS.size(); ++i) {
    const bool isOpen = IsOpen(ENDINGS[i]);
    if (std::exchange(mOpenEndings[i], isOpen) || !isOpen) continue;
    mHand.Trace(ENDINGS[i]);
    ++mLedger.tally.endings[i];
  }
  if (!mIsWild || !Chance(0.004)) return;
  mIsWild = false;
  Minimise();
  mIsWild = true;
}

// A kill waits for the disk, or the seed would not repeat what the next launch finds there.
void Monkey::Leave() {
  const bool isKilled = Chance(0.3);
  mHand.Trace(isKilled ? "kill" : "quit");
  if (isKilled) {
    Saves().Flush();
  } else {
    mHand.Send(LifeEvent::Quit);
  }
}

}  // namespace kelvadra

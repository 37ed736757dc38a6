/*
 * Checks when the loop draws, how long it may rest and how game time relates to the host's clock.
 * RestTime is the common measure: nothing means that no work is pending, zero that a frame is
 * wanted at once, and anything else is the wait until the next timer. The host counts the pictures
 * presented, so a frame that ran can be told from one that was drawn.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/reactive/timer.h"
#include "engine/tween/motions.h"
#include "support/stage.h"

namespace engine {
namespace {

class LoopTest : public testing::Test, public Stage {
 protected:
  Node& node = Square(root);
};

TEST_F(LoopTest, AStillScreenIsNotDrawnAgainAndRestsUntilTheNextTimer) {
  Frames(2);
  const int drawn = host.PresentCount();
  EXPECT_EQ(loop.RestTime(), std::nullopt);
  Timer::After(2s).Subscribe([] {});
  Advance(0.5s);
  EXPECT_EQ(host.PresentCount(), drawn);
  EXPECT_NEAR(loop.RestTime()->count(), 1.5, 1e-6);

  // Waiting for a number of frames keeps the loop running, yet of the five frames below only the
  // one that shows the moved node is presented.
  Timer::AfterFrames(30).Subscribe([] {});
  EXPECT_EQ(loop.RestTime(), 0s);
  node.position.x = 1;
  Frames(5);
  EXPECT_EQ(host.PresentCount(), drawn + 1);
}

TEST_F(LoopTest, AHostThatShowedThePictureReducedIsGivenItAgainUntilItShowsItWhole) {
  Frames(2);
  const int drawn = host.PresentCount();
  host.ShowReduced(3);
  Frames();
  EXPECT_EQ(loop.RestTime(), 0s);
  Frames(10);
  EXPECT_EQ(host.PresentCount(), drawn + 3);
  EXPECT_EQ(loop.RestTime(), std::nullopt);
}

TEST_F(LoopTest, RestCountsAsGameTimeButWhatTheWakingInputStartsDoesNotJump) {
  node.Add<PointerTrigger>().downs.Subscribe([&](const Pointer&) { MoveXTo(node, 100, 1s); });
  // The minute counts as game time, but a move of one second that was given it would already stand
  // at 100.
  host.AdvanceClock(60s);
  Press(CENTER);
  Frames();
  EXPECT_GT(App().GameTime(), 60s);
  EXPECT_LT(node.position.x, 5);
}

TEST_F(LoopTest, GameTimeStopsWhileEitherReasonPausesAndTheFirstFrameAfterIsClamped) {
  std::vector<bool> pauses;
  App().pauses.Subscribe([&](bool paused) { pauses.push_back(paused); });
  App().SetPaused(PauseReason::Covered, true);
  Pause();
  // This ends one of the two reasons. The other still holds, so the ten seconds add nothing and
  // pauses emits nothing.
  Resume();
  Advance(10s);
  EXPECT_EQ(App().GameTime(), 0s);

  App().SetPaused(PauseReason::Covered, false);
  host.AdvanceClock(10s);
  Frames();
  EXPECT_LT(App().GameTime(), 0.05s);
  EXPECT_THAT(pauses, testing::ElementsAre(true, false));
}

TEST_F(LoopTest, RunSleepsToItsTimersTakesWorkFromOtherThreadsAndReturnsTheExitCode) {
  int quits = 0;
  App().quits.Subscribe([&] { ++quits; });
  // The join makes sure that the work is posted before Run starts. The timer itself is created on
  // the main thread, inside the posted action.
  std::jthread([] {
    PostToMainThread([] { Timer::After(3600s).Subscribe([] { App().Quit(3); }); });
  }).join();
  EXPECT_EQ(loop.Run(), 3);
  EXPECT_EQ(quits, 1);
  // An hour passes in fewer than 10 frames, so the loop sleeps until the timer instead of polling.
  EXPECT_LT(App().FrameCount(), 10);
}

}  // namespace
}  // namespace engine

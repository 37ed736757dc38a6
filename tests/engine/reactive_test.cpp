/*
 * Checks subjects, timers and routines when their handlers interfere with them: by ending, adding,
 * emitting or destroying while a delivery is under way. Notes are taken in the order in which
 * things run, so one list shows both what ran and when. The timers and routines need a Stage,
 * whose clock and frames move only when the test says so.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/reactive/routine.h"
#include "engine/reactive/stream.h"
#include "support/captured_log.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

TEST(Subject, HandlersMaySubscribeUnsubscribeAndEmitDuringDelivery) {
  Subject<int> subject;
  Notes notes;
  const auto note = [&](std::string name) {
    return [&notes, name](int value) { notes.push_back(name + std::to_string(value)); };
  };
  Subscription first, dropped;
  first = subject.Subscribe([&, own = note("first")](int value) {
    // The handler ends its own subscription and goes on using what it captured, so its function
    // must stay alive until it returns.
    first.Dispose();
    dropped.Dispose();
    subject.Subscribe(note("added"));
    // The inner 2 reaches "last" and "added" before own notes the 1. The outer delivery then
    // passes over "dropped" and ends at "last", as "added" joined after it began.
    subject.Emit(2);
    own(value);
  });
  dropped = subject.Subscribe(note("dropped"));
  subject.Subscribe(note("last"));
  subject.Emit(1);
  EXPECT_THAT(notes, ElementsAre("last2", "added2", "first1", "last1"));
}

TEST(Subject, MayBeDestroyedByItsOwnHandler) {
  auto subject = std::make_unique<Subject<>>();
  // Emit is still running when its subject goes, so it must not touch the subject afterwards or
  // call the second handler.
  subject->Subscribe([&] { subject.reset(); });
  subject->Subscribe([] { ADD_FAILURE() << "delivered after the end"; });
  subject->Emit();
}

TEST(Timer, ThoseDueInOneFrameFireInTheOrderOfTheirTimesAndIntervalsDoNotDrift) {
  Stage stage;
  Notes notes;
  Timer::After(0.3s).Subscribe([&] { notes.push_back("late"); });
  Timer::After(0.1s).Subscribe([&] { notes.push_back("early"); });
  stage.host.AdvanceClock(1s);
  stage.Frames();
  EXPECT_THAT(notes, ElementsAre("early", "late"));

  int ticks = 0;
  Timer::Every(0.025s).Subscribe([&] { ++ticks; });
  stage.Advance(1s);
  // 1 / 0.025 = 40. If each interval were counted from the frame that fired it, frames of 1/60 s
  // would stretch it to two frames and give 30.
  EXPECT_EQ(ticks, 40);
}

TEST(Timer, AnActionMayEndOrStartTimersAndOneThatItStartsWaitsForTheNextFrame) {
  Stage stage;
  Notes notes;
  Subscription repeating, ended;
  repeating = Timer::Every(0.1s).Subscribe([&, name = std::string("repeating")] {
    // In the one second that has passed this timer was due many times and the other one once;
    // ending both here must stop them within the same frame.
    repeating.Dispose();
    ended.Dispose();
    // Although due at once, it waits for the next frame, so an action that restarts itself this
    // way cannot hold up the frame.
    Timer::After(0s).Subscribe([&] { notes.push_back("started"); });
    notes.push_back(name);
  });
  ended = Timer::After(0.2s).Subscribe([&] { notes.push_back("ended"); });
  stage.host.AdvanceClock(1s);
  stage.Frames();
  EXPECT_THAT(notes, ElementsAre("repeating"));
  stage.Frames();
  EXPECT_THAT(notes, ElementsAre("repeating", "started"));
}

Routine Inner(Notes* notes) {
  co_await Timer::After(1s);
  notes->push_back("game time");
  throw std::runtime_error("on purpose");
}

Routine Outer(Notes* notes) {
  notes->push_back("begun");
  // Up to this point the routine runs inside StartRoutine, which is why "begun" is there before
  // any frame.
  co_await Timer::EndOfFrame();
  notes->push_back("end of frame");
  co_await Timer::AfterRealTime(1s);
  notes->push_back("real time");
  // The exception from Inner comes out here, so the line after it is not reached and the outer
  // routine ends too.
  co_await Inner(notes);
  notes->push_back("unreached");
}

TEST(Routine, WaitsByEachMeasureAndAFailureEndsItWithThoseAwaitingIt) {
  Stage stage;
  CapturedLog log;
  Notes notes;
  const Subscription running = StartRoutine(Outer(&notes));
  EXPECT_THAT(notes, ElementsAre("begun"));
  stage.Frames();
  stage.Pause();
  // One of the five seconds ends the wait for real time. The rest do not count for Inner, whose
  // wait is in game time.
  stage.Advance(5s);
  EXPECT_THAT(notes, ElementsAre("begun", "end of frame", "real time"));
  stage.Resume();
  stage.Advance(1s);
  EXPECT_EQ(notes.back(), "game time");
  EXPECT_FALSE(running.IsActive());
  EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("on purpose")));
}

Routine DestroyOwner(Handle<Node> owner, std::shared_ptr<int> steps) {
  co_await Timer::NextFrame();
  // The routine is bound to this node, yet it must run on to its next co_await, because its own
  // code is still executing.
  owner->Destroy();
  ++*steps;
  co_await Timer::NextFrame();
  ++*steps;
}

TEST(Routine, MayDestroyItsOwnerAndIsThenFreedAtItsNextWait) {
  Stage stage;
  Node& owner = stage.root.AddChild("owner");
  const auto steps = std::make_shared<int>(0);
  StartRoutine(owner, DestroyOwner(owner, steps));
  stage.Frames(3);
  EXPECT_EQ(*steps, 1);
  // The routine held a copy of the pointer in its frame. A count of 1 shows that the frame has
  // been freed.
  EXPECT_EQ(steps.use_count(), 1);
}

}  // namespace
}  // namespace engine

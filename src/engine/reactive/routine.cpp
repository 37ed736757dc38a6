/*
 * Drives coroutines from timers. All routines in one chain of awaits share a Run, and each awaited
 * one remembers its outer frame: awaiting jumps into the inner routine, and its end jumps back.
 * Waiting for a timer leaves the chain suspended until the timer resumes the innermost frame.
 */
#include "engine/reactive/routine.h"

#include <string>

namespace engine {

// A started routine with those that it awaits. Only the timer that it waits for keeps it alive.
struct Routine::Run : std::enable_shared_from_this<Run> {
  explicit Run(Routine routine) : root(std::move(routine)) {}

  void Resume(Frame frame) {
    frame.resume();
    // The frame resumed may be an inner one, but only the end of the root ends the run.
    if (!root.mFrame.done()) return;
    subscription.Dispose();
    LogFailure();
  }

  void LogFailure() const try {
    if (const auto failure = root.mFrame.promise().failure) std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    WriteLog(LogLevel::Error, std::string("a routine failed: ") + error.what());
  }

  Routine root;
  Subscription subscription;
  Subscription waiting;
};

void Routine::TimerAwaiter::await_suspend(Frame frame) const {
  Run& run = *frame.promise().run;
  // A routine may be stopped by something it does itself. It then gets no timer and is never
  // resumed.
  if (!run.subscription.IsActive()) return;
  const Timer once{timer.measure, timer.amount};
  run.waiting = once.Subscribe([kept = run.shared_from_this(), frame] { kept->Resume(frame); });
}

std::coroutine_handle<> Routine::RoutineAwaiter::await_suspend(Frame outer) const {
  inner.promise().run = outer.promise().run;
  inner.promise().outer = outer;
  return inner;
}

void Routine::RoutineAwaiter::await_resume() const {
  // Passes the failure to the awaiting routine, which may catch it; only what leaves the root is
  // logged.
  if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Frame frame) const noexcept {
  const promise_type& promise = frame.promise();
  // After a stop the outer routine is not continued, and control returns to Resume.
  if (promise.outer && promise.run->subscription.IsActive()) return promise.outer;
  return std::noop_coroutine();
}

Subscription StartRoutine(Routine routine) {
  // Taken before the move, which leaves the routine without its frame.
  const Routine::Frame frame = routine.mFrame;
  const auto run = std::make_shared<Routine::Run>(std::move(routine));
  frame.promise().run = run.get();
  // Holds the run weakly, because the run owns this subscription and a strong pointer would make a
  // cycle.
  run->subscription = Subscription::Open([weak = std::weak_ptr(run)] {
    if (const auto stopped = weak.lock()) stopped->waiting.Dispose();
  });
  // The run pointer and the open subscription must be in place by now, as the first wait reads
  // both.
  run->Resume(frame);
  return run->subscription;
}

Subscription StartRoutine(const Owner& owner, Routine routine) {
  // Without an owner the routine is dropped before any of its body has run.
  return owner ? EndWith(owner, StartRoutine(std::move(routine))) : Subscription();
}

Routine WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await Timer::NextFrame();
}

}  // namespace engine

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/reactive/timer.h"

namespace engine {

// A resumable routine. It does nothing until it is started or awaited, and may itself await a
// Timer or another Routine. Take parameters by value: the routine outlives the call.
//
// g++ 12 frees twice a temporary or a lambda that owns memory when it is written inside a co_await
// expression. Name such a routine first: `auto wait = WaitUntil(...); co_await wait;`.
class [[nodiscard]] Routine {
 public:
  struct Run;
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct TimerAwaiter : std::suspend_always {
    void await_suspend(Frame frame) const;
    Timer timer;
  };

  struct RoutineAwaiter : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame outer) const;
    void await_resume() const;
    Frame inner;
  };

  struct FinalAwaiter : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }
    TimerAwaiter await_transform(Timer timer) const { return {{}, timer}; }
    RoutineAwaiter await_transform(const Routine& inner) const { return {{}, inner.mFrame}; }

    Run* run = nullptr;
    Frame outer;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
  ~Routine() {
    if (mFrame) mFrame.destroy();
  }

 private:
  friend Subscription StartRoutine(Routine routine);

  explicit Routine(Frame frame) : mFrame(frame) {}

  Frame mFrame;
};

// Runs the routine up to its first wait, inside this call. An exception that leaves it is logged.
Subscription StartRoutine(Routine routine);
Subscription StartRoutine(const Owner& owner, Routine routine);

// Tests the condition now and then once a frame.
Routine WaitUntil(std::function<bool()> condition);

}  // namespace engine

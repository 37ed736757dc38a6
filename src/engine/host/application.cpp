/*
 * Keeps the clocks, the pause state and the exit code that the engine's loop reads. BeginFrame,
 * called once at the start of a frame, fixes the times for that whole frame, and SetPaused tells
 * the listeners and the scene, then flushes the saves.
 */
#include "engine/host/application.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"

namespace engine {
namespace {

// Coming back takes the device a while, and the game should not leap ahead by that time.
constexpr Seconds LONGEST_FRAME_AFTER_PAUSE{1.0 / 30};

}  // namespace

Application::Application(Host& host) : mHost(host), mLastFrame(host.Now()) {}

Rect Application::SafeArea() const {
  const Insets margins = Device().unsafeMargins;
  return {{margins.left, margins.bottom}, Vec2(ScreenSize()) - Vec2{margins.right, margins.top}};
}

void Application::RequestFrame(Seconds within) {
  // The soonest request wins: after 2 s and then 0.5 s it is 0.5 s. A negative time becomes zero.
  mRequestedFrame = std::clamp(within, Seconds{}, mRequestedFrame.value_or(Seconds::max()));
}

void Application::SetPaused(PauseReason reason, bool paused) {
  const bool wasPaused = IsPaused();
  const unsigned bit = 1u << static_cast<int>(reason);
  mPauseReasons = paused ? mPauseReasons | bit : mPauseReasons & ~bit;
  // With two reasons set, clearing one changes nothing for the game, so nobody is told until the
  // last is gone.
  if (IsPaused() == wasPaused) return;

  // The piece in the hand goes home before the pause handlers save the game.
  if (paused) Input::Current().CancelPress();
  mHasJustResumed = !paused;
  RequestFrame();
  pauses.Emit(paused);
  Scene::Current().NotifyPause(paused);
  if (paused) Saves().Flush(Device().longestPauseSave);
}

void Application::Quit(int exitCode) {
  // The first code stands against later calls, whereas Fail overwrites it.
  if (!mExitCode) mExitCode = exitCode;
}

void Application::Fail(Refusal refusal) {
  WriteLog(LogLevel::Error, refusal.Line());
  if (!mFailure) mFailure = std::move(refusal);
  mExitCode = EXIT_FAILURE;
}

void Application::BeginFrame() {
  const Seconds now = mHost.Now();
  mRealDeltaTime = now - std::exchange(mLastFrame, now);
  mRealTime += mRealDeltaTime;
  mRequestedFrame.reset();

  mDeltaTime = IsPaused() ? Seconds{} : mRealDeltaTime;
  if (std::exchange(mHasJustResumed, false)) {
    // After five seconds away, game time moves on by at most a thirtieth of a second, while real
    // time gets all five.
    mDeltaTime = std::min(mDeltaTime, LONGEST_FRAME_AFTER_PAUSE);
  }
  mGameTime += mDeltaTime;
  if (!IsPaused()) ++mFrameCount;
}

}  // namespace engine

#pragma once

#include <optional>
#include <string>

#include "engine/core/engine_part.h"
#include "engine/host/host.h"
#include "engine/host/refusal.h"
#include "engine/reactive/stream.h"

namespace engine {

// Either keeps the application paused: its window is minimised, or something else fills the screen.
enum class PauseReason { Minimised, Covered };

// The running program as the game sees it: its device, its clocks, and its pause and quit.
//
// While it is paused, game time stands still and no tween, frame timer or per-frame call runs. Real
// time, input and drawing go on, for the sake of whatever covers the screen.
class Application : public EnginePart<Application> {
 public:
  explicit Application(Host& host);

  Host& GetHost() const { return mHost; }
  const DeviceFacts& Device() const { return mHost.Facts(); }
  Vec2i ScreenSize() const { return Device().screenSize; }
  Rect SafeArea() const;

  // These stand still during a frame. A frame after a rest is as long as the rest was.
  Seconds GameTime() const { return mGameTime; }
  Seconds RealTime() const { return mRealTime; }
  Seconds DeltaTime() const { return mDeltaTime; }
  Seconds RealDeltaTime() const { return mRealDeltaTime; }
  std::int64_t FrameCount() const { return mFrameCount; }

  WallTime WallClock() const { return mHost.WallClock(); }
  Seconds SinceBoot() const { return mHost.SinceBoot(); }
  std::chrono::seconds UtcOffset(WallTime when) const { return mHost.UtcOffset(when); }

  int targetFrameRate = 60;

  // The loop rests when nothing moves. Work done in OnUpdate asks here, during each frame, for the
  // next frame that it needs.
  void RequestFrame(Seconds within = {});

  bool IsPaused() const { return mPauseReasons != 0; }
  void SetPaused(PauseReason reason, bool paused);

  // Ends the application after this frame.
  void Quit(int exitCode = 0);

  // Tells the player why the program cannot go on, and quits.
  void Fail(Refusal refusal);
  void Fail(std::string_view reason) { Fail(Refusal{.detail = std::string(reason)}); }

  // The first reason given to Fail, for a device that has more ways to tell the player.
  const std::optional<Refusal>& Failure() const { return mFailure; }

  bool IsQuitting() const { return mExitCode.has_value(); }

  void OpenUrl(const std::string& url) const { mHost.OpenUrl(url); }

  // True on pause and false on resume. The streams come before the components' own calls.
  Subject<bool> pauses;
  Subject<> quits;

 private:
  friend class Engine;

  void BeginFrame();

  Host& mHost;
  Seconds mLastFrame;
  Seconds mGameTime{}, mRealTime{}, mDeltaTime{}, mRealDeltaTime{};
  std::int64_t mFrameCount = 0;
  std::optional<Seconds> mRequestedFrame;
  unsigned mPauseReasons = 0;
  bool mHasJustResumed = false;
  std::optional<int> mExitCode;
  std::optional<Refusal> mFailure;
};

inline Application& App() { return Application::Current(); }

}  // namespace engine

#pragma once

#include "engine/core/basics.h"
#include "engine/scene/object.h"

namespace engine {

// A moment to come, counted from when somebody subscribes to it or a routine awaits it. It never
// fires inside that call. Only real time runs while the application is paused.
struct Timer {
  enum class Measure { GameTime, RealTime, Frames, EndOfFrame };

  static Timer After(Seconds delay) { return {Measure::GameTime, delay.count()}; }
  static Timer Every(Seconds period) { return {Measure::GameTime, period.count(), true}; }
  static Timer AfterRealTime(Seconds delay) { return {Measure::RealTime, delay.count()}; }
  static Timer AfterFrames(int count) { return {Measure::Frames, static_cast<double>(count)}; }
  static Timer NextFrame() { return AfterFrames(1); }
  static Timer EveryFrame() { return {Measure::Frames, 1, true}; }

  // After this frame's per-frame calls and before it is drawn.
  static Timer EndOfFrame() { return {Measure::EndOfFrame}; }

  Subscription Subscribe(Action action) const;
  Subscription Subscribe(const Owner& owner, Action action) const;

  Measure measure;
  double amount = 0;
  bool repeats = false;
};

// Runs the action on the main thread in the next frame. Any thread may call it.
void PostToMainThread(Action action);

}  // namespace engine

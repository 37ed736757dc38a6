#include "engine/tween/timeline.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Sixty frames of a sixtieth of a second add up to a hair less than one.
constexpr Seconds TOLERANCE{1e-6};

// Adds `time` to `spent`, and says what is left of it once `needed` is reached.
Timeline::LeftOver Spend(Seconds time, Seconds& spent, Seconds needed) {
  spent += time;
  if (spent + TOLERANCE < needed) return std::nullopt;
  return std::clamp(spent - needed, Seconds{}, time);
}

// On a copy, because the action may replace itself.
void Run(Action action) {
  if (action) action();
}

}  // namespace

bool Timeline::IsActive() const {
  return (mState == State::Waiting || mState == State::Playing) && (!owner || *owner) &&
         (!sequence || sequence->IsActive());
}

Timeline::LeftOver Timeline::Advance(Seconds time) {
  if (mState == State::Waiting && IsActive()) {
    const LeftOver left = Spend(time, mWaited, delay);
    if (!left) return std::nullopt;
    time = *left;
    mState = State::Playing;
    Run(onStart);
  }
  while (IsActive()) {
    const LeftOver left = Play(time);
    if (!IsActive()) break;
    if (!left) return std::nullopt;
    if (passes != FOR_EVER && ++mPassesDone >= passes) {
      mState = State::Complete;
      Run(onComplete);
      return left;
    }
    RewindPass();
    // An endless tween of no length makes one pass a frame.
    if (*left == std::exchange(time, *left) && passes == FOR_EVER) return std::nullopt;
  }
  return time;
}

void Timeline::Rewind() {
  if (mState == State::Killed) return;
  mState = State::Waiting;
  mWaited = {};
  mPassesDone = 0;
  RewindPass();
}

void Timeline::Release() {
  Kill();
  sequence = nullptr;
  onStart = nullptr;
  onComplete = nullptr;
}

void MotionTimeline::Release() {
  Timeline::Release();
  mBegin = nullptr;
  mMotion = {};
}

Timeline::LeftOver MotionTimeline::Play(Seconds time) {
  if (mBegin) {
    mMotion = std::exchange(mBegin, nullptr)();
    if (speed > 0) mDuration = Seconds(mMotion.distance / speed);
  }
  const LeftOver left = Spend(time, mElapsed, mDuration);
  if (mMotion.apply) mMotion.apply(left ? 1 : Fraction());
  return left;
}

float MotionTimeline::Fraction() const {
  const auto progress = static_cast<float>(mElapsed / mDuration);
  if (const auto* curve = std::get_if<Curve>(&ease)) {
    return curve->Evaluate(progress * curve->EndTime());
  }
  return Evaluate(std::get<Ease>(ease), progress);
}

void SequenceTimeline::Add(std::shared_ptr<Timeline> timeline, bool joinsLastStep) {
  if (!timeline || !IsActive()) return;
  timeline->sequence = this;
  const std::size_t step = mTracks.empty() ? 0 : mTracks.back().step + (joinsLastStep ? 0 : 1);
  mTracks.push_back({std::move(timeline), step});
}

void SequenceTimeline::Release() {
  Timeline::Release();
  for (const Track& track : std::exchange(mTracks, {})) track.timeline->Release();
}

// By index, because an action may add steps.
Timeline::LeftOver SequenceTimeline::Play(Seconds time) {
  while (mFirstOfStep < mTracks.size()) {
    const std::size_t step = mTracks[mFirstOfStep].step;
    LeftOver leftByAll = time;
    std::size_t track = mFirstOfStep;
    for (; track < mTracks.size() && mTracks[track].step == step; ++track) {
      // Nothing orders before any time, so one track that needs more holds the whole step.
      leftByAll = std::min(leftByAll, mTracks[track].timeline->Advance(time));
    }
    if (!leftByAll) return std::nullopt;
    time = *leftByAll;
    mFirstOfStep = track;
  }
  return time;
}

void SequenceTimeline::RewindPass() {
  mFirstOfStep = 0;
  for (const Track& track : mTracks) track.timeline->Rewind();
}

}  // namespace engine

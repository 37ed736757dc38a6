/*
 * Creates timelines and passes the calls on a tween to the one it shares. A new tween or sequence
 * goes to the runner at once, so it plays without a further call. When a tween is added to a
 * sequence, its timeline is marked as part of it, and the runner drops it in its next Advance.
 * Setters return another reference to the same timeline, so calls can be chained.
 */
#include "engine/tween/tween.h"

#include "engine/host/application.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

std::shared_ptr<Timeline> Launch(std::shared_ptr<Timeline> timeline) {
  // Without this, the first step would span all the game time so far.
  timeline->lastAdvance = App().GameTime();
  TweenRunner::Current().Add(timeline);
  return timeline;
}

// Having no begin function, it changes nothing and only spends time. It is not launched, because
// its sequence advances it.
std::shared_ptr<Timeline> Idle(Seconds time, Action then = {}) {
  auto idle = std::make_shared<MotionTimeline>(time, nullptr);
  idle->onComplete = std::move(then);
  return idle;
}

SequenceTimeline& Steps(const std::shared_ptr<Timeline>& timeline) {
  return static_cast<SequenceTimeline&>(*timeline);
}

}  // namespace

Tween::Tween(const Owner& owner, Seconds duration, std::function<Motion()> begin)
    : mTimeline(Launch(std::make_shared<MotionTimeline>(duration, std::move(begin)))) {
  mTimeline->owner = owner;
}

Tween Tween::Ease(engine::Ease ease) const { return With(&Timeline::ease, ease); }

Tween Tween::Ease(const Curve& curve) const { return With(&Timeline::ease, curve); }

Tween Tween::Delay(Seconds delay) const { return With(&Timeline::delay, delay); }

Tween Tween::Loops(int passes) const { return With(&Timeline::passes, passes); }

Tween Tween::AtSpeed(float unitsPerSecond) const { return With(&Timeline::speed, unitsPerSecond); }

// The runner subtracts lastAdvance from the chosen clock, so both must switch together. At 40 s of
// game time and 100 s of real time, the first step would otherwise be 60 s too long.
Tween Tween::InRealTime() const {
  return With(&Timeline::isRealTime, true).With(&Timeline::lastAdvance, App().RealTime());
}

Tween Tween::OnStart(Action action) const { return With(&Timeline::onStart, std::move(action)); }

Tween Tween::OnComplete(Action action) const {
  return With(&Timeline::onComplete, std::move(action));
}

bool Tween::IsActive() const { return mTimeline && mTimeline->IsActive(); }

void Tween::Kill() const {
  if (mTimeline) mTimeline->Kill();
}

template <class Field, class Value>
Tween Tween::With(Field Timeline::*field, Value&& value) const {
  // On a default or ended tween, setters do nothing.
  if (IsActive()) (*mTimeline).*field = std::forward<Value>(value);
  return *this;
}

Sequence::Sequence() { mTimeline = Launch(std::make_shared<SequenceTimeline>()); }

Sequence::Sequence(const Owner& owner) : Sequence() { mTimeline->owner = owner; }

Sequence Sequence::Append(const Tween& tween) const {
  Steps(mTimeline).Add(tween.mTimeline, false);
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  Steps(mTimeline).Add(tween.mTimeline, true);
  return *this;
}

Sequence Sequence::Wait(Seconds time) const {
  Steps(mTimeline).Add(Idle(time), false);
  return *this;
}

// It needs no time, so what is left of the frame goes on to the next step. A looping sequence runs
// the action once in each pass.
Sequence Sequence::Call(Action action) const {
  Steps(mTimeline).Add(Idle(0s, std::move(action)), false);
  return *this;
}

void KillTweens(NodeRef node) { TweenRunner::Current().KillOwnedBy(*node); }

}  // namespace engine

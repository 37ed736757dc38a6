/*
 * Holds timers, each due at a reading of its own clock, and actions posted under a lock for
 * RunPosted to run. Fire handles one clock at a time, while TimeToNext tells how long nothing will
 * be due.
 */
#include "engine/reactive/scheduler.h"

#include <algorithm>
#include <tuple>

#include "engine/host/application.h"

namespace engine {
namespace {

// Sixty frames of a sixtieth of a second add up to a hair less than one.
constexpr double TOLERANCE = 1e-6;

double Reading(Timer::Measure measure) {
  switch (measure) {
    case Timer::Measure::GameTime: return App().GameTime().count();
    case Timer::Measure::RealTime: return App().RealTime().count();
    case Timer::Measure::Frames: return static_cast<double>(App().FrameCount());
    case Timer::Measure::EndOfFrame: break;
  }
  // The end of a frame has no clock: with amount 0 such a timer is due at 0, and the next Fire of
  // its measure takes it.
  return 0;
}

}  // namespace

Subscription Timer::Subscribe(Action action) const {
  return Scheduler::Current().Add(*this, std::move(action));
}

Subscription Timer::Subscribe(const Owner& owner, Action action) const {
  return EndWith(owner, Subscribe(std::move(action)));
}

void PostToMainThread(Action action) { Scheduler::Current().Post(std::move(action)); }

Subscription Scheduler::Add(Timer timer, Action action) {
  const double due = Reading(timer.measure) + timer.amount;
  const Subscription subscription = Subscription::Open();
  // Entries are allocated one by one so that the pointers in mDue stay valid when an action adds a
  // timer and the vector grows.
  mEntries.push_back(
      std::make_unique<Entry>(Entry{timer, due, mAdded++, std::move(action), subscription}));
  return subscription;
}

void Scheduler::Post(Action action) {
  const std::scoped_lock lock(mPostedMutex);
  mPosted.push_back(std::move(action));
  App().GetHost().Wake();
}

void Scheduler::Fire(Timer::Measure measure) {
  const double now = Reading(measure) + TOLERANCE;
  mDue.clear();
  for (const auto& entry : mEntries) {
    if (entry->timer.measure == measure && entry->due <= now) mDue.push_back(entry.get());
  }
  // Equal times fall back to the order of adding. The list is complete before any action runs, so
  // a timer added by one waits for a later Fire.
  std::ranges::sort(mDue, {}, [](Entry* entry) { return std::tie(entry->due, entry->number); });

  for (Entry* entry : mDue) {
    // An action earlier in this pass may have ended this timer.
    if (!entry->subscription.IsActive()) continue;
    // Counted from the due time and not from now, so lateness does not build up. A timer of 1 that
    // is due at 1 and fired at 3.5 becomes due at 2, and fires once in each following call until
    // it has caught up.
    entry->due += entry->timer.amount;
    if (!entry->timer.repeats) entry->subscription.Dispose();
    if (entry->action) entry->action();
  }
  // Left to the end because mDue points at these entries during the loop.
  std::erase_if(mEntries, [](const auto& entry) { return !entry->subscription.IsActive(); });
}

void Scheduler::RunPosted() {
  std::vector<Action> posted;
  {
    const std::scoped_lock lock(mPostedMutex);
    // The actions run outside the lock, so they may post again; what they post waits for the next
    // call.
    posted.swap(mPosted);
  }
  for (const Action& action : posted) action();
}

std::optional<Seconds> Scheduler::TimeToNext() const {
  if (const std::scoped_lock lock(mPostedMutex); !mPosted.empty()) return 0s;

  std::optional<Seconds> next;
  for (const auto& entry : mEntries) {
    const Timer::Measure measure = entry->timer.measure;
    const bool isRealTime = measure == Timer::Measure::RealTime;
    // Game time and frame timers do not count while paused, so with only those left the result is
    // empty.
    if (!entry->subscription.IsActive() || (App().IsPaused() && !isRealTime)) continue;
    // Timers that wait for a frame or its end need one straight away.
    if (!isRealTime && measure != Timer::Measure::GameTime) return 0s;
    const Seconds left{std::max(0.0, entry->due - Reading(measure))};
    next = std::min(left, next.value_or(left));
  }
  return next;
}

}  // namespace engine

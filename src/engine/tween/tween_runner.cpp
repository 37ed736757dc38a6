/*
 * Steps each timeline that stands alone by the time since its last step, then drops those that
 * have ended or joined a sequence. Killing only marks a timeline, so its actions are let go in the
 * next Advance.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <utility>

#include "engine/host/application.h"
#include "engine/tween/timeline.h"

namespace engine {
namespace {

bool RunsByItself(const std::shared_ptr<Timeline>& timeline) {
  return !timeline->sequence && timeline->IsActive();
}

bool CanAdvance(const std::shared_ptr<Timeline>& timeline) {
  return RunsByItself(timeline) && (timeline->isRealTime || !App().IsPaused());
}

bool IsOwnedBy(const Timeline& timeline, const Node& node) {
  const Object* owner = timeline.owner ? timeline.owner->Get() : nullptr;
  const auto isOwner = [owner](const auto& component) { return component.get() == owner; };
  return owner == &node || std::ranges::any_of(node.Components(), isOwner);
}

}  // namespace

TweenRunner::~TweenRunner() {
  // An action that holds its own tween would otherwise keep the timeline alive.
  for (const auto& timeline : mRunning) timeline->Release();
}

void TweenRunner::KillOwnedBy(const Node& node) {
  for (const auto& timeline : mRunning) {
    if (!timeline->sequence && IsOwnedBy(*timeline, node)) timeline->Kill();
  }
}

// By index, because actions start new tweens; those have their first step in the next frame.
void TweenRunner::Advance() {
  for (std::size_t i = 0, count = mRunning.size(); i < count; ++i) {
    if (!CanAdvance(mRunning[i])) continue;
    // Refers to the timeline and not to its slot, because an action may add a tween and make the
    // vector reallocate.
    Timeline& timeline = *mRunning[i];
    const Seconds now = timeline.isRealTime ? App().RealTime() : App().GameTime();
    timeline.Advance(now - std::exchange(timeline.lastAdvance, now));
  }
  for (auto& timeline : mRunning) {
    if (RunsByItself(timeline)) continue;
    // A sequence still needs the actions of the timelines it has taken, so those leave the list
    // without a Release.
    if (!timeline->sequence) timeline->Release();
    timeline = nullptr;
  }
  std::erase(mRunning, nullptr);
}

int TweenRunner::ActiveCount() const {
  return static_cast<int>(std::ranges::count_if(mRunning, RunsByItself));
}

bool TweenRunner::NeedsFrame() const { return std::ranges::any_of(mRunning, CanAdvance); }

}  // namespace engine

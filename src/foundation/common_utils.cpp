/*
 * Ties tweens, timers and routines to actions and subscriptions, and adds a random number fixed by
 * date and a touch test.
 */
#include "foundation/common_utils.h"

#include <algorithm>

#include "engine/canvas/painter.h"

namespace Orvantel {

Stream<Tween> OrvantelAPIExtension::OnCompleteAsObservable(Tween tween) {
  return Stream<Tween>([tween](Stream<Tween>::Handler handler) {
    const Subscription subscription = Subscription::Open([tween] { tween.Kill(); });
    // On a tween that has already ended this sets nothing, so the handler is not called.
    tween.OnComplete([tween, subscription, handler = std::move(handler)] {
      handler(tween);
      subscription.Dispose();
    });
    return subscription;
  });
}

void CommonUtils::WhenAllComplete(std::span<const Tween> tweens, Action action) {
  if (!action) action = [] {};
  // For three tweens of which one has ended, this is 2. A tween killed later does not count down,
  // and then the action does not run.
  const auto left = std::make_shared<long>(std::ranges::count_if(tweens, &Tween::IsActive));
  if (*left == 0) return action();
  const auto last = std::make_shared<Action>(std::move(action));
  for (const Tween& tween : tweens) {
    if (!tween.IsActive()) continue;
    tween.OnComplete([left, last] {
      if (--*left == 0) (*last)();
    });
  }
}

Subscription CommonUtils::StartCoroutine(Routine routine) {
  return StartRoutine(std::move(routine));
}

Subscription CommonUtils::DealyExec(Seconds delay, Action action) {
  return Timer::After(delay).Subscribe(std::move(action));
}

double CommonUtils::GetFixedRandom(const TimeTool::Date& date) {
  // No two days share a seed: 31 December adds 403 to Year * 380, and the next 1 January adds 380
  // + 32 = 412.
  return GetFixedDouble(date.Year * 380 + date.Month * 31 + date.Day);
}

bool CommonUtils::IsPointerOverSceneObject(Vec2 screenPosition) {
  // Looks through all the hits, so an object behind the backdrop counts too.
  return std::ranges::any_of(Painter::Current().HitTestAll(screenPosition),
                             [](const Graphic* hit) { return hit->GetNode().tag != "GuideBg"; });
}

}  // namespace Orvantel

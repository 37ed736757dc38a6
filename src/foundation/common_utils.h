#pragma once

#include <span>

#include "engine/reactive/routine.h"
#include "engine/reactive/stream.h"
#include "engine/tween/tween.h"
#include "foundation/date.h"
#include "foundation/random_picks.h"

namespace Orvantel {
inline namespace OrvantelAPIExtension {

// Emits the tween when it completes. Subscribing replaces the tween's completion action, and ending
// the subscription kills the tween.
Stream<Tween> OnCompleteAsObservable(Tween tween);

}  // namespace OrvantelAPIExtension

namespace CommonUtils {

// Runs the action once the last of the tweens has completed, in place of their own completion
// actions. Tweens that have ended are passed over; without any other it runs at once.
void WhenAllComplete(std::span<const Tween> tweens, Action action);

// For a routine that belongs to no object of the scene.
Subscription StartCoroutine(Routine routine);

Subscription DealyExec(Seconds delay, Action action);

// In [0, 1), and always the same for one date.
double GetFixedRandom(const TimeTool::Date& date);

// Whether a touch at this point of the screen would meet anything but the guide's backdrop.
bool IsPointerOverSceneObject(Vec2 screenPosition);

}  // namespace CommonUtils
}  // namespace Orvantel

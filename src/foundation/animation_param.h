#pragma once

#include "engine/core/basics.h"
#include "engine/tween/ease.h"
#include "foundation/namespaces.h"

namespace Orvantel {

// How an animation moves, and for how long.
struct AnimationParam {
  Curve AnimationCurve;
  Seconds Duration{};
};

}  // namespace Orvantel

#pragma once

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace engine {

// The everyday tweens. Each is owned by what it changes.

// These move the anchored position.
Tween MoveTo(NodeRef node, Vec2 position, Seconds duration);
Tween MoveXTo(NodeRef node, float x, Seconds duration);
Tween MoveYTo(NodeRef node, float y, Seconds duration);

Tween MoveInWorldTo(NodeRef node, Vec2 worldPosition, Seconds duration);
Tween ScaleTo(NodeRef node, float scale, Seconds duration);
Tween RotateTo(NodeRef node, float degrees, Seconds duration);
Tween ResizeTo(NodeRef node, Vec2 sizeDelta, Seconds duration);
Tween OpacityTo(NodeRef node, float opacity, Seconds duration);

Tween FadeTo(const Handle<Graphic>& graphic, float alpha, Seconds duration);
Tween FillTo(const Handle<Image>& image, float amount, Seconds duration);

// Jolts the node `vibrato` times a second, each jolt weaker than the last and turned from straight
// back by up to `randomness` degrees. It ends where it began.
Tween Shake(NodeRef node, Vec2 strength, Seconds duration, int vibrato, float randomness = 90);

}  // namespace engine

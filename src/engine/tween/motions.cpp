/*
 * Builds ready-made tweens by handing FieldTo or ValueTo what to change, along with the tween's
 * owner. FieldTo keeps a reference to the field, so the field must live as long as that owner. The
 * node or handle is dereferenced at the call, but the start value is read when the tween starts.
 */
#include "engine/tween/motions.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace engine {
namespace {

// The offsets that a shake passes through, from rest to rest.
std::vector<Vec2> Jolts(Vec2 strength, int count, float randomness) {
  Random& random = CosmeticRandom();
  std::vector<Vec2> offsets(count + 1);
  float angle = random.Between(0, 360);
  // The first and last offsets stay untouched as the points of rest. With a count of 4, those
  // between get 1, 0.75 and 0.5 of the strength.
  for (int i = 1; i < count; ++i) {
    offsets[i] = Direction(angle) * strength * (1 - static_cast<float>(i - 1) / count);
    angle += 180 + random.Between(-randomness, randomness);
  }
  return offsets;
}

}  // namespace

Tween MoveTo(NodeRef node, Vec2 position, Seconds duration) {
  return FieldTo(*node, node->position, position, duration);
}

Tween MoveXTo(NodeRef node, float x, Seconds duration) {
  return FieldTo(*node, node->position.x, x, duration);
}

Tween MoveYTo(NodeRef node, float y, Seconds duration) {
  return FieldTo(*node, node->position.y, y, duration);
}

Tween MoveInWorldTo(NodeRef node, Vec2 worldPosition, Seconds duration) {
  return ValueTo(
      *node, [node] { return node->WorldPosition(); },
      [node](Vec2 world) { node->SetWorldPosition(world); }, worldPosition, duration);
}

Tween ScaleTo(NodeRef node, float scale, Seconds duration) {
  return FieldTo(*node, node->scale, {scale, scale}, duration);
}

// The number is interpolated without wrapping, so 350 to 10 turns back through 340 degrees.
Tween RotateTo(NodeRef node, float degrees, Seconds duration) {
  return FieldTo(*node, node->rotation, degrees, duration);
}

Tween ResizeTo(NodeRef node, Vec2 sizeDelta, Seconds duration) {
  return FieldTo(*node, node->sizeDelta, sizeDelta, duration);
}

Tween OpacityTo(NodeRef node, float opacity, Seconds duration) {
  return FieldTo(*node, node->opacity, opacity, duration);
}

Tween FadeTo(const Handle<Graphic>& graphic, float alpha, Seconds duration) {
  return FieldTo(graphic, graphic->color.a, alpha, duration);
}

Tween FillTo(const Handle<Image>& image, float amount, Seconds duration) {
  return FieldTo(image, image->fillAmount, amount, duration);
}

Tween Shake(NodeRef node, Vec2 strength, Seconds duration, int vibrato, float randomness) {
  // With fewer than 2, no jolt would lie between the two rests.
  const int count = std::max(2, static_cast<int>(vibrato * duration.count()));
  const auto begin = [=] {
    return Tween::Motion{
        [=, rest = node->position, offsets = Jolts(strength, count, randomness)](float fraction) {
          // The clamp keeps jolt + 1 in range at fraction 1. With a count of 5, fraction 0.5 lies
          // halfway from offset 2 to offset 3.
          const int jolt = std::clamp(static_cast<int>(fraction * count), 0, count - 1);
          node->position = rest + Lerp(offsets[jolt], offsets[jolt + 1], fraction * count - jolt);
        }};
  };
  // The default ease would crowd the jolts towards the start.
  return Tween(*node, duration, begin).Ease(Ease::Linear);
}

}  // namespace engine

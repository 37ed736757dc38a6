#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Swings back by a tenth of the way before it sets off.
float InBack(float t) {
  constexpr float OVERSHOOT = 1.70158f;
  return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

// One fall and three bounces, all arcs of one parabola, each a quarter as high as the one before.
float OutBounce(float t) {
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float height) {
    return (x - middle) * (x - middle) + 1 - height;
  };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1.f / 4);
  if (x < 2.5f) return arc(2.25f, 1.f / 16);
  return arc(2.625f, 1.f / 64);
}

}  // namespace

float Evaluate(Ease ease, float progress) {
  const float t = progress;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::OutQuint: return 1 - rest * rest * rest * rest * rest;
    case Ease::OutCirc: return std::sqrt(1 - rest * rest);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(rest);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

float Curve::Evaluate(float time) const {
  if (time <= mKeys.front().time) return mKeys.front().value;
  if (time >= mKeys.back().time) return mKeys.back().value;
  const std::size_t next = std::ranges::upper_bound(mKeys, time, {}, &Key::time) - mKeys.begin();
  const Key& from = mKeys[next - 1];
  const Key& to = mKeys[next];

  // The cubic that leaves one key and meets the next at their slopes.
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (Slope(next - 1) * rest - Slope(next) * t);
}

// The harmonic mean of the two neighbouring slopes keeps the line from swinging past a key.
float Curve::Slope(std::size_t index) const {
  const auto after = [this](std::size_t key) {
    const float span = mKeys[key + 1].time - mKeys[key].time;
    return span > 0 ? (mKeys[key + 1].value - mKeys[key].value) / span : 0;
  };
  if (index == 0) return after(0);
  if (index + 1 == mKeys.size()) return after(index - 1);
  const float product = after(index - 1) * after(index);
  return product > 0 ? 2 * product / (after(index - 1) + after(index)) : 0;
}

}  // namespace engine

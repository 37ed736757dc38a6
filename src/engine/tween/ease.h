#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

enum class Ease {
  Linear,
  InOutSine,
  InQuad,
  OutQuad,
  OutCubic,
  OutQuint,
  OutCirc,
  InBack,
  OutBack,
  OutBounce,
};

// Maps progress in [0, 1] to a fraction of the way, which some eases take beyond 1 or below 0.
float Evaluate(Ease ease, float progress);

// A smooth line through keys, level at each key where it turns and constant outside them.
class Curve {
 public:
  struct Key {
    float time, value;
  };

  // The straight line from (0, 0) to (1, 1).
  Curve() : Curve({{0, 0}, {1, 1}}) {}

  // At least one key, in order of time.
  Curve(std::initializer_list<Key> keys) : mKeys(keys) {}

  float Evaluate(float time) const;
  float EndTime() const { return mKeys.back().time; }

 private:
  float Slope(std::size_t index) const;

  std::vector<Key> mKeys;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>

#include "engine/core/color.h"

namespace engine {

// x points right and y points up, everywhere.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// The unit vector at an angle counter-clockwise from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }

// Exact at both ends, and not clamped: eases overshoot.
constexpr float Lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

struct Rect {
  Vec2 min{}, max{};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  // (0, 0) is the lower left corner and (1, 1) the upper right one.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  Rect Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
  Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }

  bool operator==(const Rect&) const = default;
};

// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Insets&) const = default;
};

// A map from one 2D space to another, given by where the axes and the origin land.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{};

  // Scales, then rotates counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  // The upright box around a mapped rectangle.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Point(rect.Center()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                               std::abs(x.y * size.x) + std::abs(y.y * size.y)});
  }

  // A map that flattens its space has no inverse; the result then sends everything to zero.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  // `inner` applies first.
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }
};

}  // namespace engine

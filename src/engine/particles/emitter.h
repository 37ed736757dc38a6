#pragma once

#include <optional>
#include <vector>

#include "engine/core/basics.h"
#include "engine/render/sprite.h"
#include "engine/tween/ease.h"

namespace engine {

// A value that each particle draws for itself between two ends.
struct Spread {
  constexpr Spread(float both = 0) : low(both), high(both) {}
  constexpr Spread(float low, float high) : low(low), high(high) {}

  float low, high;
};

// What a particle system throws out and how it moves. Lengths are in the units of the system's
// node, times in seconds and angles in degrees.
struct Emitter {
  // Each particle takes one of each at random. The sprites must share one texture.
  std::vector<SpritePtr> sprites;
  std::vector<Color> colors{WHITE};
  float glow = 0;

  // The places where particles are born: a grid around the node's origin. Places further from the
  // origin start later, by `ripple` for each pitch.
  Vec2i places{1, 1};
  float pitch = 0;
  float ripple = 0;

  // Particles for each place, and where around it they appear: in a box, then moved out by a
  // radius in their direction.
  int count = 1;
  Vec2 area{};
  Spread radius;

  Spread delay;
  Spread lifetime = 1;

  // A particle that has died is born again, for as long as the system plays.
  bool loops = false;

  Spread direction{0, 360};
  Spread speed;
  float drag = 0;  // The speed falls by this many e-folds a second.
  Vec2 gravity{};

  Spread rotation;
  Spread spin;
  bool facesDirection = false;

  // Turns a second about its own long axis, as a scrap of paper does.
  Spread flutter;

  // Multiples of the sprite's size. The curves run over the particle's life, from 0 to 1.
  Spread scale = 1;
  Vec2 stretch{1, 1};
  Curve scaleOverLife{{0, 1}};
  std::optional<Curve> heightOverLife;  // In place of scaleOverLife, for the height alone.
  Curve alphaOverLife{{0, 1}, {0.6f, 1}, {1, 0}};
};

}  // namespace engine

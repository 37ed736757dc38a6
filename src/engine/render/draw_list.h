#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace engine {

struct DrawVertex {
  Vec2 position;  // In screen space.
  Vec2 uv;        // From the texture's top left.
  Pixel color;    // Multiplies the texture.

  bool operator==(const DrawVertex&) const = default;
};

// One draw call: triangles, three vertices each, blended as premultiplied alpha.
struct DrawBatch {
  std::shared_ptr<const Texture> texture;
  std::optional<Rect> clip;  // In screen space.
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;

  bool operator==(const DrawBatch&) const = default;
};

// One picture of the screen, back to front.
struct DrawList {
  Color background = BLACK;
  std::vector<DrawVertex> vertices;
  std::vector<DrawBatch> batches;

  bool operator==(const DrawList&) const = default;
};

// How many times the list's triangles cover a screen of that size, each cut to the screen and to
// its batch's clip: what a rasteriser pays for in pixels.
double Covers(const DrawList& list, Vec2 screenSize);

// The same for a list drawn only within these parts of the screen. Where they overlap, the list is
// drawn twice.
double Covers(const DrawList& list, Vec2 screenSize, std::span<const Rect> parts);

}  // namespace engine

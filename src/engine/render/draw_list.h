#pragma once

#include <cstdint>
#include <functional>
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

  // Every triangle is opaque throughout, so blending would give the source colour: it is left out.
  bool isOpaque = false;

  bool operator==(const DrawBatch&) const = default;
};

// A rectangle that one batch paints opaque, within its clip, so nothing of the batches before it
// shows there.
struct DrawCover {
  Rect rect;  // In screen space.
  std::uint32_t batch = 0;

  // How many texels of its texture a unit of the screen spans on each axis; none for a texture that
  // is opaque throughout. Where a picture is reduced, filtering reads texels further out, so less
  // of the rectangle is sure to be opaque.
  Vec2 texelsPerUnit{};

  bool operator==(const DrawCover&) const = default;
};

// One picture of the screen, back to front.
struct DrawList {
  Color background = BLACK;
  std::vector<DrawVertex> vertices;
  std::vector<DrawBatch> batches;
  std::vector<DrawCover> covers;

  bool operator==(const DrawList&) const = default;
};

// What a cover hides depends on the surface that the list is drawn on: how many of its pixels a
// unit of the screen spans, and which textures its device takes only reduced (`opacity.h`).
struct DrawSurface {
  float pixelsPerUnit = 1;
  std::function<bool(const Texture&)> isReduced;  // None, when not given.
};

// The cover that hides most of this part of the screen, its area there times the batches before
// it, with the rectangle that is sure to be opaque on the surface.
std::optional<DrawCover> CoverThatHidesMost(const DrawList& list, const Rect& part,
                                            const DrawSurface& surface);

// How many times the list's triangles cover a screen of that size, each cut to the screen and to
// its batch's clip and left out where a later batch hides it: what a rasteriser pays for in pixels.
double Covers(const DrawList& list, Vec2 screenSize, const DrawSurface& surface = {});

// The same for a list drawn only within these parts of the screen. Where they overlap, the list is
// drawn twice.
double Covers(const DrawList& list, Vec2 screenSize, std::span<const Rect> parts,
              const DrawSurface& surface = {});

}  // namespace engine

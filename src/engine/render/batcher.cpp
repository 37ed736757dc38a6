/*
 * Turns meshes into screen-space triangles grouped by texture and clip, and records which
 * rectangles they hide. Add places the corners on the screen, drops a mesh that shows nowhere,
 * finds or opens a batch for it and copies its triangles there, with covers for its opaque quads.
 * Finish hands everything over as one list and resets the count. A cover names its batch by index,
 * which holds in the finished list because batches are written out in the order they were opened.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <optional>
#include <span>

#include <glm/common.hpp>

namespace engine {
namespace {

// Glow lowers only the stored alpha, not the colour. White at alpha 1 and opacity 0.5 gives 128 in
// all four channels without glow, and colour 128 with alpha 0 at full glow.
Pixel Premultiplied(const Vertex& vertex, float opacity) {
  const float alpha = std::clamp(vertex.color.a * opacity, 0.f, 1.f) * 255;
  const auto channel = [alpha](float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * alpha + 0.5f);
  };
  return {channel(vertex.color.r), channel(vertex.color.g), channel(vertex.color.b),
          channel(1 - vertex.glow)};
}

// A quad as `Mesh::AddRect` lays one out, its first and third corners opposite, when it stands
// square to the screen.
std::optional<Rect> RectOf(std::span<const DrawVertex> corners) {
  const Vec2 first = corners[0].position, second = corners[1].position, third = corners[2].position,
             fourth = corners[3].position;
  if (first.x != second.x || third.x != fourth.x || first.y != fourth.y || second.y != third.y) {
    return std::nullopt;
  }
  const Rect rect{glm::min(first, third), glm::max(first, third)};
  return rect.IsEmpty() ? std::nullopt : std::optional(rect);
}

// Where a quad whose tint has full alpha hides what lies under it: all of it for an opaque texture,
// otherwise the part that shows the sprite's opaque part.
std::optional<DrawCover> CoverOf(std::span<const DrawVertex> corners, const Mesh& mesh) {
  if (std::ranges::any_of(corners, [](const DrawVertex& corner) { return corner.color.a < 255; })) {
    return std::nullopt;
  }
  const std::optional<Rect> rect = RectOf(corners);
  if (!rect) return std::nullopt;
  if (!mesh.texture || mesh.texture->GetSampling().isOpaque) return DrawCover{.rect = *rect};
  if (!mesh.opaque) return std::nullopt;

  const DrawVertex &from = corners[0], &to = corners[2];
  const Vec2 texels = Vec2(mesh.texture->Size());
  Rect hidden;
  for (int axis = 0; axis < 2; ++axis) {
    const float low = mesh.opaque->min[axis], high = mesh.opaque->max[axis];
    const float uvFrom = from.uv[axis], uvTo = to.uv[axis];
    // A reduced copy would read further along the other axis than can be told here.
    if (uvFrom == uvTo) return std::nullopt;
    // Maps an edge of the opaque part from texture to screen. With uv 0 to 1 across 100 to 200, an
    // opaque part from 0.25 to 0.75 gives 125 to 175; a mirrored quad gives the same two in
    // reverse, hence the min and max below.
    const auto place = [&](float uv) {
      const float along = std::clamp((uv - uvFrom) / (uvTo - uvFrom), 0.f, 1.f);
      return from.position[axis] + along * (to.position[axis] - from.position[axis]);
    };
    hidden.min[axis] = std::min(place(low), place(high));
    hidden.max[axis] = std::max(place(low), place(high));
  }
  if (hidden.IsEmpty()) return std::nullopt;
  const Vec2 perUnit = glm::abs(to.uv - from.uv) * texels / rect->Size();
  return DrawCover{.rect = hidden, .texelsPerUnit = perUnit};
}

// Matches the index pattern n, n+1, n+2, n, n+2, n+3, so the four corners lie side by side from n
// and can be taken as one span.
bool IsQuadAt(std::span<const std::uint32_t> indices, std::size_t at) {
  if (at + 6 > indices.size()) return false;
  const std::uint32_t first = indices[at];
  return indices[at + 1] == first + 1 && indices[at + 2] == first + 2 && indices[at + 3] == first &&
         indices[at + 4] == first + 2 && indices[at + 5] == first + 3;
}

}  // namespace

void Batcher::Add(const Mesh& mesh, const Affine& toScreen, float opacity, const Rect& visible,
                  const Rect& screen) {
  if (mesh.indices.empty()) return;
  mCorners.clear();
  const Vec2 first = toScreen.Point(mesh.vertices.front().position);
  Rect bounds{first, first};
  for (const Vertex& vertex : mesh.vertices) {
    const Vec2 point = toScreen.Point(vertex.position);
    bounds = bounds.Union({point, point});
    mCorners.push_back({point, vertex.uv, Premultiplied(vertex, opacity)});
  }

  const Rect shown = bounds.Intersection(visible);
  if (shown.IsEmpty()) return;
  // A clip is set only if the visible part cuts off something that the screen would show. A mesh
  // wholly inside its visible part goes unclipped and can share a batch with other unclipped
  // meshes.
  const bool isCut = shown != bounds.Intersection(screen);
  const std::optional<Rect> clip = isCut ? std::optional(visible) : std::nullopt;
  AddTriangles(mesh, BatchFor(mesh.texture ? mesh.texture : mWhite, clip, shown), clip);
}

void Batcher::AddTriangles(const Mesh& mesh, Batch& batch, const std::optional<Rect>& clip) {
  const auto batchNumber = static_cast<std::uint32_t>(&batch - mBatches.data());
  const std::span<const std::uint32_t> indices = mesh.indices;
  for (std::size_t at = 0; at + 3 <= indices.size();) {
    const bool isQuad = IsQuadAt(indices, at);
    const std::size_t count = isQuad ? 6 : 3;
    for (const std::uint32_t index : indices.subspan(at, count)) {
      batch.vertices.push_back(mCorners[index]);
    }
    std::optional<DrawCover> cover =
        isQuad ? CoverOf(std::span(mCorners).subspan(indices[at], 4), mesh) : std::nullopt;
    // One triangle outside a quad, or one quad without a cover or with a texture not marked
    // opaque, clears this for the whole batch.
    batch.isOpaque = batch.isOpaque && cover && cover->texelsPerUnit == Vec2();
    if (cover && clip) cover->rect = cover->rect.Intersection(*clip);
    if (cover && !cover->rect.IsEmpty()) {
      cover->batch = batchNumber;
      mCovers.push_back(*cover);
    }
    at += count;
  }
}

void Batcher::Finish(DrawList& list) {
  list.vertices.clear();
  list.batches.clear();
  for (std::size_t i = 0; i < mCount; ++i) {
    Batch& batch = mBatches[i];
    // The texture is moved out, so a slot kept for reuse does not hold it alive.
    list.batches.push_back({std::move(batch.texture), batch.clip,
                            static_cast<std::uint32_t>(list.vertices.size()),
                            static_cast<std::uint32_t>(batch.vertices.size()), batch.isOpaque});
    list.vertices.insert(list.vertices.end(), batch.vertices.begin(), batch.vertices.end());
    batch.vertices.clear();
  }
  list.covers.assign(mCovers.begin(), mCovers.end());
  mCovers.clear();
  mCount = 0;
}

Batcher::Batch& Batcher::BatchFor(const std::shared_ptr<const Texture>& texture,
                                  const std::optional<Rect>& clip, const Rect& bounds) {
  // Searches from the newest batch back. A match is tested before the overlap, as triangles added
  // to a batch draw after those already in it. Another batch that overlaps ends the search, since
  // joining anything older would put the mesh under it.
  for (std::size_t i = mCount; i-- > 0;) {
    Batch& batch = mBatches[i];
    if (batch.texture == texture && batch.clip == clip) {
      batch.bounds = batch.bounds.Union(bounds);
      return batch;
    }
    if (batch.bounds.Overlaps(bounds)) break;
  }
  if (mCount == mBatches.size()) mBatches.emplace_back();
  Batch& batch = mBatches[mCount++];
  batch.texture = texture;
  batch.clip = clip;
  batch.bounds = bounds;
  batch.isOpaque = true;
  return batch;
}

}  // namespace engine

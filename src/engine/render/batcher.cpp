#include "engine/render/batcher.h"

#include <algorithm>

namespace engine {
namespace {

Pixel Premultiplied(const Vertex& vertex, float opacity) {
  const float alpha = std::clamp(vertex.color.a * opacity, 0.f, 1.f) * 255;
  const auto channel = [alpha](float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * alpha + 0.5f);
  };
  return {channel(vertex.color.r), channel(vertex.color.g), channel(vertex.color.b),
          channel(1 - vertex.glow)};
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
  const bool isCut = shown != bounds.Intersection(screen);
  Batch& batch = BatchFor(mesh.texture ? mesh.texture : mWhite,
                          isCut ? std::optional(visible) : std::nullopt, shown);
  for (const std::uint32_t index : mesh.indices) batch.vertices.push_back(mCorners[index]);
}

void Batcher::Finish(DrawList& list) {
  list.vertices.clear();
  list.batches.clear();
  for (std::size_t i = 0; i < mCount; ++i) {
    Batch& batch = mBatches[i];
    list.batches.push_back({std::move(batch.texture), batch.clip,
                            static_cast<std::uint32_t>(list.vertices.size()),
                            static_cast<std::uint32_t>(batch.vertices.size())});
    list.vertices.insert(list.vertices.end(), batch.vertices.begin(), batch.vertices.end());
    batch.vertices.clear();
  }
  mCount = 0;
}

Batcher::Batch& Batcher::BatchFor(const std::shared_ptr<const Texture>& texture,
                                  const std::optional<Rect>& clip, const Rect& bounds) {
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
  return batch;
}

}  // namespace engine

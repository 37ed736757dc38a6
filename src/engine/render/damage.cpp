#include "engine/render/damage.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

namespace engine {
namespace {

std::span<const DrawVertex, 3> CornersOf(const DrawList& list, std::uint32_t first) {
  return std::span(list.vertices).subspan(first).first<3>();
}

// The triangle's place, look and the state that it is drawn with, as a number.
std::size_t KeyOf(std::span<const DrawVertex, 3> corners, const DrawBatch& batch) {
  const std::string_view bytes(reinterpret_cast<const char*>(corners.data()), corners.size_bytes());
  std::size_t key = std::hash<std::string_view>{}(bytes);
  key ^= std::hash<const void*>{}(batch.texture.get()) + 0x9e3779b97f4a7c15 + (key << 6);
  if (batch.clip) key ^= std::hash<float>{}(batch.clip->min.x + 3 * batch.clip->max.y) + (key << 6);
  return key;
}

bool IsSame(const DrawList& before, const DrawList& after, const auto& old, const auto& now) {
  const auto first = CornersOf(before, old.first), second = CornersOf(after, now.first);
  return std::ranges::equal(first, second) && old.batch->texture == now.batch->texture &&
         old.batch->clip == now.batch->clip;
}

Rect BoundsOf(std::span<const DrawVertex, 3> corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const DrawVertex& corner : corners)
    bounds = bounds.Union({corner.position, corner.position});
  return bounds;
}

}  // namespace

void DamageFinder::List(const DrawList& list, std::vector<Triangle>& triangles) {
  triangles.clear();
  for (const DrawBatch& batch : list.batches) {
    for (std::uint32_t i = 0; i + 3 <= batch.vertexCount; i += 3) {
      const std::uint32_t first = batch.firstVertex + i;
      triangles.push_back({KeyOf(CornersOf(list, first), batch), first, &batch});
    }
  }
}

// Joins the triangle's bounds to an area that they touch, or starts one while there is room.
void DamageFinder::Add(const DrawList& list, const Triangle& triangle) {
  Rect bounds = BoundsOf(CornersOf(list, triangle.first));
  if (triangle.batch->clip) bounds = bounds.Intersection(*triangle.batch->clip);
  if (bounds.IsEmpty()) return;
  const auto touched = std::ranges::find_if(mAreas, [&](const Rect& area) {
    return !area.Grown({1, 1}).Intersection(bounds).IsEmpty();
  });
  if (touched != mAreas.end()) {
    *touched = touched->Union(bounds);
  } else if (mAreas.size() < MOST_AREAS) {
    mAreas.push_back(bounds);
  } else {
    mAreas.back() = mAreas.back().Union(bounds);
  }
}

bool DamageFinder::MergeOverlapping() {
  for (auto first = mAreas.begin(); first != mAreas.end(); ++first) {
    for (auto second = first + 1; second != mAreas.end(); ++second) {
      if (first->Intersection(*second).IsEmpty()) continue;
      *first = first->Union(*second);
      mAreas.erase(second);
      return true;
    }
  }
  return false;
}

std::optional<std::span<const Rect>> DamageFinder::Between(const DrawList& before,
                                                           const DrawList& after) {
  if (before.background != after.background) return std::nullopt;
  List(before, mBefore);
  List(after, mAfter);
  std::sort(mBefore.begin(), mBefore.end());
  mIsKept.assign(before.vertices.size() / 3 + 1, false);
  mAreas.clear();

  // Each triangle of the later list takes the earliest like one of the earlier list that comes
  // after the last taken, so the triangles kept are drawn in the same order in both.
  std::uint32_t last = 0;
  bool hasTaken = false;
  for (const Triangle& now : mAfter) {
    const auto found = std::lower_bound(mBefore.begin(), mBefore.end(),
                                        Triangle{now.key, hasTaken ? last + 1 : 0, nullptr});
    if (found != mBefore.end() && found->key == now.key && IsSame(before, after, *found, now)) {
      mIsKept[found->first / 3] = true;
      last = found->first;
      hasTaken = true;
    } else {
      Add(after, now);
    }
  }
  for (const Triangle& old : mBefore) {
    if (!mIsKept[old.first / 3]) Add(before, old);
  }

  // Joined areas may have come to overlap others, and would be drawn twice.
  while (MergeOverlapping()) {
  }
  return std::span<const Rect>(mAreas);
}

}  // namespace engine

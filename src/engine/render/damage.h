#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// Finds where two pictures of the screen may differ, so that a host that keeps the last picture on
// its surface redraws only there. A triangle that only one of the lists has, or that the lists draw
// in another order than its neighbours, is a change; a pixel that no change touches is made of the
// same triangles in the same order, and so comes out the same.
class DamageFinder {
 public:
  // Changes are gathered into this many areas at most.
  static constexpr std::size_t MOST_AREAS = 6;

  // In screen space. Nothing when the whole screen may have changed.
  std::optional<std::span<const Rect>> Between(const DrawList& before, const DrawList& after);

 private:
  struct Triangle {
    std::size_t key;
    std::uint32_t first;  // Its first vertex.
    const DrawBatch* batch;

    bool operator<(const Triangle& other) const {
      return key != other.key ? key < other.key : first < other.first;
    }
  };

  void List(const DrawList& list, std::vector<Triangle>& triangles);
  void Add(const DrawList& list, const Triangle& triangle);
  bool MergeOverlapping();

  std::vector<Triangle> mBefore, mAfter;
  std::vector<bool> mIsKept;
  std::vector<Rect> mAreas;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace engine {

struct Vertex {
  Vec2 position;  // In the node's space.
  Vec2 uv;
  Color color;

  // 0 covers what is behind the vertex, and 1 only adds light to it.
  float glow = 0;
};

// The triangles of one graphic. One mesh is filled again and again, so building allocates nothing.
struct Mesh {
  // Without one the mesh is plain colour.
  std::shared_ptr<const Texture> texture;
  // As `Sprite::opaque`: where the texture hides what lies under it when not drawn reduced.
  std::optional<Rect> opaque;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear();
  std::uint32_t AddVertex(const Vertex& vertex);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  // The corners in order round the edge.
  void AddQuad(const std::array<Vertex, 4>& corners);
  void AddRect(const Rect& rect, const Rect& uv, Color color, float glow = 0);
};

}  // namespace engine

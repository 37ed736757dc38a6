/*
 * Collects vertices and the triangles that index them, with rectangles and quads reduced to two
 * triangles each. Clearing the vectors keeps their storage for the next graphic.
 */
#include "engine/canvas/mesh.h"

namespace engine {

void Mesh::Clear() {
  texture = nullptr;
  opaque.reset();
  vertices.clear();
  indices.clear();
}

std::uint32_t Mesh::AddVertex(const Vertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  for (const std::uint32_t index : {a, b, c}) indices.push_back(index);
}

// Both triangles share the diagonal from corner 0 to corner 2, so corners given out of order would
// make the quad cross itself.
void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const Vertex& corner : corners) vertices.push_back(corner);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

// Goes lower left, upper left, upper right, lower right, pairing each corner with the same corner
// of `uv`.
void Mesh::AddRect(const Rect& rect, const Rect& uv, Color color, float glow) {
  AddQuad({{{rect.min, uv.min, color, glow},
            {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color, glow},
            {rect.max, uv.max, color, glow},
            {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color, glow}}});
}

}  // namespace engine

#include "ui/widgets/round_image.h"

namespace Orvantel {
namespace {

// A cross of three strips. Its points lie on four lines each way: the edges, and a radius inside.
constexpr int CROSS_POINTS[12][2] = {{0, 2}, {0, 1}, {1, 3}, {1, 2}, {1, 1}, {1, 0},
                                     {2, 3}, {2, 2}, {2, 1}, {2, 0}, {3, 2}, {3, 1}};
constexpr std::uint32_t CROSS_TRIANGLES[6][3] = {{1, 0, 3}, {1, 3, 4},  {5, 2, 6},
                                                 {5, 6, 9}, {8, 7, 10}, {8, 10, 11}};

// The points that the corners fan out from, counter-clockwise from the top right.
constexpr std::uint32_t FAN_CENTERS[4] = {7, 3, 4, 8};

}  // namespace

void RoundImage::BuildMesh(Mesh& mesh, const Place& place) {
  mesh.Clear();
  const Rect& rect = place.rect;
  if (rect.IsEmpty()) return;
  if (sprite) mesh.texture = sprite->texture;

  // By fractions of the sprite's own part of the texture, which may be an atlas.
  const Rect uv = sprite ? sprite->uv : Rect{};
  const auto addPoint = [&](Vec2 point) {
    return mesh.AddVertex({point, uv.At((point - rect.min) / rect.Size()), color, glow});
  };

  const float radius = std::clamp(Radius, 0.f, std::min(rect.Size().x, rect.Size().y) / 2);
  const Vec2 lines[] = {rect.min, rect.min + radius, rect.max - radius, rect.max};
  for (const auto& [x, y] : CROSS_POINTS) addPoint({lines[x].x, lines[y].y});
  for (const auto& [a, b, c] : CROSS_TRIANGLES) mesh.AddTriangle(a, b, c);

  const int triangles = std::clamp(TriangleNum, MinTriangleNum, MaxTriangleNum);
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 center = mesh.vertices[FAN_CENTERS[corner]].position;
    for (int step = 0; step <= triangles; ++step) {
      const auto point =
          addPoint(center + radius * Direction(90.f * corner + 90.f * step / triangles));
      if (step > 0) mesh.AddTriangle(FAN_CENTERS[corner], point, point - 1);
    }
  }
}

}  // namespace Orvantel

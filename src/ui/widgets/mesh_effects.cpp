/*
 * Tints vertices by their place along a direction, multiplying the blend into the colour they
 * already have.
 */
#include "ui/widgets/mesh_effects.h"

namespace Orvantel {

void UIGradient::ModifyMesh(Mesh& mesh, const Rect& rect) {
  if (rect.IsEmpty()) return;
  Vec2 direction = UIGradientUtils::RotationDir(m_angle);
  if (!m_ignoreRatio) direction = UIGradientUtils::CompensateAspectRatio(rect, direction);
  for (Vertex& vertex : mesh.vertices) {
    const Vec2 along = (vertex.position - rect.Center()) / rect.Size() * direction;
    // At angle 0 the top edge gives 0.5 + 0.5 = 1, the first colour, and the bottom edge 0, the
    // second.
    const float blend = std::clamp(0.5f + along.x + along.y, 0.f, 1.f);
    vertex.color = vertex.color * Lerp(m_color2, m_color1, blend);
  }
}

Vec2 UIGradientUtils::RotationDir(float degrees) { return Direction(90 - degrees); }

Vec2 UIGradientUtils::CompensateAspectRatio(const Rect& rect, Vec2 direction) {
  // On a 200 by 100 rectangle (0.6, 0.8) becomes (120, 80), then about (0.83, 0.55).
  const Vec2 stretched = direction * rect.Size();
  return stretched / Length(stretched);
}

}  // namespace Orvantel

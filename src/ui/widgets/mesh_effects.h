#pragma once

#include "engine/canvas/graphic.h"
#include "foundation/namespaces.h"

namespace Orvantel {

// Has a graphic built anew in every frame.
class SetDirty : public Component {
 public:
  Handle<Graphic> m_graphic;

 protected:
  void OnCreate() override { WantUpdate(); }
  void OnUpdate() override {
    if (m_graphic) m_graphic->SetVerticesDirty();
  }
};

// Shades the graphic on its node from the second colour to the first. An angle of 0 runs upward,
// and one of 90 degrees to the right.
class UIGradient : public MeshEffect {
 public:
  Color m_color1, m_color2;
  float m_angle = 0;

  // Measures the angle as if the rectangle were a square.
  bool m_ignoreRatio = true;

  void ModifyMesh(Mesh& mesh, const Rect& rect) override;
};

namespace UIGradientUtils {

Vec2 RotationDir(float degrees);

// The direction in fractions of the rectangle that looks like `direction` on the screen.
Vec2 CompensateAspectRatio(const Rect& rect, Vec2 direction);

}  // namespace UIGradientUtils
}  // namespace Orvantel

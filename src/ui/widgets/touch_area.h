#pragma once

#include "engine/canvas/graphic.h"
#include "foundation/namespaces.h"

namespace Orvantel::UI {

// Takes touches in its node's rectangle and draws nothing. Unlike a clear image, no fade shows it.
class TouchArea : public Graphic {
 public:
  TouchArea() { takesTouches = true; }

  void BuildMesh(Mesh& /*mesh*/, const Place& /*place*/) override {}
};

}  // namespace Orvantel::UI

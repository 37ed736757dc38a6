#pragma once

#include "engine/canvas/canvas.h"
#include "engine/particles/particle_system.h"
#include "foundation/namespaces.h"

namespace Orvantel::UI {

// A coin that flies over every window, with its trail and its sparks just behind it.
class FlyCoinItem : public Component {
 public:
  Handle<Canvas> canvas;
  Handle<Graphic> tr;
  Handle<ParticleSystem> par1;

  void SetDefaultSorting() const;
};

}  // namespace Orvantel::UI

#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Orvantel::UI {

// Gives something that is not a window a depth of its own, in its first frame.
class UIDepthSetting : public Component {
 public:
  int order = 0;

  // A part of the interface is sorted as a whole on `sortingLayerName`. Of anything else each shown
  // graphic takes the order, on the layer that it is on.
  bool isUI = true;
  std::string sortingLayerName = "Default";

 protected:
  void OnStart() override;
};

}  // namespace Orvantel::UI

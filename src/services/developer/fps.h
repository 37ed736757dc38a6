#pragma once

#include "engine/console/console.h"
#include "foundation/namespaces.h"

namespace Vostrel::Scripts::Utils {

// Shows the frame rate, and has an invisible button for the console in two corners of the screen.
class FPS final : public GuiComponent {
 public:
  Handle<Console> console;

 private:
  void OnUpdate() override;
  void OnGui() override;

  float deltaTime = 0;  // The frame time in seconds, smoothed.
  GuiStyle mStyle{.fontSize = 35, .textColor = {0, 1, 0, 1}};
};

}  // namespace Vostrel::Scripts::Utils

/*
 * Sets a target of 60 frames per second and works out the screen's height-to-width ratio on
 * creation.
 */
#include "frame/custom_param.h"

#include "engine/host/application.h"

namespace Vostrel::Scripts {

void CustomParam::OnCreate() {
  App().targetFrameRate = 60;
  const Vec2 screen = App().ScreenSize();
  screenRatio = screen.y / screen.x;
}

}  // namespace Vostrel::Scripts

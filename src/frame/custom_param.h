#pragma once

#include "foundation/animation_param.h"
#include "foundation/mono_singleton.h"

namespace Vostrel::Scripts {

// Values that the whole application shares. The first scene sets the three animations.
class CustomParam final : public MonoSingleton<CustomParam> {
 public:
  AnimationParam windowFadeToParam;
  AnimationParam windowZoomInParam;
  AnimationParam medalComeoutParam;
  float screenRatio = 0;  // Height over width.
  bool isNotchScreen = false;
  bool fromNotificationClickLaunch = false;

 private:
  void OnCreate() override;
};

}  // namespace Vostrel::Scripts

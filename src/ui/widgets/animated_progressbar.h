#pragma once

#include "engine/canvas/image.h"
#include "foundation/namespaces.h"

namespace Orvantel::UI {

// A bar whose repeating texture scrolls, and keeps its proportions however full the bar is.
class AnimatedProgressbar : public Component {
 public:
  // The speed is in widths of the texture for each frame.
  AnimatedProgressbar(RawImage& bar, float speed, float fillAmount)
      : mBarUI(bar), mSpeed(speed), mFillAmount(fillAmount) {}

  float FillAmount() const { return mFillAmount; }
  void SetFillAmount(float amount);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Handle<RawImage> mBarUI;
  float mSpeed;
  float mFillAmount;
  float mInitUvRectWidth = 0;
  bool mIsInit = false;
};

}  // namespace Orvantel::UI

/*
 * Fills the bar by scaling its node, and narrows the visible part of the texture by the same
 * factor.
 */
#include "ui/widgets/animated_progressbar.h"

#include <utility>

#include "engine/host/application.h"

namespace Orvantel::UI {

void AnimatedProgressbar::SetFillAmount(float amount) {
  Rect& uv = mBarUI->uvRect;
  // Read once, before the first narrowing: a width of 4 becomes 2 at an amount of 0.5 and returns
  // to 4 at 1.
  if (!std::exchange(mIsInit, true)) mInitUvRectWidth = uv.Size().x;
  mFillAmount = std::clamp(amount, 0.f, 1.f);
  mBarUI->GetNode().scale.x = mFillAmount;
  uv.max.x = uv.min.x + mInitUvRectWidth * mFillAmount;
}

void AnimatedProgressbar::OnCreate() {
  SetFillAmount(mFillAmount);
  WantUpdate();
}

void AnimatedProgressbar::OnUpdate() {
  if (mSpeed == 0) return;
  mBarUI->uvRect = mBarUI->uvRect.Moved({-mSpeed, 0});
  App().RequestFrame();
}

}  // namespace Orvantel::UI

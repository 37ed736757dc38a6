/*
 * Gives windows their common behaviour: closing through UIManager, timers, room for a notch, and
 * the default enter and exit animations. Both animations go through Animate, which tweens the
 * content and the mask and notes the graphics it fades. UIManager calls SettleAnim before it shows
 * a window and after it hides one, so that neither starts from a half-finished state.
 */
#include "ui/ui_window_base.h"

#include <utility>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/reactive/timer.h"
#include "engine/tween/motions.h"
#include "foundation/fades.h"
#include "frame/custom_param.h"
#include "ui/localize.h"
#include "ui/ui_manager.h"
#include "ui/ui_ordered_popup_helper.h"
#include "ui/ui_system_event.h"

namespace Orvantel::UI {

void UIWindowBase::Refresh(const UIArgs& args) {
  UISystemEvent::Dispatch(this, UIEvent::OnRefresh);
  OnRefresh(args);
}

void UIWindowBase::Close(bool isPlayAnim) {
  UIManager::Instance()->CloseUIWindow(*this, isPlayAnim);
}

void UIWindowBase::CloseAndDestroy() {
  // In an animated close the callback is the first step, so here OnUIDestroy comes before OnClose.
  UIManager::Instance()->CloseUIWindow(*this, WITH_ANIM, [](UIWindowBase& window, const UIArgs&) {
    UIManager::Instance()->DestroyUI(window);
  });
}

Subscription UIWindowBase::Delay(Seconds delay, Action action) {
  return action ? Timer::After(delay).Subscribe(this, std::move(action)) : Subscription();
}

Subscription UIWindowBase::Interval(Seconds period, Action action) {
  return action ? Timer::Every(period).Subscribe(this, std::move(action)) : Subscription();
}

void UIWindowBase::NotchScreenAdpater() {
  if (!CustomParam::Instance()->isNotchScreen) return;
  // The strip above the safe area: on a screen 2400 high whose safe area ends at 2300 it is 100,
  // and the upper edge of both areas is set that far down.
  const float notch = App().ScreenSize().y - App().SafeArea().max.y;
  for (const Handle<Node>& area : {topRectTrans, midRectTrans}) {
    if (area) area->SetOffsets(area->OffsetMin(), {0, -notch});
  }
}

void UIWindowBase::UpdateI18NTextMeshPro() {
  for (Label* label : GetNode().GetAllInChildren<Label>(Hidden::Include)) Localize(*label);
}

void UIWindowBase::OnClose() {
  UIOrderedPopupHelper::Instance().CloseUITriggerNextPopup(UIClassName());
}

void UIWindowBase::OnUpdate() {
  if (!mIsClosing && Input::Current().WasReleased(Key::Back)) OnBackPressed();
}

void UIWindowBase::SetClosing(bool isClosing) {
  // The flag and the blocker change together, from the start of a close until PutAway, which also
  // keeps the back key from closing the window twice.
  mIsClosing = isClosing;
  GetNode().GetOrAdd<InputBlocker>().SetEnabled(isClosing);
}

void UIWindowBase::EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, UIArgs args) {
  // Animate sets targets only, so the invisible start has to be laid down here.
  TransparentChildren(uiRoot);
  if (bgMask) bgMask->color.a = 0;
  uiRoot->SetScale(0);
  Animate(1, CustomParam::Instance()->windowZoomInParam,
          [=, this] { animComplete(*this, callBack, args); });
}

void UIWindowBase::ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, UIArgs args) {
  Animate(0, CustomParam::Instance()->windowFadeToParam,
          [=, this] { animComplete(*this, callBack, args); });
}

void UIWindowBase::Animate(float presence, const AnimationParam& zoom, Action then) {
  const AnimationParam& fade = CustomParam::Instance()->windowFadeToParam;
  StopAnim();
  // Added to the list, not replacing it, so when an exit interrupts an enter, SettleAnim still
  // restores the graphics of both.
  std::ranges::copy(FadingChildren(uiRoot), std::back_inserter(mFaded));
  mIsAnimated = true;
  mZoom = ScaleTo(uiRoot, presence, zoom.Duration).Ease(zoom.AnimationCurve);
  if (bgMask) {
    // A presence of 1 gives the mask an alpha of 0.82, so what lies behind stays faintly visible;
    // 0 clears it.
    mMaskFade = FadeTo(bgMask, presence * MASK_ALPHA, fade.Duration).Ease(fade.AnimationCurve);
  }
  // The end is told by this fade alone. A zoom with a longer duration is still running when `then`
  // is called.
  mContentFade = FadeToChildren(uiRoot, presence, fade, std::move(then));
}

void UIWindowBase::StopAnim() {
  for (const Tween& tween : {mZoom, mMaskFade, mContentFade}) tween.Kill();
}

// Without this, what an animation left transparent would stay so when the window is next opened
// without one, or when it is hidden while the next animation begins.
void UIWindowBase::SettleAnim() {
  // A window not animated since it was last settled is left as it is, with whatever scale and
  // opacity its template gave it.
  if (!std::exchange(mIsAnimated, false)) return;
  StopAnim();
  uiRoot->SetScale(1);
  if (bgMask) bgMask->color.a = MASK_ALPHA;
  for (const Handle<Graphic>& graphic : std::exchange(mFaded, {})) {
    if (graphic) graphic->color.a = 1;
  }
}

}  // namespace Orvantel::UI

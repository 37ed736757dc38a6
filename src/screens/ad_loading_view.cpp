#include "screens/ad_loading_view.h"

#include "engine/tween/motions.h"
#include "foundation/node_extensions.h"
#include "ui/sorting_layers.h"

namespace Orvantel::UI {

void AdLoadingView::OnCreate() {
  UIWindowBase::OnCreate();
  SetLayer(GetCanvas(), SortingLayer::POP_UP, 998);
  SetLayer(GetComponentExt<Canvas>(loadingIcon), SortingLayer::POP_UP, 999);
}

void AdLoadingView::OnOpen() {
  UIWindowBase::OnOpen();
  mTimerDisposal.Dispose();
  KillTweens(loadingIcon);
  loadingIcon->GetNode().rotation = 0;
  RotateTo(loadingIcon, -360, 2s).Ease(Ease::Linear).Loops(FOR_EVER);

  // The caller's flow must go on even if no advertisement ever comes.
  mTimerDisposal = Delay(2s, [this] {
    if (windowStatus != WindowStatus::Close) Close(NO_ANIM);
  });
}

void AdLoadingView::OnRefresh(const UIArgs& args) {
  mWillExecAction = ArgAt<Action>(args, 1);
  if (args.empty()) {
    mHalfDisposable.Dispose();
  } else {
    mHalfDisposable = Delay(0.5s, ArgAt<Action>(args, 0));
  }
}

void AdLoadingView::OnClose() {
  UIWindowBase::OnClose();
  KillTweens(loadingIcon);

  // The action may open the overlay again, with a new timer and a new action.
  mTimerDisposal.Dispose();
  if (const Action carryOn = mWillExecAction) carryOn();
}

}  // namespace Orvantel::UI

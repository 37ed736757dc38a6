/*
 * Slides a banner with the level's targets in from the left, holds it, and sends it out to the
 * right. OnOpen puts it off the screen, and OnRefresh fills it and starts the slide.
 */
#include "screens/advanture_target_banner_view.h"

#include "engine/tween/motions.h"
#include "foundation/node_extensions.h"
#include "ui/sorting_layers.h"
#include "ui/ui_manager.h"

namespace Orvantel::UI {
namespace {

constexpr float HEIGHT = 380;

float OffScreen() { return UIManager::Instance()->GetRealGameSize().x + 10; }

}  // namespace

void AdvantureTargetBannerView::OnCreate() {
  UIWindowBase::OnCreate();
  SetLayer(GetCanvas(), SortingLayer::POP_UP, 1);
}

void AdvantureTargetBannerView::OnOpen() {
  UIWindowBase::OnOpen();
  // Equal x offsets move the banner without changing its width: a game width of 1080 puts it at
  // -1090.
  bg->SetOffsets({-OffScreen(), 0}, {-OffScreen(), HEIGHT});
  bg->position.y = 0;
}

void AdvantureTargetBannerView::OnRefresh(const UIArgs& args) {
  if (args.empty()) return;
  PrepareTargetsInfo(ArgAt<std::vector<TargetInfo>>(args, 0));
  mSlide.Kill();
  // Runs for 2.5 seconds in all, and closes the window before the caller's action.
  mSlide = Sequence(this)
               .Wait(0.2s)
               .Append(MoveXTo(bg, 0, 0.7s).Ease(Ease::OutBounce))
               .Wait(0.8s)
               .Append(MoveXTo(bg, OffScreen(), 0.5s).Ease(Ease::InBack))
               .Wait(0.3s)
               .Call([this] { Close(NO_ANIM); })
               .Call(ArgAt<Action>(args, 1));
}

}  // namespace Orvantel::UI

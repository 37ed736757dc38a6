#pragma once

#include "screens/target_display.h"
#include "ui/window_mediator.h"

namespace Orvantel::UI {

// Slides across the board at the start of a level. Refresh it with the targets, and an action to
// run when it has gone.
class AdvantureTargetBannerView final : public UIWindowBase, public TargetDisplay {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::ADVANTURE_TARGET_BANNER_VIEW;

  Handle<Node> bg;  // Anchored to both sides of the screen.
  Handle<Image> scoreProgress;

  void OnBackPressed() override {}
  void OnOpen() override;
  void OnRefresh(const UIArgs& args) override;

  void PrepareTargetsInfo(std::span<const TargetInfo> targets) {
    ShowTargets(targets, *scoreProgress);
  }

 private:
  void OnCreate() override;

  Tween mSlide;
};

class AdvantureTargetBannerViewMediator final : public WindowMediator<AdvantureTargetBannerView> {
 public:
  static constexpr std::string_view NAME = "AdvantureTargetBannerViewMediator";

  using WindowMediator::WindowMediator;
};

}  // namespace Orvantel::UI

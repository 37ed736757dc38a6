#pragma once

#include "ui/window_mediator.h"

namespace Orvantel::UI {

// Covers the screen around an interstitial. Refresh it with two actions: one that shows the
// advertisement, and one that carries the caller on when the overlay closes.
class AdLoadingView final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::AD_LOADING_VIEW;

  Handle<Image> loadingIcon;

  void OnBackPressed() override {}
  void OnOpen() override;
  void OnClose() override;
  void OnRefresh(const UIArgs& args) override;

 private:
  void OnCreate() override;

  Subscription mTimerDisposal;
  Action mWillExecAction;
  Subscription mHalfDisposable;
};

class AdLoadingViewMediator final : public WindowMediator<AdLoadingView> {
 public:
  static constexpr std::string_view NAME = "AdLoadingViewMediator";

  using WindowMediator::WindowMediator;
};

}  // namespace Orvantel::UI

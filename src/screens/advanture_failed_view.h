#pragma once

#include "screens/target_display.h"
#include "ui/window_mediator.h"

namespace Orvantel::UI {

// Shows what was left of a lost level's targets, and offers another try.
class AdvantureFailedView final : public UIWindowBase, public TargetDisplay {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::ADVANTURE_FAILED_VIEW;

  Handle<Button> retry;
  Handle<Image> progress;

  void OnBackPressed() override {}
  void OnOpen() override;
};

class AdvantureFailedViewMediator final : public WindowMediator<AdvantureFailedView> {
 public:
  static constexpr std::string_view NAME = "AdvantureFailedViewViewMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
};

}  // namespace Orvantel::UI

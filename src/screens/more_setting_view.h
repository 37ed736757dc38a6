#pragma once

#include "ui/window_mediator.h"

namespace Orvantel::UI {

// The about page, with the terms and the privacy policy.
class MoreSettingView final : public UIWindowBase {
 public:
  static constexpr std::string_view WINDOW_NAME = WindowName::MORE_SETTING_VIEW;

  Handle<Button> terms, privacy, close;
};

class MoreSettingViewMediator final : public WindowMediator<MoreSettingView> {
 public:
  static constexpr std::string_view NAME = "MoreSettingViewMediator";

  using WindowMediator::WindowMediator;

  void OnRegister() override;
};

}  // namespace Orvantel::UI
